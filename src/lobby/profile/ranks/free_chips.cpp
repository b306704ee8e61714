/*
 * Handles the free chips offer in two places: a pop-up that slides in when the wait is over, and a
 * panel with a countdown. `SetFreeInfo` stores the wait, the amount and the time of the call in
 * the shared `FreeChipUtil`, which the pop-up checks every second. The panel keeps its own copy,
 * filled by `UpdateFreeChipsInfo`, and counts that down itself. Both send their claim through
 * `PublicProxy`.
 */
#include "lobby/profile/ranks/free_chips.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween_components.h"
#include "engine/input/pointer_listener.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/reward.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_utility.h"
#include "ui/windows/window_templates.h"

namespace hall {
namespace {

constexpr char kCheck[] = "ShowFreePopWindow";
constexpr char kCount[] = "UpdateCountDown";
constexpr int kAmountText = 2863;
constexpr int kNoneLeftText = 2124;
constexpr int kReadyText = 33025;
constexpr int kWaitText = 21000;
constexpr Vec3 kOutOfView{-500, 0, 0};

// Adds up the depths of the panel and of the panels above it in the tree. A panel of depth 5
// inside one of depth 20 counts as 25.
int DepthOf(const Panel& panel) {
  int depth = 0;
  for (const Object* object = &panel.object(); object; object = object->parent()) {
    if (const Panel* above = object->GetComponent<Panel>()) depth += above->depth();
  }
  return depth;
}

// The offer belongs to the main page: it lies over the page, but under the page's own dialogs (its topmost
// layers) and under every window shown over the page, before it or after it, so that their dimmers cover it.
void LieUnderDialogs(Object& offer) {
  const BaseWindow* page = UIManager::Ins().GetUI(WindowKey::kMainPage);
  if (!page) return;
  // The lowest int stands for "no panel found"; the offer then keeps its depth, and the `top - 1`
  // below cannot overflow.
  int top = std::numeric_limits<int>::min();
  for (const Panel* panel : UIUtility::GetPanelSorted(page->object(), true))
    top = std::max(top, DepthOf(*panel));
  if (top != std::numeric_limits<int>::min()) UIUtility::SetTargetPanel(offer, top - 1);
}

}  // namespace

FreeChipUtil& FreeChipUtil::Ins() { return The<FreeChipUtil>(); }

void FreeChipUtil::SetFreeInfo(int leftime, int chipcount) {
  FreeChipUtil& util = Ins();
  util.left_Time = leftime;
  util.chips_Count = chipcount;
  // The wait is measured from this moment, so `left_Time` stays as given and is never counted
  // down.
  util.startTime = Time::Real();
}

void FreeChipUtil::Describe(Type<FreeChipUtil>& type) {
  using U = FreeChipUtil;
  type.Static("Ins", [] { return &FreeChipUtil::Ins(); }).OFFER(U, SetFreeInfo);
  type.FIELD(U, left_Time).FIELD(U, chips_Count).FIELD(U, startTime);
  type.Static("ShowFreeChipWindow", [] {});
}

void FreeChipPopWindow::Describe(Type<FreeChipPopWindow>& type) {
  using W = FreeChipPopWindow;
  type.Base<BaseWindow>().FIELD(W, img).FIELD(W, chipsCount).FIELD(W, tp);
  type.METHOD(W, ShowFreePopWindow)
      .METHOD(W, WindowFadeIn)
      .METHOD(W, WindowFadeOut)
      .METHOD(W, OnGetButtonClick);
}

void FreeChipPopWindow::OnCreate() {
  ShowPicture(*img, kLobbyBundle, "gamehall/frame_online");
  OnTap(*this, img, [this] { OnGetButtonClick(); });
}

void FreeChipPopWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // Parks the offer outside the view until a check finds it ready. The cancel that follows keeps a
  // repeated `Show` from leaving two checks running.
  WindowFadeOut();
  CancelCalls(kCheck);
  CallEvery(kCheck, 1, 1, [this] { ShowFreePopWindow(); });
}

void FreeChipPopWindow::ShowFreePopWindow() {
  const FreeChipUtil& state = FreeChipUtil::Ins();
  // With no chips to give, the check goes on running, so a later `SetFreeInfo` can still bring the
  // offer in.
  if (state.chips_Count < 1) return;
  // Compares the time passed with the wait: with `left_Time` at 30, the offer appears at the first
  // check after more than 30 seconds.
  if (Time::Real() - state.startTime > static_cast<float>(state.left_Time)) {
    WindowFadeIn();
    // Without this, the next check would start the slide again every second.
    CancelCalls(kCheck);
  }
}

void FreeChipPopWindow::WindowFadeIn() {
  object().SetActive(true);
  LieUnderDialogs(object());
  // In the same units as the panel.
  chipsCount->SetText(BaccaratUtil::FormatNumsWithComma(FreeChipUtil::Ins().chips_Count));
  tp->from = {-158, 0, 0};
  tp->to = {112, 0, 0};
  // Rewound first, so that a repeated slide starts from -158 and not from where the last one
  // ended.
  tp->ResetToBeginning();
  tp->PlayForward();
}

// Moves the tween's object and leaves it active; -500 lies further left than the slide's start.
void FreeChipPopWindow::WindowFadeOut() { tp->object().SetLocalPosition(kOutOfView); }

void FreeChipPopWindow::OnGetButtonClick() { PublicProxy::Ins().GetFreeChipsReq(); }

void FreeChipPopWindow::Hide(bool isDestroy, const Action& callBack) {
  // Stopped before hiding, as a later check would make the object active again.
  CancelCalls(kCheck);
  BaseWindow::Hide(isDestroy, callBack);
}

void FreeChipsShow::Describe(Type<FreeChipsShow>& type) {
  using P = FreeChipsShow;
  type.FIELD(P, spriteList).FIELD(P, btnFreeChips).FIELD(P, freeCountDown).FIELD(P, freeChipsCount);
  type.FIELD(P, awardOver)
      .FIELD(P, freelefttime)
      .FIELD(P, freechips)
      .FIELD(P, haveGetTimes)
      .FIELD(P, timeformat);
  type.METHOD(P, UpdateFreeChipsInfo)
      .METHOD(P, setShow)
      .METHOD(P, UpdateCountDown)
      .METHOD(P, FreeChipsHandle);
  type.METHOD(P, dispose);
}

void FreeChipsShow::OnCreate() {
  OnTap(*this, btnFreeChips, [this] { FreeChipsHandle(); });
}

void FreeChipsShow::UpdateFreeChipsInfo(const pb::FreeChipsInfoRes& res) {
  freechips = res.ichipscount();
  freeChipsCount->SetText(LanUtil::getValue(kAmountText, BaccaratUtil::FormatRealNums(freechips)));
  freelefttime = res.ilefttime();
  haveGetTimes = res.ihavegettimes();
  setShow(haveGetTimes);
  // Comes before the early return, so an old countdown stops also when the new data has no chips
  // left.
  CancelCalls(kCount);
  if (freechips < 1) {
    freeChipsCount->SetText("");
    freeCountDown->object().SetActive(false);
    awardOver->SetText(LanUtil::getValue(kNoneLeftText));
    return;
  }
  awardOver->SetText("");
  freeCountDown->object().SetActive(true);
  CallEvery(kCount, 0, 1, [this] { UpdateCountDown(); });
}

// Marks the first `haveGet` points as taken: 2 gives the first two the "_2" sprite and the others
// "_1". A number beyond the list marks them all.
void FreeChipsShow::setShow(int haveGet) {
  for (int i = 0; i < std::ssize(spriteList); ++i) {
    spriteList[i]->SetSpriteName(i < haveGet ? "but_freechipspoint_2" : "but_freechipspoint_1");
  }
}

void FreeChipsShow::UpdateCountDown() {
  // At zero the text changes to ready, the ticking ends and the button gets its other sprite.
  // `freelefttime` stays below 1, which is what lets `FreeChipsHandle` send the claim.
  if (freelefttime < 1) {
    freeCountDown->SetText(LanUtil::getValue(kReadyText));
    CancelCalls(kCount);
    btnFreeChips->SetSpriteName("but_freechips_o");
    return;
  }
  btnFreeChips->SetSpriteName("but_freechips_l");
  const int t = freelefttime;
  // 3725 seconds give "01:02:05". The text is kept in a field because a tap during the wait shows
  // it again in the toast.
  timeformat = fmt::format("{:02}:{:02}:{:02}", t / 3600, t % 3600 / 60, t % 60);
  freeCountDown->SetText(timeformat);
  // Lowered after the text is made, so the first tick shows the full wait. Each call takes off one
  // second, so it must run once a second and from one timer only.
  --freelefttime;
}

void FreeChipsShow::FreeChipsHandle() {
  // A tap does nothing when no chips are left, claims them when the wait is over, and otherwise
  // tells the amount and the time still to go.
  if (freechips < 1) return;
  if (freelefttime < 1) return PublicProxy::Ins().GetFreeChipsReq();
  ShowToast(LanUtil::getValue(kWaitText, BaccaratUtil::FormatRealNums(freechips), timeformat));
}

void FreeChipsShow::dispose() {
  CancelCalls();
  StopAllRoutines();
}

}  // namespace hall
