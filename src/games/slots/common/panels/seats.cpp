/*
 * Draws one player's seat at a slot table: portrait, name, chips, the rising win amount and the
 * badges of special wins. SetUserShortInfo fills the seat from a player's record, and
 * ClearPlayerInfo returns it to the empty look, where the id is 0 and a tap opens nothing.
 * ShowResult takes a spin reply, starts the fly text and queues the badges, which ShowBadge plays
 * one after another on a timer. A run number, raised by each new result and each clearing, makes
 * the timers of an older queue give up when they fire.
 */
#include "games/slots/common/panels/seats.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/common/game_table.h"
#include "games/slots/common/machine_setup.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_data_mgr.h"
#include "protocol/games/slots.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"
#include "ui/language/localised.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kSlots[] = "slotsres";
constexpr char kLobby[] = "gamelobbyres";
constexpr char kPublic[] = "publicres";
constexpr Color kOwnName = Color::Bytes(87, 185, 209);

// An empty path clears the sprite, while a picture that can't be found leaves the one already
// there.
void Show(Sprite* sprite, const std::string& bundle, const std::string& path) {
  if (!sprite) return;
  if (path.empty()) return sprite->SetPicture(nullptr);
  if (auto picture = SyncLoadManager::Ins().FindImage(bundle, path)) sprite->SetPicture(picture);
}

std::string VipFrame(int vip) { return "vip/ico_vip" + std::to_string(vip) + "_face"; }

}  // namespace

// The fly text

void SlotoFlytext::OnCreate() {
  resBundleName = GameTable::RoomBundle();
  Show(bg, resBundleName, "image/slots/frame_duoren_zhidi.png");
  object().SetActive(false);
}

// Undoes the last flight. ShowFlyText moves the text to a fixed height and not by a distance, so
// without this reset a second win would start at the top and not rise.
void SlotoFlytext::ResetFlyText() {
  object().SetLocalPosition({0, 0, 0});
  if (Drawable* face = object().GetComponent<Drawable>()) face->SetAlpha(1);
  if (bg) bg->SetAlpha(1);
}

void SlotoFlytext::ShowFlyText(int64_t value) {
  ChipFigure::ShowCompact(chipsvalue, value, "+");
  object().SetActive(true);
  Tween::LocalMoveY(*this, object(), kRise, kSeconds).Ease(Ease::OutQuad);
  // The wait lasts as long as the rise, so the text disappears as it reaches the top.
  Tween::Sequence(*this).AppendInterval(kSeconds).AppendCallback([this] { object().SetActive(false); });
}

void SlotoFlytext::Describe(Type<SlotoFlytext>& type) {
  type.FIELD(SlotoFlytext, bg).FIELD(SlotoFlytext, chipsvalue);
}

// The seat

bool& SlotsPlayer::SeatsLocked() {
  static bool locked = false;
  return locked;
}

void SlotsPlayer::OnCreate() {
  if (userTitle) userTitle->SetActive(false);
  OnTap(*this, &object(), [this] { OpenInfo(); });
  // A record may have been set before this runs, and clearing would then wipe a seat already
  // filled.
  if (!playerDada_) ClearPlayerInfo();
}

int SlotsPlayer::userID() const { return playerDada_ ? playerDada_->iplayerid() : 0; }

const pb::Slots_PlayerData& SlotsPlayer::PlayerData() {
  if (!playerDada_) playerDada_ = std::make_shared<pb::Slots_PlayerData>();
  return *playerDada_;
}

void SlotsPlayer::OpenInfo() {
  if (userID() < 1 || SeatsLocked()) return;
  // Show is given only the window's name, so the player's id travels through the globals and has
  // to be there first.
  globals().current_playersID = userID();
  UIManager::Ins().Show("PlayerInfo");
}

void SlotsPlayer::SetUserShortInfo(const pb::Slots_PlayerData& data) {
  // The seat keeps its own copy, so the caller's message need not outlive this call.
  playerDada_ = std::make_shared<pb::Slots_PlayerData>(data);
  UpdateBaseInfo(data.szuserhead(), data.sznickname(), data.iachievementid(), data.ivip());
  Show(headFrame, kLobby, VipFrame(data.ivip()));
  const bool own = data.iplayerid() == AccountUtil::UserID();
  if (userName) userName->SetColor(own ? kOwnName : Color::White());
  if (headFX) headFX->SetActive(own);
  if (own) Log::Info("SetUserShortInfo,data.chips:{}", data.stchips().ilongvalue());
  if (chipShow) chipShow->SetActive(true);
  Log::Info("SetUserShortInfo:{}", data.stchips().ilongvalue());
  // Has to come after UpdateBaseInfo, which writes the local account's chips into the same label
  // whoever sits here.
  UpdateChipsCount(data.stchips().ilongvalue());
}

void SlotsPlayer::UpdateBaseInfo(const std::string& head, const std::string& nickname, int achievementId,
                                 int viplevel) {
  // Another player's words are shown as they are written, never as markup.
  if (userName) userName->SetLiteral(nickname);
  if (headImage) {
    headImage->SetAlpha(1);
    // Through the avatar cache only: a built-in avatar's id or a web address, never a file of its own.
    AvatarView::Of(headImage).Show(head);
  }
  Show(headFrame, kLobby, VipFrame(viplevel));
  if (achievementId > 0) {
    const std::string path = FriendDataMgr::GetAchievementTexturePath(achievementId);
    Log::Error("不确定的路径：{}", path);
    Show(achievement, kLobby, path);
  }
  UpdateChipsCount(AccountUtil::PlayerChips());
}

void SlotsPlayer::UpdateChipsCount(int64_t chips) { ChipFigure::ShowCompact(chipsCountLabel, chips); }

void SlotsPlayer::ClearPlayerInfo() {
  playerDada_ = std::make_shared<pb::Slots_PlayerData>();
  if (userName) userName->SetText("");
  if (headImage) {
    AvatarView::Of(headImage).Clear();
    headImage->SetPicture(nullptr);
    headImage->SetAlpha(1);
  }
  const MachineSetup& setup = MachineSetup::Current();
  // On SLOTO_JS the empty path makes Show take the background away; other machines get their row's
  // seat frame.
  Show(bg, kSlots, setup.Is("SLOTO_JS") ? "" : setup.seatFrame);
  Show(headFrame, kPublic, "frame_head_add");
  if (achievement) achievement->SetPicture(nullptr);
  if (chipShow) chipShow->SetActive(false);
  Show(chipsbg, kPublic, "ico_vipface_mask");
  // Stops the queue of a player who has left: a pending badge timer finds another run number and
  // does nothing.
  ++badgeRun_;
  if (badge) badge->SetActive(false);
}

void SlotsPlayer::ShowFlyText(int64_t chips) {
  if (chips <= 0 || !flytext) return;
  flytext->ResetFlyText();
  flytext->ShowFlyText(chips);
}

// For the own seat the chips come from the account, for any other seat from the reply.
void SlotsPlayer::ShowResult(const pb::SlotoSpinRes& res) {
  ShowFlyText(res.stcurrentwin().ilongvalue());
  UpdateChipsCount(res.iplayerid() == AccountUtil::UserID() ? AccountUtil::PlayerChips()
                                                            : res.stplayermoney().ilongvalue());
  winTypeList.clear();
  ++badgeRun_;
  // The order of these checks is the order of showing. A reply with a jackpot, 10 free spins and a
  // big win queues Jackpot, Freespin, Bigwin. The value of Freespin is a count of spins; the
  // others hold chips.
  if (res.stcurrentjackpot().ilongvalue() > 0)
    winTypeList.push_back({"Jackpot", res.stcurrentjackpot().ilongvalue()});
  if (res.icurrentfreespin() > 0) winTypeList.push_back({"Freespin", res.icurrentfreespin()});
  if (res.icurrentmegawin() > 0) winTypeList.push_back({"Megawin", res.stcurrentwin().ilongvalue()});
  if (res.icurrentbigwin() > 0) winTypeList.push_back({"Bigwin", res.stcurrentwin().ilongvalue()});
  ShowBadge();
}

// Shows the front of the queue, then calls itself from the timer until the queue is empty.
void SlotsPlayer::ShowBadge() {
  if (winTypeList.empty()) return;
  const winResult& first = winTypeList.front();
  const bool spins = first.wintype == "Freespin";
  const char* picture = first.wintype == "Jackpot"   ? "image/slots/ico_duoren_jackpot.png"
                        : first.wintype == "Megawin" ? "image/slots/ico_duoren_megawin.png"
                        : first.wintype == "Bigwin"  ? "image/slots/ico_duoren_bigwin.png"
                                                     : "image/slots/ico_duoren_freespin.png";
  Show(winTypeTex, kSlots, picture);
  if (winValue) {
    // The two labels exclude each other: free spins show their plain count in one, chip wins show
    // in the other, divided by the chip scale in whole numbers, so a remainder is dropped.
    winValue->object().SetActive(!spins);
    if (!spins)
      ChipFigure::ShowGrouped(winValue, first.winvalue / static_cast<int64_t>(GlobalVariable::ChipsScale));
  }
  if (freeTimes) {
    freeTimes->object().SetActive(spins);
    if (spins) ChipFigure::ShowGrouped(freeTimes, first.winvalue);
  }
  if (!badge) return;
  badge->SetActive(true);
  Tween::KillTarget(badge);  // the fading of an earlier result's last badge
  // An earlier fade may have left the badge transparent, so it is made opaque again before it pops
  // up.
  if (Widget* face = badge->GetComponent<Widget>()) face->SetAlpha(1);
  badge->SetLocalPosition({0, 0, 0});
  badge->SetUniformScale(0.6f);
  Tween::Scale(*this, badge, 1, 0.3f).Ease(Ease::OutBack);
  // Captured by value, so the callbacks can compare the run they belong to with the current one.
  // Moving on to the next badge leaves the number alone, which keeps the whole queue of one result
  // in the same run.
  const int run = badgeRun_;
  Tween::Sequence(*this).AppendInterval(kBadgeSeconds).AppendCallback([this, run] {
    if (run != badgeRun_ || winTypeList.empty()) return;
    // The badge just shown leaves the queue first, because ShowBadge always takes the front one.
    winTypeList.erase(winTypeList.begin());
    if (!winTypeList.empty()) return ShowBadge();
    // The last badge fades away rather than stay by the seat until the player's next result.
    Tween::Fade(*this, badge, 0, kBadgeFade).OnComplete([this, run] {
      if (run == badgeRun_ && badge) badge->SetActive(false);
    });
  });
}

void SlotsPlayer::Describe(Type<SlotsPlayer>& type) {
  using Self = SlotsPlayer;
  type.FIELD(Self, bg)
      .FIELD(Self, achievement)
      .FIELD(Self, headImage)
      .FIELD(Self, headFrame)
      .FIELD(Self, chipsbg);
  type.FIELD(Self, winTypeTex).FIELD(Self, userName).FIELD(Self, chipsCountLabel).FIELD(Self, winValue);
  type.FIELD(Self, freeTimes)
      .FIELD(Self, userTitle)
      .FIELD(Self, chipShow)
      .FIELD(Self, badge)
      .FIELD(Self, headFX);
  type.FIELD(Self, flytext).Method("userID", &Self::userID);
}

}  // namespace hall
