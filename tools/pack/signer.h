// The operator's Ed25519 key, which vouches for the scripts that clients download.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace hall::pack {

class Signer {
 public:
  // Makes the key when there is no such file. Either way the public key is written beside it.
  explicit Signer(const std::filesystem::path& secretFile);

  // As 64 hex digits.
  const std::string& publicKey() const { return publicKey_; }
  // A detached signature of 64 bytes.
  std::string Sign(std::string_view bytes) const;

 private:
  std::array<unsigned char, 64> secret_;
  std::string publicKey_;
};

}  // namespace hall::pack
