/*
 * Switches between the pages of a help pop-up and fills the list of the page that is shown.
 * `OnCreate` takes the records once from the derived game, and a tap, the parameter of `Show` or a
 * script's write to `mCurTog` all lead to `ShowPage`. Buttons, marks, pages and records are
 * matched by index alone, so their orders must agree.
 */
#include "games/fishing/common/window/help_window.h"

#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "games/fishing/common/room/fishing_game.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"

#include "core/base/app_facade.h"
#include "core/base/noti_const.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"

namespace hall {

void FishingHelpWindow::OnCreate() {
  records_ = InitScrollData();
  // Each handler copies its own number before the counter moves on, so the third button opens page
  // 2.
  for (int page = 0; const Ref<Object>& button : buttons_)
    OnTap(*this, button, [this, page = page++] { ShowPage(page); });
}

namespace {

constexpr char kMoreHint[] = "More";

// Whether the list has more lines than its view holds.
bool HoldsMoreThanShows(const LoopScrollView& list) {
  const auto* cell = list.itemPrefab ? list.itemPrefab->GetComponent<Widget>() : nullptr;
  if (!cell || !list.scrollView || list.datasList.empty()) return false;
  const int columns = std::max(list.columns, 1);
  // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 lines.
  const int lines = (static_cast<int>(list.datasList.size()) + columns - 1) / columns;
  const float step = cell->size().y + static_cast<float>(list.gapDisy);
  const float view = list.scrollView->panel().clipSize.y;
  // The last line needs no gap after it, so one gap is added to the view: with cells of 90 and
  // gaps of 10, a view of 390 holds 400 / 100 = 4 lines. A step of 0 or less counts as everything
  // fitting.
  const int fits = step > 0 ? static_cast<int>((view + static_cast<float>(list.gapDisy)) / step) : lines;
  return lines > fits;
}

}  // namespace

void FishingHelpWindow::OnUpdate() {
  BaseWindow::OnUpdate();
  for (const Ref<Object>& page : pages_) {
    Object* hint = page ? page->FindDescendant(kMoreHint) : nullptr;
    const auto* list = hint ? page->GetComponentInChildren<LoopScrollView>() : nullptr;
    // Set anew at each update, so the hint follows any change of the list's items or of the view's
    // size.
    if (list) hint->SetActive(HoldsMoreThanShows(*list));
  }
}

void FishingHelpWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // Anything but a number opens the first page. If that page is still the current one from last
  // time, it is left as it is and its list is not filled again.
  ShowPage(openParam.IsNumber() ? openParam.As<int>() : 0);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT);
}

void FishingHelpWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
}

void FishingHelpWindow::ShowPage(int page) {
  // `curTog_` starts at -1, so the first call for page 0 passes. Until `OnCreate` has filled
  // `records_`, no page is in range.
  if (page == curTog_ || page < 0 || page >= std::ssize(records_)) return;
  curTog_ = page;
  const auto shown = static_cast<size_t>(page);
  for (size_t i = 0; i < pages_.size(); ++i) {
    // `at` throws when there are fewer marks than pages, and below when there are fewer pages than
    // records.
    marks_.at(i)->SetActive(i == shown);
    pages_[i]->SetActive(i == shown);
  }
  const auto fill = [](LoopItemObject& item, LoopItemData& data) { item.Get<HelpItem>().SetItemInfo(data); };
  if (auto* list = pages_.at(shown)->GetComponentInChildren<LoopScrollView>())
    list->Init(records_[shown], {*this, fill});
}

void FishingHelpWindow::Describe(Type<FishingHelpWindow>& type) {
  using Self = FishingHelpWindow;
  type.Base<BaseWindow>().Field("btn_Tog", &Self::buttons_).Field("signTog", &Self::marks_);
  type.Field("scrollviewList", &Self::pages_);
  type.Computed("mCurTog", [](const Self& self) { return self.curTog_; }, &Self::ShowPage);
}

void FishHelpItem::SetItemInfo(LoopItemData& data) {
  const rows::FishRow& fish = data.As<Data>().data;
  // Without a running game the icon stays as it was, but the multiple is still written.
  if (const FishingGame* game = FishingGame::Current())
    icon_->SetPicture(game->setup().LoadPicture(fish.sziconpath()));
  ChipFigure::ShowText(multiple_.get(), kMultipleText, {MultipleText(fish)});
}

void FishHelpItem::Describe(Type<FishHelpItem>& type) {
  type.Field("img_Icon", &FishHelpItem::icon_).Field("txt_Multip", &FishHelpItem::multiple_);
}

}  // namespace hall
