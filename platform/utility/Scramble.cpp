#include "platform/utility/Scramble.h"

#include "platform/utility/Encoding.h"
#include "platform/utility/Text.h"

#include <random>

// Plain bytes are 0x20 to 0xFF without DEL, scrambled bytes are 0x21 to 0xFF: 223 of each.
// Stored files depend on this rule and on the key stream, which the C++ standard fixes.
namespace {

constexpr int AlphabetSize = 223;
constexpr int Space = 0x20;
constexpr int Delete = 0x7F;

int NextShift(std::minstd_rand& keyStream) { return static_cast<int>(keyStream() % AlphabetSize); }

}  // namespace

std::optional<QString> ScrambleText(QStringView text, int key) {
    const auto bytes = ToAnsi(text);
    if (!bytes)
        return std::nullopt;
    std::minstd_rand keyStream(key);
    QString scrambled;
    for (const unsigned char byte : *bytes) {
        if (byte < Space || byte == Delete)
            return std::nullopt;
        const int index = byte - Space - (byte > Delete ? 1 : 0);
        scrambled += FromAnsi(Space + 1 + (index + NextShift(keyStream)) % AlphabetSize);
    }
    return scrambled;
}

QString UnscrambleText(QStringView scrambled, int key) {
    std::minstd_rand keyStream(key);
    QString text;
    for (const unsigned char byte : ToAnsi(TrimView(scrambled)).value_or(QByteArray())) {
        const int plain = Space + (byte - Space - 1 + 2 * AlphabetSize - NextShift(keyStream)) % AlphabetSize;
        text += FromAnsi(plain + (plain >= Delete ? 1 : 0));
    }
    return text;
}
