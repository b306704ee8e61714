#include "engine/platform/signature.h"

#include <sodium.h>

#include <array>

namespace hall {

bool VerifySignature(std::string_view data, std::string_view signature, std::string_view publicKeyHex) {
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
  if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES || publicKeyHex.size() != 2 * key.size())
    return false;
  if (sodium_hex2bin(key.data(), key.size(), publicKeyHex.data(), publicKeyHex.size(), nullptr, nullptr,
                     nullptr) != 0) {
    return false;
  }
  return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                     reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                                     key.data()) == 0;
}

}  // namespace hall
