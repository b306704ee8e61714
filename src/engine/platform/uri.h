// Absolute addresses: parsing, resolving relative references and escaping.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hall {

struct Uri {
  std::string text;    // The whole address in its normal form.
  std::string scheme;  // In lower case.
  std::string host;
  std::string path;  // Unescaped.

  // Nothing unless `address` is absolute. An absolute file path counts as a "file" address.
  static std::optional<Uri> Parse(std::string_view address);

  // Where `reference`, relative or absolute, leads from here.
  std::optional<Uri> Resolve(std::string_view reference) const;

  bool IsWeb() const { return scheme == "http" || scheme == "https"; }
  bool IsFile() const { return scheme == "file"; }
};

// Percent-escapes all but letters, digits and "-._~", for a query or form value.
std::string EscapeUriComponent(std::string_view text);

}  // namespace hall
