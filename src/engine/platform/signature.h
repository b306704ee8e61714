// Checks that a downloaded file comes from the operator.
#pragma once

#include <string_view>

namespace hall {

// A file's signature lies beside it, under its name with this added.
inline constexpr std::string_view kSignatureSuffix = ".sig";

// Whether `signature` (64 raw bytes) is the Ed25519 signature of `data` under `publicKeyHex` (64 hex digits).
// A malformed key or signature fails the check.
bool VerifySignature(std::string_view data, std::string_view signature, std::string_view publicKeyHex);

}  // namespace hall
