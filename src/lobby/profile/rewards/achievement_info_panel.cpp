/*
 * Shows the achievements as a scrolling list of badges and one badge's detail in a pop-up. The
 * panel binds the list to AchievementDataMgr, and each cell draws its record, grey until reached.
 * A tap posts the record as a notification, and ShowAchievementPopWindow takes such a record and
 * shows either the progress or the title buttons. Those buttons send a change request for the id
 * shown last.
 */
#include "lobby/profile/rewards/achievement_info_panel.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/language.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/base/text.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/achievement_data_mgr.h"
#include "lobby/data/hall_data.h"
#include "lobby/profile/pictures.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/task.pb.h"
#include "resources/tables/player_rows.pb.h"
#include "ui/lists/scroll_wrapper.h"

namespace hall {
namespace {

// The theme that counts chips. Its targets above the threshold are given in thousandths.
constexpr int kFirstChipTier = 34;
constexpr int kLastChipTier = 36;
constexpr int64_t kThousandthsAbove = 100'000;

bool CountsChips(int id) { return id >= kFirstChipTier && id <= kLastChipTier; }

// The comparison is strict: for id 34, a target of 100000 is used as it stands, while 250000 is
// divided by ChipsScale.
bool InThousandths(const rows::Achievement& row) {
  return CountsChips(row.iid()) && row.iparam1() > kThousandthsAbove;
}

// A target in thousandths is shown in chips, and so is the progress towards it.
int64_t InShownUnits(const rows::Achievement& row, int64_t amount) {
  // The row's target decides for both figures, so progress and target stay in the same unit. The
  // division is whole and drops any remainder.
  return InThousandths(row) ? amount / GlobalVariable::ChipsScale : amount;
}

void AskForTitle(int achievementId) {
  pb::ChangeAchievementReq request;
  request.set_iuserid(globals().current_playersID);
  request.set_iachievementid(achievementId);
  facade().SendNotification(AchievementNoti::MSGID_CHANGEACHIEVEMENT_REQ, request);
}

}  // namespace

void AchievementItem::Describe(Type<AchievementItem>& type) {
  using I = AchievementItem;
  type.FIELD(I, body).FIELD(I, achievementName).FIELD(I, texture).METHOD(I, SetItemInfo);
  type.Computed("itemData", [](I& item) { return item.itemData; });
}

std::string AchievementWords(const std::string& words) {
  if (words.size() < 2 || words[0] != '#') return words;
  int id = 0;
  const char* const end = words.data() + words.size();
  const auto [stop, fault] = std::from_chars(words.data() + 1, end, id);
  // The number must fill the rest of the words. "#12 wins", a lone "#" or a number too large for
  // an int comes back unchanged, as does an id the language lacks.
  if (fault != std::errc() || stop != end) return words;
  const auto found = language().texts.find(id);
  return found == language().texts.end() ? words : found->second;
}

void AchievementItem::OnCreate() {
  OnTap(*this, body, [this] { OpenDetail(); });
}

void AchievementItem::SetItemInfo(std::shared_ptr<pb::AchievementItem> record) {
  // A null record is stored too, so that a tap on the cell then opens nothing.
  itemData = std::move(record);
  if (!itemData) return;
  const auto* row = AchievementDataMgr::getInstance().GetCurAchievementInfo(itemData->iachievementid());
  if (!row) return;
  achievementName->SetText(AchievementWords(row->szname()));
  // The body also takes the tap, so a badge without a picture is hidden together with its way to
  // the detail.
  body->SetActive(!row->szpath().empty());
  if (row->szpath().empty()) return;
  ShowPicture(*texture, kLobbyBundle, row->szpath());
  // Set for reached and unreached badges alike, because the cell may have shown another record
  // before.
  texture->SetGrey(!AchievementDataMgr::IsReached(*itemData));
}

void AchievementItem::OpenDetail() const {
  // The detail opens only when the profile's player is the account's own user.
  if (itemData && globals().current_playersID == AccountUtil::UserID())
    facade().SendNotification(AchievementNoti::MSGID_ACHIEVEMENT_POPWINDOW, itemData);
}

void AchievementInfoPanel::Describe(Type<AchievementInfoPanel>& type) {
  using P = AchievementInfoPanel;
  type.FIELD(P, scrollWrapper).FIELD(P, popWindow).FIELD(P, btnClose).FIELD(P, btnRemoveTitle);
  type.FIELD(P, btnUseTitle).FIELD(P, buttonGroup).FIELD(P, sliderObj).FIELD(P, titleTexture);
  type.FIELD(P, slider).FIELD(P, title).FIELD(P, desc).FIELD(P, sliderLabel);
  type.METHOD(P, UpdateAchievementInfo).METHOD(P, ShowAchievementPopWindow);
  type.METHOD(P, HideAchievementPopWindow).METHOD(P, UseTitle).METHOD(P, RemoveTitle);
  type.Method("CloseWindow", &P::HideAchievementPopWindow);
}

void AchievementInfoPanel::OnCreate() {
  OnTap(*this, btnClose, [this] { HideAchievementPopWindow(); });
  OnTap(*this, btnUseTitle, [this] { UseTitle(); });
  OnTap(*this, btnRemoveTitle, [this] { RemoveTitle(); });
  HideAchievementPopWindow();
}

void AchievementInfoPanel::UpdateAchievementInfo() {
  const int count = AchievementDataMgr::getInstance().GetAchievementCount();
  // exchange returns the old flag, so the first call binds the list and later calls only refresh
  // it with the new count.
  if (std::exchange(isBind, true)) {
    scrollWrapper->RefreshCurrent(count);
  } else {
    scrollWrapper->BindDataSource({}, count, {*this, &AchievementInfoPanel::UpdateItemByIndex});
  }
}

void AchievementInfoPanel::UpdateItemByIndex(Object& item, int index) {
  const auto& store = AchievementDataMgr::getInstance();
  const std::vector<int>& ids = store.GetShowIndexList();
  // The count and the ids come from two different calls, so the index is tested against the list;
  // a cell beyond its end is left as it was.
  if (index < std::ssize(ids)) item.Get<AchievementItem>().SetItemInfo(store.GetCurAchievement(ids[index]));
}

void AchievementInfoPanel::ShowAchievementPopWindow(const pb::AchievementItem& record) {
  const auto* row = AchievementDataMgr::getInstance().GetCurAchievementInfo(record.iachievementid());
  if (!row) return;
  // Set before the texts are made, since the goal and ShowProgress both use it to tell chip counts
  // from plain ones. UseTitle sends it later.
  shownId_ = record.iachievementid();
  const int64_t target = InShownUnits(*row, row->iparam1());
  ShowPicture(*titleTexture, kLobbyBundle, row->szpath());
  title->SetText(AchievementWords(row->szname()));
  // Chip targets are multiplied by ChipsScale for the chip formatter; other targets are written as
  // plain digits.
  const std::string goal = CountsChips(shownId_)
                               ? BaccaratUtil::FormatNumsWithComma(target * GlobalVariable::ChipsScale)
                               : std::to_string(target);
  // The placeholder may stand in the language's text, so the words are looked up before the goal
  // is put in.
  desc->SetText(Replaced(AchievementWords(row->szdesc()), "{0}", goal));

  // Buttons and progress bar exclude each other: a reached achievement on the player's own profile
  // offers the buttons, and any other case shows the progress.
  const bool wearable =
      AchievementDataMgr::IsReached(record) && HallData::Player().iuserid() == globals().current_playersID;
  if (!wearable) ShowProgress(InShownUnits(*row, record.stcurvalue().ilongvalue()), target);
  buttonGroup->SetActive(wearable);
  sliderObj->SetActive(!wearable);
  popWindow->SetActive(true);
}

void AchievementInfoPanel::ShowProgress(int64_t value, int64_t target) {
  // Progress beyond the target is cut to it, so 120 of 100 reads "100/100".
  value = std::min(value, target);
  const auto figure = [&](int64_t number) {
    // Zero skips the chip formatter and reads "0".
    return CountsChips(shownId_) && number != 0
               ? BaccaratUtil::FormatNumsWithComma(number * GlobalVariable::ChipsScale)
               : std::to_string(number);
  };
  sliderLabel->SetText(figure(value) + "/" + figure(target));
  // 30 of 120 gives 0.25. A target of zero or less gives an empty bar and avoids the division, and
  // the clamp below catches a negative value.
  const double share = target > 0 ? static_cast<double>(value) / static_cast<double>(target) : 0;
  slider->SetValue(static_cast<float>(std::clamp(share, 0.0, 1.0)));
}

void AchievementInfoPanel::HideAchievementPopWindow() { popWindow->SetActive(false); }

void AchievementInfoPanel::UseTitle() const { AskForTitle(shownId_); }

// Taking the title off is the same request with id 0.
void AchievementInfoPanel::RemoveTitle() const { AskForTitle(0); }

}  // namespace hall
