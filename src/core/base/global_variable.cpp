#include "core/base/global_variable.h"

#include <algorithm>

#include "core/base/deployment.h"
#include "core/base/language.h"
#include "core/base/lobby_hooks.h"
#include "core/base/noti_const.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/platform/device.h"
#include "engine/platform/native_bridge.h"

namespace hall {
namespace {

using namespace NotiConst;

constexpr std::string_view kGameScenes[] = {
    Game_Baccarat, Game_Slots,         Game_OLSlots,    Game_VideoPoker,  Game_BlackJack, Game_NiuNiu,
    Game_CowBoy,   Game_SeaKing,       Game_Jssk,       Game_Fksg,        Game_MFBS,      Game_Wxhh,
    Game_Fqzs,     Game_FightLandlord, Game_GoldFlower, Game_DragonTiger, Game_CatchBird, Game_CatchFish,
    Game_Bncf,     Game_SHZ,           Game_NewJinChan, Game_FSB,         Game_Lhdb,      Game_HorseRacking,
    Game_Zwbs,     Game_JinChan};

constexpr char kWeChatTokenPath[] =
    "/sns/oauth2/access_token?appid={0}&secret={1}&code={2}&grant_type=authorization_code";
constexpr char kWeChatRefreshPath[] =
    "/sns/oauth2/refresh_token?appid={0}&grant_type=refresh_token&refresh_token={1}";

}  // namespace

GlobalVariable::GlobalVariable() {
  const Deployment& settings = deployment();
  Device& device = The<Device>();

  AppDataPath =
      settings.developerFolder.empty() ? device.applicationFolder.string() : settings.developerFolder;
  StreamingAssetsPath = device.builtinFolder.string();
  PersistentDataPath = device.DataFolder().string();
  ABRoot = PersistentDataPath + "/resources";
  LuaRoot = PersistentDataPath + "/Lua";
  streamingAssetsPathForWWW = StreamingAssetsPath;
  persistentDataPathForWWW = "file://" + PersistentDataPath;

  iEncryptionAB = settings.iEncryptionAB;
  luaKey = settings.luaKey;
  hasWeChat = settings.hasWeChat || The<NativeBridge>().HasWeChat();
  WeixinID = settings.WeixinID;
  AppSecret = settings.AppSecret;
  WeChatGetAccessToken = settings.weChatHost + kWeChatTokenPath;
  WeChatRefreshAccessToken = settings.weChatHost + kWeChatRefreshPath;
  serviceEmail = settings.serviceEmail;
  service_QQ = settings.service_QQ;
  service_PhoneNumber = settings.service_PhoneNumber;
}

bool GlobalVariable::Offline(std::string_view name) const {
  const auto found = offlineSwitches.find(name);
  return found != offlineSwitches.end() && found->second;
}

std::string GlobalVariable::GameSiteURLRoot() {
  if (!EntranceAddress && readEntranceList)
    EntranceAddress = readEntranceList(isUseIp ? "TestDress" : "FormalDress");
  if (!EntranceAddress || addressIndex < 0 || addressIndex >= std::ssize(*EntranceAddress)) {
    Log::Error("所有域名均已失效");
    return "";
  }
  return (*EntranceAddress)[static_cast<size_t>(addressIndex)];
}

bool GlobalVariable::LuaIsEncry() const { return !isLan || deployment().developerFolder.empty(); }
bool GlobalVariable::IsGameMode() const { return std::ranges::count(kGameScenes, CurrentScene) > 0; }
bool GlobalVariable::IsLobby() const { return CurrentScene == Lobby_Scene; }

GlobalVariable& globals() { return The<GlobalVariable>(); }
Language& language() { return The<Language>(); }
LobbyHooks& lobbyHooks() { return The<LobbyHooks>(); }

}  // namespace hall
