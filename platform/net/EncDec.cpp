#include "platform/net/EncDec.h"

#include <sodium.h>

#include <array>

namespace {
const unsigned char* Bytes(const QByteArray& array) {
    return reinterpret_cast<const unsigned char*>(array.data());
}
}  // namespace

Result<QString> EncryptString(QStringView text, QStringView key) {
    if (sodium_init() < 0)
        return Failure{"The encryption library could not be started."};

    const QByteArray keyText = key.toUtf8();
    std::array<unsigned char, crypto_secretbox_KEYBYTES> boxKey{};
    crypto_generichash(boxKey.data(), boxKey.size(), Bytes(keyText), keyText.size(), nullptr, 0);

    const QByteArray plain = text.toUtf8();
    QByteArray message(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(message.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, Bytes(plain), plain.size(), nonce,
                          boxKey.data());
    return QString::fromLatin1(
        message.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
