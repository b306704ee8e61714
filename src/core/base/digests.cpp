/*
 * Computes a salted MD5 and a keyed scramble, both returned as hexadecimal text. GetMD5_32 and
 * Encrypt read salt and key from the deployment at the time of the call, so the settings must be
 * in place by then.
 */
#include "core/base/digests.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "core/base/deployment.h"
#include "core/base/scramble.h"
#include "engine/base/text.h"

namespace hall {
namespace {

constexpr size_t kMd5Bytes = 16;

}  // namespace

std::string SecretMD5::GetMD5_32(std::string_view input) {
  return WithSalt(input, deployment().guestTokenSalt);
}

std::string SecretMD5::WithSalt(std::string_view input, std::string_view salt) {
  // The salt is appended as given, after the lower-casing: "Ab" and "ab" share a digest, but salts
  // that differ in case do not.
  const std::string salted = LowerCase(input).append(salt);
  std::array<unsigned char, kMd5Bytes> digest{};
  if (EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string XorHex::Encrypt(std::string_view txt) {
  std::string bytes(txt);
  ScrambleInPlace(bytes, deployment().xorHexKey);
  // The copy into unsigned char keeps bytes from 0x80 up at two digits: 0xE9 gives "e9".
  return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

}  // namespace hall
