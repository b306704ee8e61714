// Who the player is and what the player holds: the identity of every way of signing in, the session's id and
// token, and the balances. Texts and balances are held masked, so that a scan of memory does not find them.
// A return to the login window clears nothing here; the next sign-in overwrites it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/fwd.h"
#include "engine/base/ref.h"

namespace hall {

namespace pb {
class MyPropertyS2C;
}

// The ways of signing in. The store and the wire carry these names.
namespace ELoginType {
inline constexpr char guest[] = "guest";
inline constexpr char wechat[] = "wechat";
inline constexpr char facebook[] = "facebook";
inline constexpr char account[] = "account";
inline constexpr char line[] = "line";
inline constexpr char phone[] = "phone";
}  // namespace ELoginType

class AccountUtil : public Tracked {
 public:
  using Text = const std::string&;

  // For the public fields below.
  static AccountUtil& Ins();
  static void Describe(Type<AccountUtil>& type);
  AccountUtil();

  // Loads what was stored at earlier starts.
  static void InitAccount();

  // The session. Chips are thousandths of a shown chip.
  static int UserID();
  static void SetUserID(int id);
  static std::string ServerToken() { return Get(kServerToken); }
  static void SetServerToken(Text token) { Set(kServerToken, token); }
  static int64_t PlayerChips();
  static void SetPlayerChips(int64_t chips);
  static int64_t PlayerDiamonds();
  static void SetPlayerDiamonds(int64_t diamonds);
  static int PlayerLottery();
  static void SetPlayerLottery(int points);

  // Stored between starts; every setter writes through at once.
  // An `ELoginType`; empty on a fresh install.
  static std::string LoginType();
  static void SetLoginType(Text type);
  static std::string LoginAccount() { return Get(kLoginAccount); }
  // Each account has a saved password of its own, which this loads.
  static void SetLoginAccount(Text account);
  static std::string LoginPassword() { return Get(kLoginPassword); }
  static void SetLoginPassword(Text password) { Set(kLoginPassword, password); }
  // The login form's "remember my password".
  static bool ReadAccountPasw();
  static void SetReadAccountPasw(bool remember);
  static int CacheUserId();
  static void SetCacheUserId(int id);
  static std::string FaceBookID() { return Get(kFaceBookID); }
  static void SetFaceBookID(Text id) { Set(kFaceBookID, id); }
  static std::string WeChatID() { return Get(kWeChatID); }
  static void SetWeChatID(Text id) { Set(kWeChatID, id); }
  static std::string DeviceID() { return Get(kDeviceID); }
  static void SetDeviceID(Text id) { Set(kDeviceID, id); }
  // The push service's token; empty when the service reported a failure.
  static std::string DeviceToken();
  static void SetDeviceToken(Text token) { Set(kDeviceToken, token); }
  static std::string UniqueIdentifier() { return Get(kUniqueIdentifier); }
  static void SetUniqueIdentifier(Text id) { Set(kUniqueIdentifier, id); }
  static std::string Avatar() { return Get(kAvatar); }
  static void SetAvatar(Text avatar) { Set(kAvatar, avatar); }
  static std::string NickName() { return Get(kNickName); }
  static void SetNickName(Text name) { Set(kNickName, name); }
  static std::string RegisterID() { return Get(kRegisterID); }
  static void SetRegisterID(Text account) { Set(kRegisterID, account); }
  static std::string RegisterPassword() { return Get(kRegisterPassword); }
  static void SetRegisterPassword(Text password) { Set(kRegisterPassword, password); }

  // What was typed into the forms during this run.
  static std::string RegisterPhone() { return Get(kRegisterPhone); }
  static void SetRegisterPhone(Text phone) { Set(kRegisterPhone, phone); }
  static std::string RegisterWechatNum() { return Get(kRegisterWechatNum); }
  static void SetRegisterWechatNum(Text number) { Set(kRegisterWechatNum, number); }
  static std::string RegisterInvitel() { return Get(kRegisterInvitel); }
  static void SetRegisterInvitel(Text code) { Set(kRegisterInvitel, code); }
  static std::string RegisterIndentify() { return Get(kRegisterIndentify); }
  static void SetRegisterIndentify(Text code) { Set(kRegisterIndentify, code); }
  static std::string PhoneLoginCode() { return Get(kPhoneLoginCode); }
  static void SetPhoneLoginCode(Text code) { Set(kPhoneLoginCode, code); }

  // The experience with which a level is complete; 0 below level 1, 999999999 beyond the table.
  static int GetTotalExpByLevel(int level);
  // How full the level bar is, between the totals of the level before and of this one.
  static float GetSliderValue(int curexp, int lastmax, int curmax);

  // What the account check granted, for the login request that follows it.
  std::string LoginID;
  std::string LoginToken;
  std::string webToken;
  // The player's promotion code, and the address that its QR code holds.
  std::string merchantCode;
  std::string qrcodeUrl;
  // The bag; null until it has been asked for.
  std::shared_ptr<const pb::MyPropertyS2C> ownProperty;
  std::string FaceBookName;
  std::string PhoneNum;

 private:
  enum Slot {
    kFaceBookID,
    kWeChatID,
    kDeviceID,
    kDeviceToken,
    kRegisterID,
    kRegisterPassword,
    kLoginAccount,
    kLoginPassword,
    kAvatar,
    kNickName,
    kUniqueIdentifier,
    kFirstUnstored,
    kServerToken = kFirstUnstored,
    kRegisterPhone,
    kRegisterWechatNum,
    kRegisterInvitel,
    kRegisterIndentify,
    kPhoneLoginCode,
    kWeChatCode,
    kSlotCount,
  };
  friend class ThirdPartyToken;

  static std::string Get(Slot slot);
  static void Set(Slot slot, Text text);
  static void Load(Slot slot);
  static std::string KeyOf(Slot slot);
  std::string Masked(std::string text) const;

  const int64_t mask_;
  std::array<std::string, kSlotCount> texts_;
  int64_t chips_ = mask_;
  int64_t diamonds_ = mask_;
  int64_t lottery_ = mask_;
  int64_t cacheUserId_ = mask_;
  int userId_ = 0;
  bool readAccountPasw_ = false;
};

// The tokens of the outside sign-in services. All but the WeChat code are stored between starts.
class ThirdPartyToken : public Tracked {
 public:
  using Text = const std::string&;

  static void Describe(Type<ThirdPartyToken>& type);

  static std::string WeChat_code() { return AccountUtil::Get(AccountUtil::kWeChatCode); }
  static void SetWeChat_code(Text code) { AccountUtil::Set(AccountUtil::kWeChatCode, code); }
  static std::string WeChat_accessToken() { return Get("WeChat_accessToken"); }
  static void SetWeChat_accessToken(Text token) { Set("WeChat_accessToken", token); }
  static std::string WeChat_refreshToken() { return Get("WeChat_refreshToken"); }
  static void SetWeChat_refreshToken(Text token) { Set("WeChat_refreshToken", token); }
  static std::string Facebook_Token() { return Get("Facebook_Token"); }
  static void SetFacebook_Token(Text token) { Set("Facebook_Token", token); }
  static std::string Line_Token() { return Get("Line_Token"); }
  static void SetLine_Token(Text token) { Set("Line_Token", token); }

 private:
  static std::string Get(const char* key);
  static void Set(const char* key, Text token);
};

}  // namespace hall
