/*
 * Keeps the player's identity, session and balances in one AccountUtil and mirrors part of them in
 * the preferences. Set masks a text into its slot and, for slots before kFirstUnstored, also
 * writes it to the sealed store; Get unmasks the slot without touching the store. InitAccount
 * therefore has to run before texts of earlier starts can be read. The login type and the
 * ThirdPartyToken entries with string keys bypass the slots and go straight to the store.
 */
#include "lobby/data/account_util.h"

#include <iterator>

#include "core/base/offer.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "net/connection_managers.h"
#include "protocol/lobby/shop.pb.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

// In the order of the slots.
constexpr const char* kTextKeys[] = {
    "LoginFacebookID", "LoginWeChatID", "LoginDeviceID", "DeviceToken", "RegisterID",      "RegisterPassword",
    "loginAccout",     "loginPassword", "UserAvatar",    "NickName",    "uniqueIdentifier"};
constexpr char kLoginTypeKey[] = "UserSelectLoginType";
constexpr char kCacheUserIdKey[] = "cacheUserId";
constexpr char kRememberKey[] = "readAccountPasw";

constexpr int kLeastMadeUpId = 100'000;
constexpr int kMadeUpIdLimit = 999'999;
constexpr int kUnreachableExp = 999'999'999;

SealedPreferences& sealed() { return The<SealedPreferences>(); }

// Offers a pair of static accessors to scripts as one property.
template <class T, class Field, class Argument>
void Offer(Type<T>& type, std::string_view name, Field (*get)(), void (*set)(Argument)) {
  // The accessors are static, so the object is ignored. Field and Argument are deduced apart
  // because a text getter returns std::string while its setter takes a const reference.
  type.Computed(name, [get](T&) { return get(); }, [set](T&, Field value) { set(value); });
}
// Needs a local `type` and a static pair X and SetX in scope; X becomes the script's name, so
// renaming an accessor renames the property.
#define PROPERTY(name) Offer(type, #name, &name, &Set##name)

}  // namespace

AccountUtil& AccountUtil::Ins() { return The<AccountUtil>(); }

// Balances start as mask_, which unmasks to 0. This relies on mask_ being declared before them.
AccountUtil::AccountUtil() : mask_(static_cast<int64_t>(Random().Bits())) {}

// XOR is its own inverse, so the same call masks and unmasks. Byte i uses byte i % 8 of the mask:
// i = 9 shifts by 8 bits and takes the second lowest.
std::string AccountUtil::Masked(std::string text) const {
  for (size_t i = 0; i < text.size(); ++i) text[i] ^= static_cast<char>(mask_ >> (i % sizeof mask_ * 8));
  return text;
}

// Valid for stored slots alone, as kTextKeys ends at kFirstUnstored. The assertion checks the
// count but not the order, which must follow the enum. The password's key ends in the current
// account name.
std::string AccountUtil::KeyOf(Slot slot) {
  static_assert(std::size(kTextKeys) == kFirstUnstored);
  return kTextKeys[slot] + (slot == kLoginPassword ? LoginAccount() : "");
}

std::string AccountUtil::Get(Slot slot) { return Ins().Masked(Ins().texts_[slot]); }

void AccountUtil::Set(Slot slot, Text text) {
  Ins().texts_[slot] = Ins().Masked(text);
  if (slot < kFirstUnstored) sealed().SetString(KeyOf(slot), text);
}

void AccountUtil::Load(Slot slot) { Ins().texts_[slot] = Ins().Masked(sealed().GetString(KeyOf(slot))); }

void AccountUtil::InitAccount() {
  // Enum order matters: kLoginAccount is loaded before kLoginPassword, whose key needs it.
  for (int slot = 0; slot < kFirstUnstored; ++slot) Load(static_cast<Slot>(slot));
  Ins().readAccountPasw_ = The<Preferences>().GetInt(kRememberKey) != 0;
  // A fallback that is not written back; SetCacheUserId is what stores an id.
  const int madeUpId = The<Random>().Range(kLeastMadeUpId, kMadeUpIdLimit);
  Ins().cacheUserId_ = sealed().GetInt(kCacheUserIdKey, madeUpId) ^ Ins().mask_;
  // Runs after the loop, so a stored identifier is kept and the device's is taken when there is
  // none.
  if (UniqueIdentifier().empty()) SetUniqueIdentifier(The<Device>().UniqueId());
}

int AccountUtil::UserID() { return Ins().userId_; }
void AccountUtil::SetUserID(int id) { Ins().userId_ = id; }
int64_t AccountUtil::PlayerChips() { return Ins().chips_ ^ Ins().mask_; }
void AccountUtil::SetPlayerChips(int64_t chips) { Ins().chips_ = chips ^ Ins().mask_; }
int64_t AccountUtil::PlayerDiamonds() { return Ins().diamonds_ ^ Ins().mask_; }
void AccountUtil::SetPlayerDiamonds(int64_t diamonds) { Ins().diamonds_ = diamonds ^ Ins().mask_; }
int AccountUtil::PlayerLottery() { return static_cast<int>(Ins().lottery_ ^ Ins().mask_); }
// The points widen to 64 bits before the XOR, and the getter's cast back to int restores them,
// negative values included.
void AccountUtil::SetPlayerLottery(int points) { Ins().lottery_ = points ^ Ins().mask_; }
int AccountUtil::CacheUserId() { return static_cast<int>(Ins().cacheUserId_ ^ Ins().mask_); }

void AccountUtil::SetCacheUserId(int id) {
  Ins().cacheUserId_ = id ^ Ins().mask_;
  sealed().SetInt(kCacheUserIdKey, id);
}

std::string AccountUtil::LoginType() { return sealed().GetString(kLoginTypeKey); }
void AccountUtil::SetLoginType(Text type) { sealed().SetString(kLoginTypeKey, type); }

// The account must be set first, or Load would build the key from the previous account. For the
// same reason a new password is set after its account.
void AccountUtil::SetLoginAccount(Text account) {
  Set(kLoginAccount, account);
  Load(kLoginPassword);
}

bool AccountUtil::ReadAccountPasw() { return Ins().readAccountPasw_; }

void AccountUtil::SetReadAccountPasw(bool remember) {
  Ins().readAccountPasw_ = remember;
  The<Preferences>().SetInt(kRememberKey, remember);
}

std::string AccountUtil::DeviceToken() {
  std::string token = Get(kDeviceToken);
  return token == "error" ? "" : token;
}

// Two successive levels beyond the table get the same total, for which GetSliderValue returns 0.
int AccountUtil::GetTotalExpByLevel(int level) {
  if (level < 1) return 0;
  if (const auto* row = tables().p_expInfo.FindRecord(level)) return row->itotaleexp();
  Log::Error("can not find exp data with this level:{}", level);
  return kUnreachableExp;
}

// With totals 100 and 300, 150 experience gives 50 / 200 = 0.25. The result is not clamped: 350
// gives 1.25. Widening to 64 bits keeps the subtractions from overflowing, and equal totals return
// early to avoid dividing by zero.
float AccountUtil::GetSliderValue(int curexp, int lastmax, int curmax) {
  if (curmax == lastmax) {
    Log::Error("curmaxexp equals lastmaxexp....");
    return 0;
  }
  return static_cast<float>(int64_t{curexp} - lastmax) / static_cast<float>(int64_t{curmax} - lastmax);
}

void AccountUtil::Describe(Type<AccountUtil>& type) {
  using A = AccountUtil;
  type.Single().OFFER(A, InitAccount).OFFER(A, GetTotalExpByLevel).OFFER(A, GetSliderValue);
  type.FIELD(A, LoginID).FIELD(A, LoginToken).FIELD(A, webToken).FIELD(A, merchantCode).FIELD(A, qrcodeUrl);
  type.FIELD(A, ownProperty).FIELD(A, FaceBookName).FIELD(A, PhoneNum);
  PROPERTY(UserID), PROPERTY(ServerToken), PROPERTY(CacheUserId), PROPERTY(Avatar), PROPERTY(NickName);
  PROPERTY(PlayerChips), PROPERTY(PlayerDiamonds), PROPERTY(PlayerLottery);
  PROPERTY(LoginType), PROPERTY(LoginAccount), PROPERTY(LoginPassword), PROPERTY(ReadAccountPasw);
  PROPERTY(FaceBookID), PROPERTY(WeChatID), PROPERTY(DeviceID), PROPERTY(DeviceToken),
      PROPERTY(UniqueIdentifier);
  PROPERTY(RegisterID), PROPERTY(RegisterPassword), PROPERTY(RegisterPhone), PROPERTY(RegisterWechatNum);
  PROPERTY(RegisterInvitel), PROPERTY(RegisterIndentify), PROPERTY(PhoneLoginCode);

  // The login connection keeps these two.
  type.Computed(
      "haveSendBind", [](A&) { return connections().haveSendBind; },
      [](A&, bool sent) { connections().haveSendBind = sent; });
  type.Computed(
      "bindResData", [](A&) { return connections().bindResData; },
      [](A&, MessagePtr reply) { connections().bindResData = std::move(reply); });
}

// Nothing is cached here, so each read asks the store. WeChat_code does not come this way: it uses
// an AccountUtil slot past kFirstUnstored.
std::string ThirdPartyToken::Get(const char* key) { return sealed().GetString(key); }
void ThirdPartyToken::Set(const char* key, Text token) { sealed().SetString(key, token); }

void ThirdPartyToken::Describe(Type<ThirdPartyToken>& type) {
  type.Single();
  PROPERTY(WeChat_code), PROPERTY(WeChat_accessToken), PROPERTY(WeChat_refreshToken);
  PROPERTY(Facebook_Token), PROPERTY(Line_Token);
}

}  // namespace hall
