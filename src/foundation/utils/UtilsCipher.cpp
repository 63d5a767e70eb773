/*
 * Turns data into Base64 text of its AES cipher and back, deriving the key from the password on
 * every call.
 */
#include <stdexcept>

#include "engine/data/Crypto.h"
#include "engine/platform/Config.h"
#include "foundation/utils/Utils.h"

namespace flonk::Utils {
namespace {

constexpr int cipherKeyBits = 256;
constexpr int keyIterations = 1000;

std::string KeyFor(std::string_view password) {
    // DeriveKey is given its length in bytes: 256 / 8 = 32. A change to the salt or the iteration
    // count gives another key, and data stored earlier can no longer be read.
    return Crypto::DeriveKey(password, Config::Get().cipherKeySalt, keyIterations, cipherKeyBits / 8);
}

} // namespace

std::string Encrypt(std::string_view data, std::string_view password) {
    return Crypto::ToBase64(Crypto::EncryptAes(data, KeyFor(password), Config::Get().cipherInitVector));
}

std::string Decrypt(std::string_view data, std::string_view password) {
    const auto cipher = Crypto::FromBase64(data);
    if (!cipher)
        throw std::runtime_error("the cipher text is not Base64");
    // Failure becomes "", so a caller cannot tell it from data that was empty when encrypted.
    return Crypto::DecryptAes(*cipher, KeyFor(password), Config::Get().cipherInitVector).value_or("");
}

std::string GetMd5Hash(std::string_view input) {
    return Crypto::ToHex(Crypto::Md5(input));
}

} // namespace flonk::Utils
