// Readable names of types and enumerators, for templates, scripts and error messages.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace hall {

// The name without its namespaces: "Label".
std::string TypeName(const std::type_info& type);

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

namespace detail {

template <auto V>
constexpr const char* Signature() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... I>
constexpr std::array<const char*, sizeof...(I)> Signatures(std::integer_sequence<int, I...>) {
  return {Signature<static_cast<E>(I)>()...};
}

// The compiler's spellings of the values 0 to 31, which are the ones that can go by name.
template <ScopedEnum E>
inline constexpr auto kEnumerators = Signatures<E>(std::make_integer_sequence<int, 32>());

// "Left|Centre|Right", with the leading k of a constant dropped.
std::string EnumeratorNames(std::span<const char* const> signatures);
// The value with that name, in any case; -1 if there is none.
int FindEnumerator(std::span<const char* const> signatures, std::string_view name);

}  // namespace detail
}  // namespace hall
