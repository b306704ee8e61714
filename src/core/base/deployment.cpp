/*
 * Turns the operator's JSON text into a Deployment, driven by two tables. kSettings ties a
 * setting's name to the member it fills, and the member's type picks the Read overload that checks
 * and stores the value; kForms then adds a check of the text's form for a few names. An unknown
 * name or a broken file ends the parse with an exception, while a bad value is collected in
 * `malformed` and parsing goes on.
 */
#include "core/base/deployment.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "engine/base/registry.h"
#include "engine/base/text.h"

namespace hall {
namespace {

using Json = nlohmann::json;
using Addresses = std::vector<std::string>;

// A further type of member needs an alternative in this variant and a Read overload to go with it,
// for std::visit calls Read on whichever alternative an entry holds.
struct Setting {
  std::string_view name;
  std::variant<bool Deployment::*, uint8_t Deployment::*, std::string Deployment::*, Addresses Deployment::*>
      member;
};

// A new member of Deployment can be set from the file once it has a line here; without one its
// name counts as unknown and Parse throws.
constexpr Setting kSettings[] = {
    {"appVersion", &Deployment::appVersion},
    {"isUseIp", &Deployment::isUseIp},
    {"isLan", &Deployment::isLan},
    {"lanIP", &Deployment::lanIP},
    {"lanURL", &Deployment::lanURL},
    {"debugMode", &Deployment::debugMode},
    {"clearCache", &Deployment::clearCache},
    {"iOpenDebugTxt", &Deployment::iOpenDebugTxt},
    {"developerFolder", &Deployment::developerFolder},
    {"TestDress", &Deployment::TestDress},
    {"FormalDress", &Deployment::FormalDress},
    {"scriptPublicKey", &Deployment::scriptPublicKey},
    {"luaKey", &Deployment::luaKey},
    {"bundleKey", &Deployment::bundleKey},
    {"iEncryptionAB", &Deployment::iEncryptionAB},
    {"guestTokenSalt", &Deployment::guestTokenSalt},
    {"appKey", &Deployment::appKey},
    {"xorHexKey", &Deployment::xorHexKey},
    {"WeixinID", &Deployment::WeixinID},
    {"AppSecret", &Deployment::AppSecret},
    {"weChatHost", &Deployment::weChatHost},
    {"hasWeChat", &Deployment::hasWeChat},
    {"facebookAppId", &Deployment::facebookAppId},
    {"facebookGraphHost", &Deployment::facebookGraphHost},
    {"storeAppId", &Deployment::storeAppId},
    {"avatarServer", &Deployment::avatarServer},
    {"avatarFolder", &Deployment::avatarFolder},
    {"officialSite", &Deployment::officialSite},
    {"feedbackUrl", &Deployment::feedbackUrl},
    {"groupPageUrl", &Deployment::groupPageUrl},
    {"externalIpHost", &Deployment::externalIpHost},
    {"ipv6ProbeHost", &Deployment::ipv6ProbeHost},
    {"serviceEmail", &Deployment::serviceEmail},
    {"service_QQ", &Deployment::service_QQ},
    {"service_PhoneNumber", &Deployment::service_PhoneNumber},
};

// Each reader says what it expected when the value is of another kind. It never quotes the value, which may
// be a secret.
std::string_view Read(const Json& value, bool& into) {
  if (!value.is_boolean()) return "true or false";
  into = value.get<bool>();
  return {};
}

std::string_view Read(const Json& value, uint8_t& into) {
  // Both checks come before the narrowing: -1 and 3.5 are not unsigned numbers, and 256 would
  // otherwise wrap to 0.
  if (!value.is_number_unsigned() || value.get<uint64_t>() > UINT8_MAX) return "a number from 0 to 255";
  into = value.get<uint8_t>();
  return {};
}

std::string_view Read(const Json& value, std::string& into) {
  if (!value.is_string()) return "a text";
  into = value.get<std::string>();
  return {};
}

std::string_view Read(const Json& value, Addresses& into) {
  const auto isAddress = [](const Json& entry) {
    return entry.is_string() && entry.get_ref<const std::string&>().ends_with('/');
  };
  // An empty list passes. One entry without the closing slash refuses the whole list.
  if (!value.is_array() || !std::all_of(value.begin(), value.end(), isAddress)) {
    return "a list of addresses that end with \"/\"";
  }
  into = value.get<Addresses>();
  return {};
}

// The texts whose form is fixed; empty stands for one left out.
struct Form {
  std::string_view setting;
  std::string_view expected;
  bool (*fits)(std::string_view text);
};

bool SixLowerCaseLetters(std::string_view text) {
  return text.size() == 6 && std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool KeyInHexadecimal(std::string_view text) {
  return text.size() == 64 && std::ranges::all_of(text, [](char c) { return std::isxdigit(c) != 0; });
}

bool NineCharacters(std::string_view text) { return CharacterCount(text) == 9; }

constexpr Form kForms[] = {
    {"scriptPublicKey", "64 hexadecimal digits", KeyInHexadecimal},
    {"guestTokenSalt", "six lower-case letters", SixLowerCaseLetters},
    {"xorHexKey", "nine characters", NineCharacters},
};

}  // namespace

Deployment Deployment::Parse(std::string_view json) {
  const Json file = Json::parse(json, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  // A syntax error arrives here too: without exceptions the parser returns a discarded value,
  // which is no object.
  if (!file.is_object()) throw std::runtime_error("the settings are not a JSON object");

  Deployment settings;
  // nlohmann keeps an object's members sorted by name, so `malformed` comes out in that order and
  // not in the file's.
  for (const auto& [name, value] : file.items()) {
    const auto* setting = std::ranges::find(kSettings, std::string_view(name), &Setting::name);
    if (setting == std::end(kSettings)) throw std::runtime_error(fmt::format("unknown setting \"{}\"", name));
    const std::string_view expected =
        std::visit([&](auto member) { return Read(value, settings.*member); }, setting->member);
    // An empty answer from Read means that the value was stored; after any other the member has
    // not been touched.
    if (!expected.empty()) {
      settings.malformed.push_back({name, std::string(expected)});
      continue;
    }
    const auto* form = std::ranges::find(kForms, std::string_view(name), &Form::setting);
    if (form == std::end(kForms) || !value.is_string()) continue;
    const auto& text = value.get_ref<const std::string&>();
    // The text is already in `settings` at this point: a guestTokenSalt of "abc" is both stored
    // and noted.
    if (!text.empty() && !form->fits(text)) settings.malformed.push_back({name, std::string(form->expected)});
  }
  return settings;
}

// Holds the defaults until the Client constructor moves the parsed settings in, so code that needs
// the operator's values must run after that.
Deployment& deployment() { return The<Deployment>(); }

}  // namespace hall
