#pragma once

#include "platform/utility/Result.h"

/// The text, encrypted and authenticated, in characters that a URL can carry as they are.
///
/// That is URL-safe Base64, without padding, of a random 24-byte nonce followed by libsodium's secret box of
/// the text in UTF-8. The box's key is the 32-byte BLAKE2b hash of `key` in UTF-8.
Result<QString> EncryptString(QStringView text, QStringView key);
