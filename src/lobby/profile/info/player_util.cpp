/*
 * Turns plain profile values into what the interface shows: sprite names, localised game types,
 * coloured names and masked secrets. The functions keep no state, and only `RefusesGuest` acts on
 * the screen, by raising an alert.
 */
#include "lobby/profile/info/player_util.h"

#include "core/base/offer.h"
#include "core/base/string_util.h"
#include "engine/base/text.h"
#include "engine/text/markup.h"
#include "lobby/data/account_util.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kMale = 1;
constexpr int kGuestRefusedText = 2036;
constexpr int kSlotsText = 2111;
constexpr int kTablesText = 2110;
constexpr int kOtherGamesText = 2710;

}  // namespace

// Any value but 1, so also 0 or an unknown one, gives "girl"; the background below follows the
// same rule.
std::string PlayerUtil::GetGenderSprite(int gender) { return gender == kMale ? "boy" : "girl"; }

std::string PlayerUtil::GetGenderBgSprite(int gender) {
  return gender == kMale ? "public_frame_under05" : "public_frame_under04";
}

std::string PlayerUtil::GetGameType(int gameType) {
  if (gameType == 2) return LanUtil::getValue(kSlotsText);
  if (gameType == 1) return LanUtil::getValue(kTablesText);
  return LanUtil::getValue(kOtherGamesText);
}

std::string PlayerUtil::GetUserName(int vipLevel, const std::string& userName) {
  // Level 0 and negative levels leave the name plain. At level 3, "Ann" becomes "[ff0000]Ann[-]".
  return vipLevel < 1 ? userName : "[ff0000]" + userName + "[-]";
}

void PlayerUtil::Describe(Type<PlayerUtil>& type) {
  using U = PlayerUtil;
  type.OFFER(U, GetGenderSprite).OFFER(U, GetGenderBgSprite).OFFER(U, GetGameType).OFFER(U, GetUserName);
}

// Call it before the guarded action and stop when it returns true; each refused call shows the
// alert again.
bool RefusesGuest() {
  if (AccountUtil::LoginType() != ELoginType::guest) return false;
  UIManager::Ins().ShowAlert(LanUtil::getValue(kGuestRefusedText));
  return true;
}

std::string Underlined(const std::string& value) { return "[u]" + EscapeMarkup(value) + "[/u]"; }

std::string MaskedSecret(const std::string& secret) {
  if (StringUtil::isNullOrEmpty(secret)) return {};
  // Cut by characters, not bytes, so that a multi-byte first or last one stays whole. "secret"
  // shows as s****t and a single "a" as a****a, so the length stays hidden.
  const std::u32string characters = DecodeUtf8(secret);
  return Underlined(EncodeUtf8(characters.substr(0, 1)) + "****" +
                    EncodeUtf8(characters.substr(characters.size() - 1)));
}

}  // namespace hall
