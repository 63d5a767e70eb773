#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ciphers, digests and their text forms. Strings hold raw bytes here unless a name says otherwise.
namespace flonk::Crypto {

// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, int keyBytes);

// AES-256 in CBC mode with PKCS #7 padding. A key or vector of the wrong length throws.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view initVector);
// Gives nothing when the length or the padding is wrong.
std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view initVector);

std::string Md5(std::string_view bytes);

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// A random version 4 UUID as 32 lowercase hexadecimal digits. It does not come from the game's
// seeded random source, so two players never share one.
std::string NewUuid();

} // namespace flonk::Crypto
