#include "core/flow/server_information.h"

#include "core/base/custom_config.h"
#include "core/base/string_util.h"
#include "engine/base/json.h"

namespace hall {
namespace {

constexpr std::pair<std::string_view, std::string GlobalVariable::*> kOptionalAddresses[] = {
    {"withdrawUrl", &GlobalVariable::withdrawUrl},       {"announcement", &GlobalVariable::announcementUrl},
    {"ServiceURL", &GlobalVariable::SERVICE_URL},        {"shareCode", &GlobalVariable::QR_Code},
    {"wxPayCode", &GlobalVariable::shopForWechat},       {"aliPayCode", &GlobalVariable::shopForAliPay},
    {"checkCode", &GlobalVariable::RequestVCodeUrlOne},  {"checkCode2", &GlobalVariable::RequestVCodeUrlTwo},
    {"webRegisterUrl", &GlobalVariable::webRegisterUrl}, {"payUrl", &GlobalVariable::PayUrl},
    {"ServerCallBack", &GlobalVariable::serverCallBack}, {"reg_api_url", &GlobalVariable::RegisterUrl},
    {"chatWebUrl", &GlobalVariable::chatWebUrl},         {"reqQRCode", &GlobalVariable::reqQRCode},
};

[[noreturn]] void Refuse(std::string_view member) {
  throw ValueError(fmt::format("\"{}\" is missing or of the wrong kind", member));
}

std::string UnlessBlank(std::string text) { return StringUtil::isNullOrEmpty(text) ? "" : std::move(text); }

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

std::optional<ServerInformation> ServerInformation::Parse(std::string_view text) {
  try {
    ServerInformation information;
    information.release_ = ParseJson(text).value_or(Value())["release"];
    if (information.release_.kind() != Value::Kind::Map) Refuse("release");
    information.ReadSwitches();
    if (!information.ClosesService()) information.ReadAddresses();
    return information;
  } catch (const ValueError& error) {
    Log::Error("the server information is unusable: {}", error.what());
    return std::nullopt;
  }
}

const Value& ServerInformation::Required(std::string_view member) const {
  if (!release_.AsMap().contains(member)) Refuse(member);
  return release_[member];
}

std::string ServerInformation::Text(std::string_view member) const {
  const Value& value = Required(member);
  if (!value.IsNil() && !value.IsText() && !value.IsNumber()) Refuse(member);
  return value.As<std::string>();
}

std::string ServerInformation::ServerAddressText(std::string_view member) const {
  if (!AnalysisCustomConfig::ParseAddress(Text(member))) Refuse(member);
  return Text(member);
}

// A list, or a text that holds one.
std::vector<std::string> ServerInformation::Lines(std::string_view member) const {
  const Value& given = Required(member);
  const Value lines = given.IsText() ? ParseJson(given.AsText()).value_or(Value()) : given;
  if (lines.kind() != Value::Kind::List) Refuse(member);
  return lines.As<std::vector<std::string>>();
}

void ServerInformation::ReadSwitches() {
  rateOfExchange_ = Required("RateOfExchange").As<int>();
  stopPlatform = UnlessBlank(Text("stopPlatform"));
  if (stopPlatform.empty()) {
    closerServer = UnlessBlank(Text("closerServer"));
  } else {
    storePage_ = UnlessBlank(release_["newPlatformUrl"].Or<std::string>(""));
  }
}

void ServerInformation::ReadAddresses() {
  version = Text("version");
  storePage_ = UnlessBlank(Text("newVersionUrl"));
  chinaLines_ = Lines("assetBundleRootURL");
  globalLines_ = Lines("assetBundleRootURLGlobal");
  login_ = ServerAddressText("loginIP");
  gate_ = ServerAddressText("logicIP");
  webAddresses_.emplace_back(&GlobalVariable::GetIpByUrl, Text("GetIpByUrl"));
  for (const auto& [member, field] : kOptionalAddresses) {
    if (release_.AsMap().contains(member)) webAddresses_.emplace_back(field, Text(member));
  }
}

void ServerInformation::Apply() const {
  GlobalVariable& state = globals();
  state.serverResult = release_;
  state.RateOfExchange = rateOfExchange_;
  if (!storePage_.empty()) state.AppID = storePage_;
  if (ClosesService()) return;

  Append(state.ASSETBUNDLE_ROOT_URL, chinaLines_);
  Append(state.ASSETBUNDLE_ROOT_GLOBAL_URL, globalLines_);
  AnalysisCustomConfig::SetLoginIP(login_);
  AnalysisCustomConfig::SetGateIP(gate_);
  for (const auto& [field, address] : webAddresses_) state.*field = address;
}

}  // namespace hall
