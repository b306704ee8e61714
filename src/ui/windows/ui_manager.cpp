/*
 * Opens, stacks, orders and closes windows, with at most one registered per key in `showWindows_`.
 * `Show` finds or clones the window, applies its show type, gives it depths, registers it, runs
 * its own `Show` and then moves the veil beneath it. `Hide` goes back the same way: out of the
 * register, hidden, off the stack of normal windows, and the veil returned to what lies on top.
 * Windows may open or close others while they are shown or hidden, so `frontChanges_` is compared
 * before and after to see whether the front has moved meanwhile.
 */
#include "ui/windows/ui_manager.h"

#include <algorithm>

#include "engine/base/type.h"
#include "ui/windows/base_window.h"
#include "ui/windows/opera_alert.h"
#include "ui/windows/pop_up_window.h"
#include "ui/windows/ui_parent.h"
#include "ui/windows/ui_utility.h"
#include "ui/windows/window_collider.h"
#include "ui/windows/window_templates.h"

namespace hall {
namespace {

constexpr int kGreatestDepth = 100'000;

// Normal windows are numbered from `normalPanelDepth` up to `popUpDepth`, where the range of the
// pop-ups begins.
int ClampNormal(int depth) { return std::clamp(depth, UIManager::normalPanelDepth, UIManager::popUpDepth); }
int ClampPopUp(int depth) { return std::clamp(depth, UIManager::popUpDepth, kGreatestDepth); }

// Null while no `UIParent` exists. Every type but `Normal` goes under the pop-up root.
Object* RootFor(UIType type) {
  const UIParent* roots = UIParent::Ins();
  if (!roots) return nullptr;
  return type == UIType::Normal ? roots->normalRoot : roots->popupRoot;
}

// Runs on every `Show`, so a window that was moved or scaled while open starts again at the middle
// in full size.
void Place(Object& object, Object* root) {
  if (object.parent() != root) object.SetParent(root);
  object.SetLocalPosition(Vec3(0));
  object.SetUniformScale(1);
}

BaseWindow* Create(const std::string& key) {
  Object* prototype = FindWindowTemplate(key);
  if (!prototype) return nullptr;
  // The root is chosen from the prototype's type, as the clone does not exist yet.
  Object& object = prototype->Clone(RootFor(prototype->Get<BaseWindow>().uitype));
  return &object.Get<BaseWindow>();
}

// A window's failure must not leave the manager half way through.
void ShowWindow(BaseWindow& window, const std::string& key, const Value& param, const Action& callBack) {
  Guarded(key, [&] { window.Show(key, param, callBack); });
}

void HideWindow(BaseWindow& window, bool isDestroy, const Action& callBack) {
  Guarded(window.object().name(), [&] { window.Hide(isDestroy, callBack); });
}

// A script's function lasts as long as the runtime, so the manager stands in as its owner.
Owned<void()> FromScript(UIManager& manager, const Action& action) { return {manager, action}; }

}  // namespace

UIManager& UIManager::Ins() { return The<UIManager>(); }

void UIManager::Show(std::string key, const Value& param, const Action& callBack) {
  if (!CanOpenWindow(key)) return Log::Error("不存在该UI：{}", key);
  BaseWindow* window = Open(key);
  if (!window) return;
  Place(window->object(), RootFor(window->uitype));
  // Must follow `Open`: a window that destroys the others empties the stack there, and only then
  // may its own key be pushed.
  Register(key, *window);
  if (window->uitype == UIType::PopUp) RaiseAbovePopUps(*window);

  // Taken before the window's own code runs, since that may open another window and so bring it to
  // the front.
  const unsigned changesBefore = frontChanges_;
  ShowWindow(*window, key, param, callBack);
  // Toasts rise over a screen, or a pop-up that takes the taps, that names no place of its own for them; a
  // pop-up that only shows something in passing leaves them where they are.
  const bool modal = window->uitype == UIType::Normal ||
                     (window->uitype == UIType::PopUp && window->uicollidertype != UIColliderType::None);
  const bool ownWindow = modal && !WindowKey::IsSpecial(key) && !WindowKey::ComesByItself(key);
  const auto places = window->object().GetComponentsInChildren<ToastPlace>();
  const Object* named = window->object().FindDescendant(OperaAlert::kPlaceName);
  const bool placed = (named && named->activeInHierarchy()) ||
                      std::ranges::any_of(places, [](const ToastPlace* place) { return place->IsRunning(); });
  if (ownWindow && window->object().activeInHierarchy() && !placed)
    OperaAlert::Ins().RiseOver(window->object());
  LoadCollider();
  // It may have closed itself, or opened another window that now lies in front.
  const bool inFront = GetUI(key) == window && changesBefore == frontChanges_;
  // Windows of the excluded keys neither become the current window nor move the veil.
  if (inFront && !WindowKey::IsSpecial(key) && !WindowKey::ComesByItself(key)) BringToFront(key, *window);
}

BaseWindow* UIManager::Open(const std::string& key) {
  // A window about to be destroyed counts as absent. A new one is made, and `Register` then puts
  // it in place of the old entry.
  if (BaseWindow* window = GetUI(key); window && !window->object().doomed()) {
    ApplyShowType(*window);
    // Disposing the others has reset the counters.
    if (window->uitype == UIType::Normal && window->uishowtype == UIShowType::DestroyOther)
      NumberDepths(*window);
    return window;
  }
  Log::Info("不存在该界面：{}", key);
  BaseWindow* window = Create(key);
  if (!window) return nullptr;
  // The new window is not registered yet, so hiding or disposing the others cannot reach it.
  // Numbering comes after, because disposing resets the counters and the window must start from
  // the reset value.
  ApplyShowType(*window);
  NumberDepths(*window);
  return window;
}

bool UIManager::PopUpShown() const {
  // Counts only active pop-ups with the `Normal` collider; one with another collider type, or one
  // hidden but still registered, does not count.
  return std::ranges::any_of(showWindows_, [](const Entry& entry) {
    const BaseWindow* window = entry.window.get();
    return window && window->uitype == UIType::PopUp && window->uicollidertype == UIColliderType::Normal &&
           window->object().activeInHierarchy();
  });
}

// A pop-up shown again keeps the depths it was given, which may lie below one opened since; and closing a
// pop-up that is not the newest lowers the counter below depths that are still in use. Either way the one
// shown last must lie above the others on screen.
void UIManager::RaiseAbovePopUps(BaseWindow& window) const {
  // Works in depths above `popUpDepth`, for example: this window's lowest panel is at 2, and
  // another pop-up has its lowest at 5 and 3 panels. The result is 5 + 3 = 8, so the window moves
  // to 8. Had the other stood at 0 with 1 panel, the result would stay 2 and nothing would be
  // written. The counter is not moved, which is why `Show` calls this for new pop-ups as well.
  const int lowest = UIUtility::LowestDepth(window.object());
  int depth = lowest;
  for (const Entry& entry : showWindows_) {
    const BaseWindow* other = entry.window.get();
    // A count of zero marks a window that took no depths from the pop-up counter, such as a normal
    // one.
    if (!other || other == &window || other->thisPopUpPanelCount == 0) continue;
    if (!other->object().activeInHierarchy()) continue;
    depth = std::max(depth, UIUtility::LowestDepth(other->object()) + other->thisPopUpPanelCount);
  }
  if (depth != lowest) UIUtility::SetTargetPanel(window.object(), depth);
}

void UIManager::ApplyShowType(const BaseWindow& window) {
  // Pop-ups leave the other windows alone, whatever their show type says.
  if (window.uitype != UIType::Normal) return;
  // This also hides the window itself when it is being shown again; `Show` then brings it back.
  if (window.uishowtype == UIShowType::HideLastNormal) HideAll();
  if (window.uishowtype == UIShowType::DestroyOther) DisposeAllBut(&window);
}

void UIManager::NumberDepths(BaseWindow& window) {
  if (window.uitype == UIType::Normal) {
    // `SetTargetPanel` returns how many panels it numbered, and the counter moves on by that. A
    // window with 3 panels starting at the base leaves the next one to start at base + 3. The
    // count is stored in the window so that `ReturnDepths` can give back the same amount.
    window.thisNormalPanelCount =
        UIUtility::SetTargetPanel(window.object(), ClampNormal(currentNormalPanelDepth_));
    currentNormalPanelDepth_ += window.thisNormalPanelCount;
  } else if (window.uitype == UIType::PopUp) {
    window.thisPopUpPanelCount =
        UIUtility::SetTargetPanel(window.object(), ClampPopUp(currentpopUpPanelDepth_));
    currentpopUpPanelDepth_ += window.thisPopUpPanelCount;
  }
}

// The clamp matters after `DisposeAllBut` has reset the counters: a window that returns 3 depths
// when the counter is already at its base leaves it at the base.
void UIManager::ReturnDepths(const BaseWindow& window) {
  if (window.uitype == UIType::Normal) {
    currentNormalPanelDepth_ = ClampNormal(currentNormalPanelDepth_ - window.thisNormalPanelCount);
  } else if (window.uitype == UIType::PopUp) {
    currentpopUpPanelDepth_ = ClampPopUp(currentpopUpPanelDepth_ - window.thisPopUpPanelCount);
  }
}

void UIManager::Register(const std::string& key, BaseWindow& window) {
  if (GetUI(key) != &window) {
    Unregister(key);
    showWindows_.push_back({key, window});
  }
  // Only the top is compared, so a key may stand in the stack more than once. With A, B open,
  // showing A again gives A, B, A, and closing it leads back to B.
  const bool onTop = !normalWindowList_.empty() && normalWindowList_.back() == key;
  if (window.uitype != UIType::PopUp && !onTop) normalWindowList_.push_back(key);
}

void UIManager::Unregister(std::string_view key) {
  // Only forgets the window; hiding or disposing it is up to the caller.
  std::erase_if(showWindows_, [key](const Entry& entry) { return entry.key == key; });
}

void UIManager::LoadCollider() {
  const UIParent* roots = UIParent::Ins();
  // Tried at each `Show` until it succeeds, and after that the one collider is reused.
  if (winCollider_ || !roots) return;
  Object* prototype = FindColliderTemplate();
  if (!prototype) return;
  Object& object = prototype->Clone(roots->colliderRoot);
  Place(object, roots->colliderRoot);
  winCollider_ = object.GetComponent<WindowCollider>();
}

void UIManager::BringToFront(const std::string& key, BaseWindow& window) {
  // Counted even without a collider, because a `Show` or `Hide` still under way reads it to learn
  // that another window came forward.
  ++frontChanges_;
  currentOpenWinName_ = key;
  if (winCollider_) PlaceCollider(window);
}

void UIManager::PlaceCollider(const BaseWindow& window) {
  // The counters have moved on if anything opened after this window, and the collider must never cover it. A
  // pop-up may have been raised above the others, and the collider then goes with it, over them.
  const int lowest = UIUtility::LowestDepth(window.object());
  const bool popUp = window.uitype == UIType::PopUp && window.thisPopUpPanelCount > 0;
  // One below the lowest panel at most, so a window whose lowest panel is at 12 has the collider
  // at 11 or lower.
  const int depth = popUp ? lowest - 1 : std::min(window.PanelDepth(), lowest - 1);
  winCollider_->Show(window.uicollidertype, depth, window.defaultColliderAlpha);
  veiled_ = &window;
}

void UIManager::FadeVeil(const BaseWindow& window, float fraction) {
  // Fades only for the window the veil lies under now; a closing window whose veil has already
  // moved to another must not dim that one.
  if (winCollider_ && veiled_.get() == &window) winCollider_->Fade(fraction);
}

void UIManager::Hide(std::string key, bool isDestroy, const Action& callBack) {
  BaseWindow* window = GetUI(key);
  if (!window) return;
  // First, so that its disposal cannot find it again, and a callback that shows the key gets a new window.
  if (isDestroy) Unregister(key);

  const unsigned changesBefore = frontChanges_;
  HideWindow(*window, isDestroy, callBack);
  // The callback may have shown the same key again. The entry on the stack then belongs to the new
  // window and must stay.
  const bool reopened = isDestroy && GetUI(key);
  if (window->uitype != UIType::PopUp && !reopened) LeaveStack(key, window->uishowtype);
  // If another window came to the front during the hiding, the veil has already been placed for it
  // and is left there.
  const bool colliderMoved = changesBefore != frontChanges_;
  if (winCollider_ && window->uicollidertype != UIColliderType::None && !colliderMoved)
    ReturnCollider(*window);
}

// The veil goes back under the topmost window still open, so that a modal window that opened another keeps
// taking every tap once that one closes; with none, or one that is not modal, it goes.
void UIManager::ReturnCollider(const BaseWindow& closed) {
  const BaseWindow* top = nullptr;
  int topDepth = 0;
  for (const Entry& entry : showWindows_) {
    const BaseWindow* open = entry.window.get();
    // A window that was hidden without being destroyed is still registered, so the closed one has
    // to be passed over by name.
    if (!open || open == &closed || WindowKey::IsSpecial(entry.key) || WindowKey::ComesByItself(entry.key))
      continue;
    if (!open->object().activeInHierarchy() || open->object().doomed()) continue;
    const int depth = UIUtility::LowestDepth(open->object());
    // At equal depths the one registered later wins.
    if (!top || depth >= topDepth) top = open, topDepth = depth;
  }
  // Only the veil moves: `PlaceCollider`, unlike `BringToFront`, changes neither the current
  // window's name nor `frontChanges_`.
  if (top && top->uicollidertype != UIColliderType::None) return PlaceCollider(*top);
  winCollider_->Hide();
  veiled_ = nullptr;
}

// Only the top key may leave, and never that of a window that destroyed the others, since nothing
// is left beneath it to return to. By now the window has been hidden; a refusal leaves just the
// stack as it was.
void UIManager::LeaveStack(const std::string& key, UIShowType showType) {
  if (showType == UIShowType::DestroyOther) return Log::Error("不允许直接关闭UIShowType.DestroyOther的类型");
  if (normalWindowList_.empty() || normalWindowList_.back() != key) {
    return Log::Error("不允许直接关闭非打开队列中的最后一个窗口");
  }
  normalWindowList_.pop_back();
  // Opening this type hid the windows before it, so closing it has to bring them back. The other
  // types hid none.
  if (showType == UIShowType::HideLastNormal) ShowPrevious();
}

void UIManager::ShowPrevious() {
  if (normalWindowList_.empty()) return Show(WindowKey::kMainPage);
  // A copy, because the windows shown below may themselves open or close others and so change the
  // stack.
  const std::vector<std::string> stack = normalWindowList_;
  const auto showAgain = [this](const std::string& key) {
    BaseWindow* window = GetUI(key);
    // Calls the window directly rather than the manager's `Show`, so the stack and the depths stay
    // as they are. The window gets an empty parameter, not the one it was first opened with.
    if (window) ShowWindow(*window, key, {}, nullptr);
    return window;
  };
  const BaseWindow* top = showAgain(stack.back());
  // A `DoNothing` window was opened over the one before it without hiding that, so both are
  // needed. With A, B, C on the stack, where B is `DoNothing`, closing C shows B and then A. It
  // goes no deeper than one window beneath the top.
  if (top && top->uishowtype == UIShowType::DoNothing && stack.size() >= 2)
    showAgain(stack[stack.size() - 2]);
}

void UIManager::ShowNoLimitPopUp(const std::string& key, const Value& param) {
  // Refused while the key has a registered window. The one made here is not registered, so it does
  // not stand in the way of a further call, and each call makes another.
  if (!CanOpenWindow(key) || GetUI(key)) return;
  BaseWindow* window = Create(key);
  if (!window) return;
  Place(window->object(), RootFor(window->uitype));
  // Without an entry in `showWindows_` the window takes no depths from the counters and gets no
  // veil, and `Hide` and `DisposeAll` pass it by.
  ShowWindow(*window, key, param, nullptr);
}

void UIManager::HideAll() {
  // Goes through a copy, since hiding may change the list, and checks that each entry still holds
  // before using it. The windows stay registered and the stack untouched, which is what lets
  // `ShowPrevious` find them again.
  for (const Entry& entry : std::vector(showWindows_)) {
    if (entry.window && GetUI(entry.key) == entry.window) HideWindow(*entry.window, false, nullptr);
  }
}

void UIManager::DisposeAll() { DisposeAllBut(nullptr); }

void UIManager::DisposeAllBut(const BaseWindow* spared) {
  for (const Entry& entry : std::vector(showWindows_)) {
    if (!entry.window || entry.window == spared || GetUI(entry.key) != entry.window) continue;
    // Forgotten before it is hidden, so that code run by its disposal cannot find it under its
    // key.
    Unregister(entry.key);
    HideWindow(*entry.window, true, nullptr);
  }
  std::erase_if(showWindows_, [](const Entry& entry) { return !entry.window; });
  // The spared window loses its place here too; `Show` pushes its key again through `Register`.
  normalWindowList_.clear();
  currentNormalPanelDepth_ = normalPanelDepth;
  currentpopUpPanelDepth_ = popUpDepth;
  // Toasts on screen and waiting go as well, so a text that must outlast this is better kept
  // through `OperaAlert::Keep`.
  OperaAlert::Ins().DisposeAll();
}

BaseWindow* UIManager::GetUI(std::string_view key) const {
  const auto found = std::ranges::find(showWindows_, key, &Entry::key);
  // Null both for an unknown key and for an entry whose window is gone.
  return found == showWindows_.end() ? nullptr : found->window.get();
}

WindowCollider* UIManager::GetWinCollider() const { return winCollider_; }

void UIManager::ShowPopUp(std::string title, std::string msg, std::string sure, std::string cancel,
                          Owned<void()> sureCall, Owned<void()> cancelCall) {
  // All dialogs share one key, so a second call while one is open reuses that window and replaces
  // its request.
  Show(WindowKey::kDialog, PopUpRequest{std::move(title), std::move(msg), std::move(sure), std::move(cancel),
                                        std::move(sureCall), std::move(cancelCall)});
}

void UIManager::HidePopUp() { Hide(WindowKey::kDialog, true); }

void UIManager::ShowWaitting(std::string_view, Owned<void()> callback) {
  // Each call gets a new number, even if the waiting window is already open. Someone who remembers
  // his number can thus tell from `CurrentWait` whether the wait shown is still his own.
  ++waits_;
  Show(WindowKey::kWaiting, "", callback ? Action(std::move(callback)) : nullptr);
}

// Ends whichever wait is shown, however many calls to `ShowWaitting` came before; they are not
// counted against each other.
void UIManager::HideWaitting() { Hide(WindowKey::kWaiting, true); }

// Zero means that nothing is being waited for; the first wait raises the counter before its window
// opens.
unsigned UIManager::CurrentWait() const { return GetUI(WindowKey::kWaiting) ? waits_ : 0; }

void UIManager::ShowAlert(std::string msg) { OperaAlert::Ins().show(std::move(msg)); }

void UIManager::Describe(Type<UIManager>& type) {
  using Self = UIManager;
  type.Single()
      .Static("Ins", &Ins)
      .Method("Show", &Self::Show)
      .Method("Hide", &Self::Hide)
      .Method("ShowNoLimitPopUp", &Self::ShowNoLimitPopUp)
      .Method("HideAll", &Self::HideAll)
      .Method("DisposeAll", &Self::DisposeAll)
      .Method("GetUI", [](Self& self, std::string_view key) { return self.GetUI(key); })
      .Method("GetUIActiveInHierarchy", &Self::GetUIActiveInHierarchy)
      .Method("ShowPopUp",
              [](Self& self, std::string title, std::string msg, std::string sure, std::string cancel,
                 Action sureCall, Action cancelCall) {
                // The script's plain functions are given an owner here, because `ShowPopUp` takes
                // only owned ones.
                self.ShowPopUp(title, msg, sure, cancel, FromScript(self, sureCall),
                               FromScript(self, cancelCall));
              })
      .Method("HidePopUp", &Self::HidePopUp)
      .Method("ShowWaitting", [](Self& self, std::string msg,
                                 Action callback) { self.ShowWaitting(msg, FromScript(self, callback)); })
      .Method("HideWaitting", &Self::HideWaitting)
      .Method("ShowAlert", [](Self& self, const Value& msg) { self.ShowAlert(msg.ToString()); })
      .Method("GetWinCollider", &Self::GetWinCollider)
      .Computed("CurrentOpenWinName", &Self::CurrentOpenWinName)
      .Computed("NormalWindowList", &Self::NormalWindowList);
}

}  // namespace hall
