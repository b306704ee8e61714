// The guest token's digest and a scramble for scripts. Salt and key come from the deployment settings.
#pragma once

#include <string>
#include <string_view>

namespace hall {

struct SecretMD5 {
  // The salted digest of the lower-cased input, as 32 upper-case hexadecimal digits: a guest's login token,
  // and the name of a cached avatar.
  static std::string GetMD5_32(std::string_view input);
  static std::string WithSalt(std::string_view input, std::string_view salt);
};

struct XorHex {
  // `txt` scrambled with the repeating key, as lower-case hexadecimal.
  static std::string Encrypt(std::string_view txt);
};

}  // namespace hall
