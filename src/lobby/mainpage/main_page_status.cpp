// What the main page shows of the player and of the hall: the header, relief and free chips, red points,
// chat.
#include <algorithm>
#include <utility>

#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/red_point_util.h"
#include "lobby/mainpage/game_choice.h"
#include "lobby/mainpage/main_page_proxy.h"
#include "lobby/mainpage/main_page_window.h"
#include "lobby/mainpage/ranking_button.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/social/players_text.h"
#include "protocol/lobby/chat.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/rank.pb.h"
#include "protocol/lobby/reward.pb.h"
#include "protocol/lobby/seven_day.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"
#include "ui/labels/number_change.h"
#include "ui/labels/rich_text_util.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

// 1999 chips are few enough for relief, 2000 are not.
constexpr int64_t kReliefBelowChips = 2000;
constexpr int kReliefsADay = 3;
constexpr int kReliefText = 2228;

constexpr char kFreeChipsCall[] = "UpdateFreeChipsCountDown";
constexpr size_t kChatLines = 3;
constexpr int kSentFaceText = 903007;
// Next to nothing, yet enough to take taps.
constexpr float kHiddenChatAlpha = 1.0f / 255;

// A face is a picture in the chat window; the one-line preview names it instead of showing its tag.
std::string ChatPreview(const pb::SQChatWorld& said) {
  if (FaceOf(said.szcontent())) return LanUtil::getValue(kSentFaceText, said.szplayername());
  return fmt::format("{}:{}", said.szplayername(), said.szcontent());
}

}  // namespace

void MainPageWindow::UpdateShowInfo(const pb::CGameUserLobbyData& userdata) {
  // Data of any other player is ignored; without this check it would overwrite the signed-in
  // player's name and level.
  if (userdata.iuserid() != AccountUtil::UserID()) return;
  AccountUtil::SetNickName(userdata.szusername());
  HallData::Ins().PlayerLevel = userdata.iusergrade();
  idLabel_->SetText(fmt::format("ID. {}", userdata.iuserid()));
  // The avatar comes from HallData here, while UpdateUserShortData takes it from its message.
  ShowPlayer(userdata.szusername(), userdata.stuserchips().ilongvalue(), HallData::Player().szuserhead());
  UpdateMainMenuServer();

  // The very first page has no proxy yet; the lobby data that it asks for brings it here again.
  MainPageProxy* proxy = MainPageProxy::instances();
  if (!proxy) return;
  // Must stay behind the null check above, because CheckReliefChip uses the proxy without testing
  // it.
  CheckReliefChip();
  proxy->SendActiveReq();
}

// The lighter refresh: it redraws name, chips, avatar and badge, but leaves the stored nickname,
// the level and the grid of games alone.
void MainPageWindow::UpdateUserShortData(const pb::CGameShortDataRes& shortdata) {
  if (shortdata.iuserid() != AccountUtil::UserID()) return;
  ShowPlayer(shortdata.szusername(), shortdata.stuserchips().ilongvalue(), shortdata.szuserhead());
}

void MainPageWindow::ShowPlayer(const std::string& name, int64_t chips, const std::string& head) {
  nameLabel_->SetLiteral(name);
  chipTitle_->SetSpriteName(RichTextUtil::GetChipTitle(chips));
  chipsCounter_->SetValue(chips, UINumberChange::kGrouped);
  AvatarView::Of(head_).Show(head);
  // The level is read from HallData, not passed in: level 3 looks for vip/ico_vip3_face. When no
  // such picture is found, the badge keeps the one it has.
  const std::string badge = fmt::format("vip/ico_vip{}_face", HallData::Player().iuserviplevel());
  if (const auto picture = SyncLoadManager::Ins().FindImage(kLobbyArtBundle, badge))
    vipBadge_->SetPicture(picture);
}

// Takes the name from AccountUtil, so whoever sends the notification must have stored the new name
// there first.
void MainPageWindow::RefreshName() { nameLabel_->SetLiteral(AccountUtil::NickName()); }

// Runs on every full update of the player's data, so the waiting request is part of the condition:
// a second update before the answer does not ask again. The proxy must be registered by now.
void MainPageWindow::CheckReliefChip() {
  const pb::CGameUserLobbyData& player = HallData::Player();
  const bool broke = player.stuserchips().ilongvalue() < kReliefBelowChips;
  if (broke && player.iisconsume() != 0 && player.ireliefchipcount() < kReliefsADay && !relief_.Waits()) {
    relief_.Sent();
    MainPageProxy::instances()->SendReliefChip();
  }
}

// One relief asked for is one answer counted: the same answer told again gives nothing more.
void MainPageWindow::ReliefChip(const pb::SAReliefChip& data) {
  // The answer is counted before its result is looked at, so after a refusal CheckReliefChip may
  // ask again.
  if (!relief_.Answered()) return;
  const auto player = HallData::Ins().UserBaseData;
  if (data.ret() != 0 || !player) return;
  // Counts this relief in the data that HallData holds: 0 becomes 1 and 2 becomes 3. The clamp
  // keeps a stored value outside the range from giving more than 3, so the number left, shown
  // below, cannot fall under 0.
  player->set_ireliefchipcount(std::clamp(player->ireliefchipcount(), 0, kReliefsADay - 1) + 1);
  // The chips are not added here; the new amount comes with the short data.
  PublicProxy::Ins().sendShortDataReq();
  reliefLabel_->SetText(LanUtil::getValue(kReliefText, kReliefsADay - player->ireliefchipcount()));
  reliefPanel_->SetActive(true);
}

void MainPageWindow::UpdateFreeChipsInfo(const pb::FreeChipsInfoRes& res) {
  // Stops the countdown of an earlier reply; otherwise two would run and the time would fall twice
  // as fast.
  CancelCalls(kFreeChipsCall);
  freelefttime_ = res.ilefttime();
  // The point shows when the free chips are due: at once for a left time of 0, after three ticks
  // for 3.
  eventsPoint_->SetActive(freelefttime_ < 1);
  if (freelefttime_ >= 1) CallEvery(kFreeChipsCall, 1, 1, [this] { UpdateFreeChipsCountDown(); });
}

void MainPageWindow::UpdateFreeChipsCountDown() {
  // The tick that brings the time to 0 ends the repeating call and shows the point, so the page
  // needs no further message from the server.
  if (--freelefttime_ >= 1) return;
  CancelCalls(kFreeChipsCall);
  eventsPoint_->SetActive(true);
}

// Takes no arguments and asks RedPointUtil for each state afresh, so it can follow any change, and
// Show calls it to catch up. The settings button has no state of its own and stays without a
// point.
void MainPageWindow::setTaskPoint() {
  settingPoint_->SetActive(false);
  friendPoint_->SetActive(RedPointUtil::IsHaveFriendPoint());
  mailPoint_->SetActive(RedPointUtil::IsHaveEmailPoint());
  taskPoint_->SetActive(RedPointUtil::IsHaveTaskPoint());
}

void MainPageWindow::RefreshChatWorld() {
  const std::vector<pb::SQChatWorld>& chat = HallData::Ins().chatWorldList;
  // The index of the oldest line to show: 10 messages start at 7. With 2 it is 0, and the third
  // line is left empty. Taking the smaller number first keeps the unsigned subtraction from
  // wrapping.
  size_t entry = chat.size() - std::min(chat.size(), kChatLines);
  for (const Ref<Label>& line : chatWorldTxts_) {
    const pb::SQChatWorld* said = entry < chat.size() ? &chat[entry++] : nullptr;
    line->SetLiteral(said ? ChatPreview(*said) : "");
  }
  // Only ever makes the chat box visible; fading it is left to CloseChatWorldTip, which does so
  // only while there is no chat.
  if (!chat.empty()) chatWorldSprite_->SetColor({1, 1, 1, 1});
}

void MainPageWindow::CloseChatWorldTip() {
  if (HallData::Ins().chatWorldList.empty()) chatWorldSprite_->SetColor({1, 1, 1, kHiddenChatAlpha});
}

// Copies the entries into a list of the button's own, so the message may go once the call is over.
void MainPageWindow::UpdateRankList(const pb::MinRankInfoRes& ranks) {
  ranking_->SetRankInfo({ranks.astrankinglist().begin(), ranks.astrankinglist().end()});
}

// The button follows the reply to the request that UpdateShowInfo sends with each full update.
void MainPageWindow::ShowSevenDay(const pb::SevenDayActiveSTC& state) {
  ButtonNamed("SevenDay").SetActive(state.iactive());
}

void MainPageWindow::RefreshPigBank() {
  // Called by name, so the piggy bank must keep a method called UpdatePigState. A page without a
  // piggy bank skips it.
  if (pigBank_) CallMethod(pigBank_, "UpdatePigState");
}

}  // namespace hall
