/*
 * Turns the compiler's spellings of types and enumerators into short names, and finds an
 * enumerator's value from its name.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include "engine/base/text.h"

namespace hall {
namespace {

// A signature ends in "= ns::Side::kLeft]", or in "= (ns::Side)7]" for a value without a name.
std::string_view EnumeratorName(std::string_view signature) {
  // Drops the closing bracket, so that what follows the last colon, parenthesis or space is the
  // bare name: "kLeft" becomes "Left", while "7" counts as no name.
  signature.remove_suffix(1);
  std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
  if (name.empty() || std::isdigit(name[0])) return {};
  if (name.size() > 1 && name[0] == 'k' && std::isupper(name[1])) name.remove_prefix(1);
  return name;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  // Falls back to the raw name when demangling fails and returns null.
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first '<' ignores namespaces inside template arguments:
  // "hall::Box<hall::Door>" gives "Box<hall::Door>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string detail::EnumeratorNames(std::span<const char* const> signatures) {
  std::string names;
  for (const char* signature : signatures) {
    const std::string_view name = EnumeratorName(signature);
    if (name.empty()) continue;
    if (!names.empty()) names += '|';
    names += name;
  }
  return names;
}

int detail::FindEnumerator(std::span<const char* const> signatures, std::string_view name) {
  // The index is the value, because the signatures are spelled from 0 upwards without gaps. An
  // empty name is turned away, or it would match the first value that has none.
  for (size_t value = 0; value < signatures.size() && !name.empty(); ++value) {
    if (EqualIgnoringCase(EnumeratorName(signatures[value]), name)) return static_cast<int>(value);
  }
  return -1;
}

}  // namespace hall
