/*
 * Parses release settings from JSON and applies them to the global state. Usable builds the
 * smallest release that is accepted; each test alters a copy, wraps it with Parse and checks the
 * result or the globals.
 */
#include "core/flow/server_information.h"

#include <gtest/gtest.h>

#include "engine/base/json.h"

namespace hall {
namespace {

Value::Map Usable() {
  // The values cover the accepted forms: a number as text, an empty text, a null, a blank, and a
  // list given directly or as JSON text.
  return {{"RateOfExchange", "12"},
          {"stopPlatform", ""},
          {"closerServer", Value()},
          {"version", "1.2.3"},
          {"newVersionUrl", " "},
          {"assetBundleRootURL", Value::List{"a", "b"}},
          {"assetBundleRootURLGlobal", R"(["c"])"},
          {"GetIpByUrl", "ip"},
          {"loginIP", "login:1"},
          {"logicIP", "gate:2"}};
}

std::optional<ServerInformation> Parse(const Value::Map& release) {
  return ServerInformation::Parse(ToJson(Value::Map{{"release", release}}));
}

TEST(ServerInformation, AbsentAndBlankMembersLeaveWhatWasThere) {
  globals().AppID = globals().PayUrl = "earlier";
  Value::Map release = Usable();
  release["checkCode2"] = "sms";
  Parse(release).value().Apply();
  const GlobalVariable& state = globals();
  // The address "gate:2" is split at the colon into host and numeric port.
  EXPECT_EQ(std::tuple(state.RateOfExchange, state.gateIP, state.gatePort), std::tuple(12, "gate", 2));
  EXPECT_EQ(std::tuple(state.AppID, state.PayUrl, state.RequestVCodeUrlTwo),
            std::tuple("earlier", "earlier", "sms"));
  EXPECT_EQ(state.ASSETBUNDLE_ROOT_GLOBAL_URL, std::vector<std::string>{"c"});
}

TEST(ServerInformation, EveryRequiredMemberMustBeThereAndOfItsKind) {
  for (const auto& [member, value] : Usable()) {
    Value::Map release = Usable();
    // A map is the wrong kind for every member, so one value serves them all. The same member is
    // then removed to test its absence.
    release[member] = Value::Map();
    EXPECT_FALSE(Parse(release)) << member;
    release.erase(member);
    EXPECT_FALSE(Parse(release)) << member;
  }
  for (const char* text : {"", "[]", "{}", R"({"release": 1})"})
    EXPECT_FALSE(ServerInformation::Parse(text)) << text;
}

}  // namespace
}  // namespace hall
