#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/base/register.h"
#include "core/base/time_util.h"
#include "core/base/version_code.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"
#include "protocol/lobby/player.pb.h"

namespace hall {
namespace {

template <class T>
struct Member {
  std::string_view name;
  T GlobalVariable::* field;
};

// clang-format off
#define MEMBER(name) {#name, &GlobalVariable::name}
constexpr Member<bool> kSwitches[] = {
    MEMBER(TestCodePort), MEMBER(isUseIp), MEMBER(isLan), MEMBER(iOpenDebugTxt), MEMBER(debugMode), MEMBER(iEncryptionAB),
    MEMBER(iChinesePlayer), MEMBER(VCodeUrlIsTab), MEMBER(hasWeChat), MEMBER(isApprovalServer),
    MEMBER(isrechargeweixin), MEMBER(IsChangeAccount),
};
constexpr Member<int> kNumbers[] = {
    MEMBER(addressIndex), MEMBER(curChangeLineCount), MEMBER(loginPort), MEMBER(gatePort), MEMBER(gamePort),
    MEMBER(RateOfExchange), MEMBER(current_gamemode), MEMBER(current_roomID), MEMBER(current_romIndex),
    MEMBER(blackjack_romIndex), MEMBER(current_playersID), MEMBER(yinshangVip), MEMBER(pigBankSaveChips),
    MEMBER(ScreenWidth), MEMBER(ScreenHeight),
};
constexpr Member<float> kFloats[] = {
    MEMBER(longitude), MEMBER(latitude), MEMBER(ConnectOutTime), MEMBER(currentTime),
    MEMBER(SCREEN_WIDTH_SCALE), MEMBER(SCREEN_HEIGHT_SCALE), MEMBER(SCREEN_WIDTH_RATIO),
    MEMBER(SCREEN_HEIGHT_RATIO),
};
constexpr Member<std::string> kTexts[] = {
    MEMBER(lanIP), MEMBER(AppDataPath), MEMBER(StreamingAssetsPath), MEMBER(PersistentDataPath),
    MEMBER(ABRoot), MEMBER(LuaRoot), MEMBER(streamingAssetsPathForWWW), MEMBER(persistentDataPathForWWW),
    MEMBER(configTxt), MEMBER(mainVersion), MEMBER(VersionId), MEMBER(loginIP), MEMBER(gateIP),
    MEMBER(gameIP), MEMBER(AppID), MEMBER(announcementUrl), MEMBER(chatWebUrl), MEMBER(GetIpByUrl),
    MEMBER(withdrawUrl), MEMBER(webRegisterUrl), MEMBER(RegisterUrl), MEMBER(PayUrl),
    MEMBER(serverCallBack), MEMBER(SERVICE_URL), MEMBER(SERVICE_URL_DATA), MEMBER(QR_Code),
    MEMBER(reqQRCode), MEMBER(shopForAliPay), MEMBER(shopForWechat), MEMBER(RequestVCodeUrlOne),
    MEMBER(RequestVCodeUrlTwo), MEMBER(WeixinID), MEMBER(AppSecret), MEMBER(WeChatGetAccessToken),
    MEMBER(WeChatRefreshAccessToken), MEMBER(serviceEmail), MEMBER(service_QQ), MEMBER(service_PhoneNumber),
    MEMBER(CurrentScene), MEMBER(targetSceneName), MEMBER(current_roomType), MEMBER(current_payMode),
    MEMBER(vipForAliPay), MEMBER(vipForWechat), MEMBER(BankWord), MEMBER(BankPWInSendChips),
    MEMBER(BankModifyPW),
};
constexpr Member<std::vector<std::string>> kLists[] = {
    MEMBER(LuaOnLineVer), MEMBER(ASSETBUNDLE_ROOT_URL), MEMBER(ASSETBUNDLE_ROOT_GLOBAL_URL),
    MEMBER(loadingCheckRes),
};
#undef MEMBER
// clang-format on

template <class T, size_t N>
void AddAll(Type<GlobalVariable>& type, const Member<T> (&members)[N]) {
  for (const auto& member : members) type.Field(member.name, member.field);
}

void DescribeConstants(Type<GlobalVariable>& type) {
  using G = GlobalVariable;
  const std::pair<const char*, Value> constants[] = {{"ChipsScale", G::ChipsScale},
                                                     {"SCREEN_WIDTH", G::SCREEN_WIDTH},
                                                     {"SCREEN_HEIGHT", G::SCREEN_HEIGHT},
                                                     {"Bad_Delay", G::Bad_Delay},
                                                     {"General_Delay", G::General_Delay},
                                                     {"StaticInvalidVec2Pos", G::StaticInvalidVec2Pos},
                                                     {"StaticInvalidVec3Pos", G::StaticInvalidVec3Pos},
                                                     {"StaticZeroVec2", Vec2(0)},
                                                     {"StaticZeroVec3", Vec3(0)},
                                                     {"StaticZeroVec4", Vec4(0)},
                                                     {"StaticOneVec2", Vec2(1)},
                                                     {"StaticOneVec3", Vec3(1)},
                                                     {"StaticOneVec4", Vec4(1)},
                                                     {"StaticVec2Right", Vec2(1, 0)},
                                                     {"StaticVec3Right", Vec3(1, 0, 0)},
                                                     {"StaticVec2Up", Vec2(0, 1)},
                                                     {"StaticVec3Up", Vec3(0, 1, 0)},
                                                     {"StaticVec3Forward", Vec3(0, 0, 1)},
                                                     {"IdentityQuat", Vec4(0, 0, 0, 1)},
                                                     {"FACTOR", 0.002666667f},
                                                     {"INIT_VIEW_HIEGHT", 1.732f}};
  for (const auto& [name, value] : constants) type.Computed(name, [value](G&) { return value; });
}

// Members that the client itself has no use for, kept for the scripts.
struct ScriptOnlyState {
  Value::Map members = {
      {"isDevelopModel", false},        {"IsMobilePlatform", true},    {"m_scenePath", 0},
      {"TalkingData_AppId", ""},        {"TalkingData_Platform", ""},  {"apkdownload", ""},
      {"storeInfoList", Value::List()}, {"current_roomInfo", Value()}, {"DebugObj", Value()}};
};

void DescribeScriptOnlyState(Type<GlobalVariable>& type) {
  for (const auto& member : The<ScriptOnlyState>().members) {
    type.Computed(
        member.first, [name = member.first](GlobalVariable&) { return The<ScriptOnlyState>().members[name]; },
        [name = member.first](GlobalVariable&, Value value) {
          The<ScriptOnlyState>().members[name] = value;
        });
  }
}

template <class T>
void AddAddressPart(Type<GlobalVariable>& type, const GameServerNames& names, const char* suffix,
                    T ServerAddress::* part) {
  type.Computed(
      std::string(names.prefix) + suffix,
      [=](GlobalVariable& state) { return state.GameAddress(names.server).*part; },
      [=](GlobalVariable& state, T value) { state.GameAddress(names.server).*part = value; });
}

void DescribeGlobals(Type<GlobalVariable> type) {
  using G = GlobalVariable;
  type.Single();
  AddAll(type, kSwitches), AddAll(type, kNumbers), AddAll(type, kFloats), AddAll(type, kTexts),
      AddAll(type, kLists);
  DescribeConstants(type);
  DescribeScriptOnlyState(type);
  for (const GameServerNames& names : AllGameServers()) {
    AddAddressPart(type, names, "ip", &ServerAddress::ip);
    AddAddressPart(type, names, "port", &ServerAddress::port);
  }
  type.FIELD(G, luaKey).FIELD(G, LuaScriptsDic).FIELD(G, curModes);
  type.FIELD(G, EntranceAddress).FIELD(G, serverResult);
  type.FIELD(G, lastSendTime).FIELD(G, gameNetDelayTime);
  type.FIELD(G, lastChatWorldTime).FIELD(G, lastChatRoomTime);
  type.FIELD(G, bankRecordData).FIELD(G, scRecordData);
  type.FIELD(G, current_playerLobbyData);
  type.FIELD(G, avatar).FIELD(G, gameSeting);
  type.Computed("ipUrlNormal", &G::ipUrlNormal).Computed("ipUrlReview", &G::ipUrlReview);
  type.Computed("headImgUrlNormal", &G::headImgUrlNormal).Computed("headImgUrlReview", &G::headImgUrlReview);
  type.Computed("IsGameMode", &G::IsGameMode).Computed("IsLobby", &G::IsLobby);
  type.METHOD(G, GameSiteURLRoot).METHOD(G, LuaIsEncry);
}

void DescribeWalletRecords(Types& types) {
  using Bank = BankRecordItemData;
  types.Declare<Bank>()
      .Constructible()
      .FIELD(Bank, id)
      .FIELD(Bank, time)
      .FIELD(Bank, type)
      .FIELD(Bank, num)
      .FIELD(Bank, beforeNum)
      .FIELD(Bank, afterNum);
  using Transfer = SCRecordItemData;
  types.Declare<Transfer>()
      .Constructible()
      .FIELD(Transfer, time)
      .FIELD(Transfer, sendId)
      .FIELD(Transfer, tarId)
      .FIELD(Transfer, num)
      .FIELD(Transfer, emailId);
  types.Declare<BankRecordData>().Constructible().FIELD(BankRecordData, dataList);
  types.Declare<SCRecordData>().Constructible().FIELD(SCRecordData, dataList);
}

// What scripts may ask about the build. It names no release type, platform, architecture or distribution.
struct BuildConstants {
  LocalTime buildDate = LocalTime::Now();
};

void DescribeBuild(Types& types) {
  auto build = types.Declare<BuildConstants>("BuildConstants");
  build.Single().FIELD(BuildConstants, buildDate);
  build.Computed("version", [](BuildConstants&) { return std::string(); });
  for (const char* name : {"releaseType", "platform", "architecture", "distribution"}) {
    build.Computed(name, [](BuildConstants&) { return 0; });
  }
  types.Declare<Deployment>()
      .Single()
      .FIELD(Deployment, appVersion)
      .FIELD(Deployment, TestDress)
      .FIELD(Deployment, FormalDress);
  types.Declare<BVersionCode>()
      .Static("New", [](std::string text) { return BVersionCode(std::move(text)); })
      .METHOD(BVersionCode, Clear)
      .Computed("VersionCode", &BVersionCode::VersionCode)
      .Computed("IsSucceed", &BVersionCode::IsSucceed)
      .Computed("First", &BVersionCode::First)
      .Computed("Second", &BVersionCode::Second)
      .Computed("Third", &BVersionCode::Third);
}

}  // namespace

void OfferOfflineSwitch(Types& types, std::string_view name) {
  types.Declare<GlobalVariable>().Computed(
      std::string(name) + "TestCode",
      [key = std::string(name)](GlobalVariable& state) { return state.Offline(key); },
      [key = std::string(name)](GlobalVariable& state, bool on) { state.offlineSwitches[key] = on; });
}

void RegisterGlobalState(Types& types) {
  DescribeGlobals(types.Declare<GlobalVariable>());
  DescribeWalletRecords(types);
  DescribeBuild(types);
}

}  // namespace hall
