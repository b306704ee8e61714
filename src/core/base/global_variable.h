// The state that the whole client shares: build flags, addresses, folders, and where the player is. One
// instance, reached through `globals()` on the main thread; a return to start-up does not reset it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/game_servers.h"
#include "core/base/wallet_records.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/value.h"

namespace hall {

class Object;
struct Picture;
namespace pb {
class CGameUserLobbyData;
}

struct GlobalVariable : Tracked {
  // Chips travel and are stored in thousandths of a shown chip.
  static constexpr float ChipsScale = 1000;
  // The design size of every screen.
  static constexpr int SCREEN_WIDTH = 1334;
  static constexpr int SCREEN_HEIGHT = 750;
  // Round trips, in milliseconds.
  static constexpr int Bad_Delay = 200;
  static constexpr int General_Delay = 100;
  // The marks of a missing position.
  static constexpr Vec2 StaticInvalidVec2Pos{-1'000'000, 0};
  static constexpr Vec3 StaticInvalidVec3Pos{-1'000'000, 0, 0};

  // Takes the folders from the device, and the keys and contacts from the deployment settings.
  GlobalVariable();

  // The entrance address in use, ending with "/"; empty, with an error logged, when all have failed.
  std::string GameSiteURLRoot();
  // The address of the server-information file.
  std::string ipUrlNormal() { return GameSiteURLRoot() + configTxt; }
  std::string ipUrlReview() { return ipUrlNormal(); }
  // The folder of the stock avatars.
  std::string headImgUrlNormal() { return GameSiteURLRoot() + "headImg/"; }
  std::string headImgUrlReview() { return headImgUrlNormal(); }

  // True when scripts come scrambled from the signed pack, false when they are read plain from `AppDataPath`.
  bool LuaIsEncry() const;
  // True in most game scenes; "Game_HHDZ", "Game_ALSlots" and "Game_SgjU" do not count.
  bool IsGameMode() const;
  bool IsLobby() const;

  ServerAddress& GameAddress(GameServer server) { return gameAddresses[static_cast<size_t>(server)]; }

  // With this on, the way into a game leads to its scene without connecting to its server.
  bool TestCodePort = false;
  // Switches that put an offline simulator in a server's place, by the name of what it stands in for ("Jssk",
  // "RotatePlate"). Each game or lobby feature offers its own to scripts as `<name>TestCode`, from its
  // `Register` function (`OfferOfflineSwitch`); a name that nobody switched on is off.
  std::map<std::string, bool, std::less<>> offlineSwitches;
  bool Offline(std::string_view name) const;

  // Build flags, copied here by start-up.
  bool isUseIp = false;
  bool isLan = false;
  std::string lanIP;
  bool iOpenDebugTxt = false;
  bool debugMode = false;

  // Folders, none ending with "/".
  std::string AppDataPath;
  std::string StreamingAssetsPath;
  std::string PersistentDataPath;
  std::string ABRoot;
  std::string LuaRoot;
  std::string streamingAssetsPathForWWW;
  std::string persistentDataPathForWWW;

  // Bundles and scripts.
  bool iEncryptionAB = false;
  uint8_t luaKey = 0;
  // Source text by file name up to its first dot.
  std::map<std::string, std::string, std::less<>> LuaScriptsDic;
  std::vector<std::string> LuaOnLineVer;

  // The way in: entrances, versions and download lines.
  // Reads a global list of the configuration script; start-up connects it to the scripts.
  std::function<std::optional<std::vector<std::string>>(const std::string& name)> readEntranceList;
  std::optional<std::vector<std::string>> EntranceAddress;
  int addressIndex = 0;
  std::string configTxt = "ip.txt";
  // The "release" member of the server-information file.
  Value serverResult;
  std::string mainVersion = "1.2.3";
  std::string VersionId;
  std::vector<std::string> ASSETBUNDLE_ROOT_URL;
  std::vector<std::string> ASSETBUNDLE_ROOT_GLOBAL_URL;
  int curChangeLineCount = 0;
  bool iChinesePlayer = true;
  float longitude = 0;
  float latitude = 0;

  // Servers.
  std::string loginIP;
  int loginPort = 0;
  std::string gateIP;
  int gatePort = 0;
  // The game server in use.
  std::string gameIP;
  int gamePort = 2100;
  std::array<ServerAddress, kGameServerCount> gameAddresses;
  // Seconds after which connecting gives up.
  float ConnectOutTime = 5;
  // When the last game heartbeat went out, and half its round trip, in milliseconds.
  double lastSendTime = 0;
  double gameNetDelayTime = 0;

  // Web addresses and figures of the server-information file.
  // The store page.
  std::string AppID;
  std::string announcementUrl;
  std::string chatWebUrl;
  std::string GetIpByUrl;
  std::string withdrawUrl;
  std::string webRegisterUrl;
  std::string RegisterUrl;
  std::string PayUrl;
  std::string serverCallBack;
  std::string SERVICE_URL;
  std::string SERVICE_URL_DATA;
  std::string QR_Code;
  std::string reqQRCode;
  std::string shopForAliPay;
  std::string shopForWechat;
  std::string RequestVCodeUrlOne;
  std::string RequestVCodeUrlTwo;
  // Whether the next SMS code is asked of the second address; each request flips it.
  bool VCodeUrlIsTab = false;
  int RateOfExchange = 0;

  // Outside services and contacts.
  bool hasWeChat = false;
  std::string WeixinID;
  std::string AppSecret;
  // Takes the application id, the secret and the code.
  std::string WeChatGetAccessToken;
  // Takes the application id and the refresh token.
  std::string WeChatRefreshAccessToken;
  std::string serviceEmail;
  std::string service_QQ;
  std::string service_PhoneNumber;
  // Review mode, which hides sharing.
  bool isApprovalServer = false;
  // Shop buttons open "weixinRecharge" instead of "Recharge".
  bool isrechargeweixin = false;

  // Where the player is. `curGameModeInfo` and `GetCurModeRes` (core/services/game_modes.h) follow from
  // these. Empty until a sign-in window opens, and for a moment on the way back to start-up.
  std::string CurrentScene;
  std::string targetSceneName;
  // The bundles that the loading scene waits for.
  std::vector<std::string> loadingCheckRes;
  int current_gamemode = 0;
  int current_roomID = 0;
  std::string current_roomType;
  std::vector<int> curModes;
  int current_romIndex = 0;
  int blackjack_romIndex = 0;

  // What lobby windows hand to each other.
  // The number of the lobby's music track.
  float currentTime = 0;
  std::string current_payMode;
  // The player whose card is being opened.
  int current_playersID = 0;
  std::shared_ptr<const pb::CGameUserLobbyData> current_playerLobbyData;
  // The VIP level from which a player counts as a chip merchant.
  int yinshangVip = 14;
  std::string vipForAliPay;
  std::string vipForWechat;
  BankRecordData bankRecordData;
  SCRecordData scRecordData;
  int pigBankSaveChips = 0;
  // Set after a sign-out or a kick, so that the phone window does not sign in by itself.
  bool IsChangeAccount = false;
  // Safe-box passwords as last typed. They stay in memory, and only until sign-out.
  std::string BankWord;
  std::string BankPWInSendChips;
  std::string BankModifyPW;
  // Milliseconds since 1970.
  int64_t lastChatWorldTime = 0;
  int64_t lastChatRoomTime = 0;
  // The picture last made in the avatar editor.
  std::shared_ptr<const Picture> avatar;
  // The lasting object that carries `GameSeting`.
  Ref<Object> gameSeting;

  // The real screen, and how the fishing games fit their plane to it.
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  float SCREEN_WIDTH_SCALE = 0;
  float SCREEN_HEIGHT_SCALE = 0;
  float SCREEN_WIDTH_RATIO = 0;
  float SCREEN_HEIGHT_RATIO = 0;
};

GlobalVariable& globals();

}  // namespace hall
