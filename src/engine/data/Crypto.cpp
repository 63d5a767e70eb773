/*
 * Wraps OpenSSL so that callers pass and get strings of raw bytes. Both AES directions run through
 * one routine, and the helpers at the top adapt strings to the pointers and int sizes the library
 * takes. Faults of the setup throw, while text that cannot be decrypted or decoded gives an empty
 * optional. No state is kept between calls.
 */
#include "engine/data/Crypto.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace flonk::Crypto {

namespace {

constexpr std::size_t aesKeyBytes = 32;
constexpr std::size_t aesBlockBytes = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// The OpenSSL calls passed through here report success as 1.
void Check(int outcome, const char* operation) {
    if (outcome != 1)
        throw std::runtime_error(std::string(operation) + " failed");
}

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view initVector) {
    if (key.size() != aesKeyBytes || initVector.size() != aesBlockBytes)
        throw std::runtime_error("the cipher's key or vector has the wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(initVector),
                            direction == Direction::Encrypt),
          "starting the cipher");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    std::string output(input.size() + aesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The last block is held back until the final call, which adds or checks the padding and
    // writes right after the body. Bad input shows up here, so it gives an empty result instead of
    // throwing.
    if (EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Size(input)) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail) != 1)
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

// The same inputs give the same key. A key meant for the AES functions needs keyBytes to be 32, or
// they throw.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, int keyBytes) {
    std::string key(keyBytes, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations, keyBytes, Out(key)),
          "deriving the key");
    return key;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view initVector) {
    return RunAes(Direction::Encrypt, plain, key, initVector).value();
}

std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view initVector) {
    return RunAes(Direction::Decrypt, cipher, key, initVector);
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // Unsigned, because a plain char may be negative from 0x80 up, and the shift would then give a
    // negative index.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or part of 3, become 4 digits, and EVP_EncodeBlock adds a closing zero byte.
    // For 4 bytes that is 9 places, which the resize cuts to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // At most two closing signs count as padding. One left anywhere else fails the digit test, as
    // white space does.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 || !std::ranges::all_of(text.substr(0, text.size() - padding), IsBase64Digit))
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty())
        EVP_DecodeBlock(Out(bytes), In(text), Size(text));
    // EVP_DecodeBlock writes zero bytes for the padding. "TQ==" decodes to 3 bytes, of which the 2
    // for padding are cut off.
    bytes.erase(bytes.size() - padding);
    return bytes;
}

std::string NewUuid() {
    std::string bytes(16, '\0');
    Check(RAND_bytes(Out(bytes), Size(bytes)), "drawing random bytes");
    // The version and variant marks of RFC 4122.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, so the 17th hexadecimal digit is 8, 9, a or b: 0xFF turns into
    // 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return ToHex(bytes);
}

} // namespace flonk::Crypto
