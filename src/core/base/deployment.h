// What an operator decides about one deployment of the client: build flags, addresses and keys. It is read
// from a JSON file (docs/settings.md) before start-up and does not change afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

struct Deployment {
  struct Malformed {
    std::string setting;
    std::string expected;
  };

  // Throws std::runtime_error, naming the setting, on anything unknown. A value of the wrong kind (a number
  // for a text) keeps the default, a text of the wrong form is kept, and either is noted in `malformed` for
  // start-up to tell.
  static Deployment Parse(std::string_view json);

  std::vector<Malformed> malformed;

  // The application's own version, which "version.ver" must match.
  std::string appVersion = "1.2.3";

  // Build flags.
  bool isUseIp = false;
  bool isLan = false;
  std::string lanIP = "192.168.1.100";
  std::string lanURL;
  bool debugMode = false;
  bool clearCache = false;
  bool iOpenDebugTxt = false;
  // A developer's folder whose "Lua" folder holds plain scripts, used instead of the pack in LAN mode.
  std::string developerFolder;

  // Entrance addresses, each ending with "/".
  std::vector<std::string> TestDress;
  std::vector<std::string> FormalDress;

  // Keys.
  std::string scriptPublicKey;
  uint8_t luaKey = 0;
  uint8_t bundleKey = 0;
  bool iEncryptionAB = false;
  std::string guestTokenSalt;
  std::string appKey;
  std::string xorHexKey;

  // Outside services.
  std::string WeixinID;
  std::string AppSecret;
  std::string weChatHost;
  bool hasWeChat = false;
  std::string facebookAppId;
  std::string facebookGraphHost;
  std::string storeAppId;
  std::string avatarServer;
  std::string avatarFolder = "vostrima";
  std::string officialSite;
  std::string feedbackUrl;
  std::string groupPageUrl;
  std::string externalIpHost;
  std::string ipv6ProbeHost;

  // How players reach customer service.
  std::string serviceEmail;
  std::string service_QQ;
  std::string service_PhoneNumber;
};

Deployment& deployment();

}  // namespace hall
