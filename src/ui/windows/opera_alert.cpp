#include "ui/windows/opera_alert.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "core/services/time_manager.h"
#include "engine/animation/tween_components.h"
#include "engine/base/type.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_parent.h"
#include "ui/windows/window_templates.h"

namespace hall {
namespace {

constexpr float kPumpSeconds = 0.1f;
// Toasts rise from below the middle of the screen and are gone before the band above it, where windows show
// their figures and tables their dealers: what a toast reports stays in view as it changes.
constexpr float kFootY = -150;
constexpr Vec3 kTargetPos{0, 261, 0};
constexpr float kRiseSeconds = 2;
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 2;
constexpr float kLongestStep = 1 / 20.0f;
// What stands at a place gives way to a newer text once it has been read.
constexpr float kReadSeconds = 0.6f;
// Texts kept for the lobby follow one another at this pace, so that each stands long enough to be read.
constexpr float kKeptSeconds = 1.5f;
constexpr float kPlateHeight = 50;
constexpr float kPlateMargin = 44;

}  // namespace

void OperaWindow::OnCreate() {
  if (!content_) content_ = object().GetComponentInChildren<Label>();
  if (!bg1_) bg1_ = object().At("btnBG").Get<Sprite>();
  if (!bg2_) bg2_ = object().At("btnBG (1)").Get<Sprite>();
  // Before the bundles are there, the template's own picture serves.
  const PicturePtr plate = SyncLoadManager::Ins().FindImage("publicres", "frame_buyhead");
  for (Sprite* half : {bg1_.get(), bg2_.get()}) {
    if (plate) half->SetPicture(plate);
    half->SetHeight(kPlateHeight);
  }
}

void OperaWindow::setData(const std::string& str) {
  content_->SetFont(LanUtil::GameFont());
  content_->SetLiteral(str);
  for (Sprite* half : {bg1_.get(), bg2_.get()}) half->SetWidth(content_->PrintedSize().x / 2 + kPlateMargin);
}

const std::string& OperaWindow::GetData() const { return content_->text(); }

void OperaWindow::Launch(Object* place) {
  place_ = place;
  const bool rises = !place;
  if (auto* mover = object().GetComponent<PositionTween>()) mover->SetEnabled(false);
  // The fade follows the toast's own time, below.
  if (auto* fade = object().GetComponent<AlphaTween>()) {
    fade->delay = kFadeDelay;
    fade->duration = kFadeSeconds;
    fade->SetEnabled(false);
    fade->SetProgress(0);
  }
  rises_ = rises;
  age_ = 0;
  if (rises) object().SetLocalPosition({0, kFootY, 0});
  startY_ = object().localPosition().y;
  moveSpeed_ = rises ? kTargetPos / kRiseSeconds : Vec3(0);
}

bool OperaWindow::Read() const { return rises_ || age_ >= kReadSeconds; }

bool OperaWindow::Done() const {
  return rises_ ? CurrentY() >= OperaAlert::HIGHMAX : age_ >= kFadeDelay + kFadeSeconds;
}

// A toast keeps to its place as its panel opens or moves, before the frame is drawn. One whose place goes
// with its panel moves to the place beneath, and one whose place a window opened in front of moves to that
// window's, so that it lies on nothing of it.
void OperaWindow::OnLateUpdate() {
  if (!place_) return;
  Object* dock = OperaAlert::Ins().Dock();
  if (dock != place_.get() && (dock || !place_->activeInHierarchy())) place_ = dock;
  if (place_) object().SetPosition(place_->position());
}

// A long frame, as when a scene has just loaded, takes no more of a toast's time than a short one would: what
// it says stays as long on the screen.
void OperaWindow::OnUpdate() {
  const float step = std::min(Time::Delta(), kLongestStep);
  age_ += step;
  object().SetLocalPosition(object().localPosition() + moveSpeed_ * step);
  if (auto* fade = object().GetComponent<AlphaTween>())
    fade->SetProgress((age_ - fade->delay) / fade->duration);
}

void OperaWindow::Describe(Type<OperaWindow>& type) {
  type.Base<BaseWindow>()
      .Field("content", &OperaWindow::content_)
      .Field("bg1", &OperaWindow::bg1_)
      .Field("bg2", &OperaWindow::bg2_)
      .Computed("CurrentY", &OperaWindow::CurrentY)
      .Method("setData", &OperaWindow::setData)
      .Method("GetData", &OperaWindow::GetData);
}

OperaAlert& OperaAlert::Ins() { return The<OperaAlert>(); }

void OperaAlert::show(std::string msg) {
  const bool onScreen = std::ranges::any_of(
      currentShowList_, [&](const auto& toast) { return toast && toast->GetData() == msg; });
  if (!onScreen && needShowList_.size() <= MAXSHOW) needShowList_.push_back(std::move(msg));
  // At a screen's own place a text shows at once when the one there has been read.
  if (Dock()) StartDocked();
  if (isRunning()) return;
  const auto timer = TimeManager::clockTimer();
  timer->add(kPumpSeconds, 0, {*this, &OperaAlert::Pump});
  timer_ = timer;
}

bool OperaAlert::isRunning() const {
  const auto timer = timer_.lock();
  return timer && !timer->isOver();
}

// The newest waiting text takes the place of what stands there, once that has stood long enough to be read.
void OperaAlert::StartDocked() {
  std::erase_if(currentShowList_, [](const auto& toast) { return !toast; });
  const bool read = std::ranges::all_of(currentShowList_, [](const auto& toast) { return toast->Read(); });
  if (needShowList_.empty() || !read) return;
  for (const Ref<OperaWindow>& toast : std::exchange(currentShowList_, {})) toast->Dispose();
  StartNewest();
}

void OperaAlert::Pump() {
  std::erase_if(currentShowList_, [](const auto& toast) { return !toast; });
  if (Dock()) {
    StartDocked();
  } else if (currentShowList_.empty() || currentShowList_.back()->CurrentY() >= HIGHTEVERY) {
    if (!needShowList_.empty()) StartNewest();
  }

  for (const Ref<OperaWindow>& toast : currentShowList_) {
    if (toast->Done()) toast->Dispose();
  }
  std::erase_if(currentShowList_, [](const auto& toast) { return toast->disposed(); });

  if (!currentShowList_.empty()) return;
  if (const auto timer = std::exchange(timer_, {}).lock()) TimeManager::RemoveTimer(timer->Key());
}

void OperaAlert::StartNewest() {
  const UIParent* roots = UIParent::Ins();
  const Object* prototype = roots ? FindWindowTemplate(WindowKey::kToast) : nullptr;
  if (!prototype) return;
  Object& object = prototype->Clone(roots->popupRoot);
  object.ResetTransform();
  Object* dock = Dock();
  if (dock) object.SetLocalPosition(roots->popupRoot->InverseTransformPoint(dock->TransformPoint(Vec3(0))));
  auto& toast = object.Get<OperaWindow>();
  toast.Show(WindowKey::kToast, {}, nullptr);
  toast.setData(needShowList_.back());
  toast.Launch(dock);
  needShowList_.pop_back();
  currentShowList_.emplace_back(toast);
}

void OperaAlert::Keep(std::string msg, std::string_view kind) {
  const auto same = [&](const KeptText& kept) {
    return kept.text == msg || (!kind.empty() && kept.kind == kind);
  };
  if (const auto found = std::ranges::find_if(kept_, same); found != kept_.end()) {
    found->text = std::move(msg);
  } else {
    kept_.push_back({std::string(kind), std::move(msg)});
  }
}

void OperaAlert::ShowKept() {
  keptShowing_.clear();
  for (KeptText& kept : std::exchange(kept_, {})) keptShowing_.push_back(std::move(kept.text));
  ShowNextKept();
}

void OperaAlert::ShowNextKept() {
  if (keptShowing_.empty()) return;
  show(keptShowing_.front());
  keptShowing_.erase(keptShowing_.begin());
  if (keptShowing_.empty()) return;
  const auto timer = TimeManager::clockTimer();
  timer->add(kKeptSeconds, 1, {*this, &OperaAlert::ShowNextKept});
  keptTimer_ = timer;
}

void OperaAlert::DisposeAll() {
  needShowList_.clear();
  keptShowing_.clear();
  if (const auto timer = std::exchange(keptTimer_, {}).lock()) TimeManager::RemoveTimer(timer->Key());
  for (const Ref<OperaWindow>& toast : std::exchange(currentShowList_, {})) {
    if (toast) toast->Dispose();
  }
}

void OperaAlert::DockAt(Object* place) { Push(place, false); }

void OperaAlert::RiseOver(Object& window) { Push(&window, true); }

void OperaAlert::Push(Object* object, bool rises) {
  std::erase_if(docks_, [&](const Spot& dock) { return !dock.object || dock.object.get() == object; });
  if (object) docks_.push_back({object, rises});
}

// A place that its screen has moved away, with a panel slid off, takes no toasts meanwhile, and one hidden
// with its window none at all. The place and the middle of what holds it must both be on the screen. A window
// shown later that has no place of its own has toasts rise over it.
Object* OperaAlert::Dock() const {
  const UIParent* roots = UIParent::Ins();
  if (!roots || !roots->popupRoot) return nullptr;
  const Vec2 half = The<Screen>().SizeInUnits() / 2.0f;
  const auto onScreen = [&](const Object& object) {
    const Vec3 at = roots->popupRoot->InverseTransformPoint(object.TransformPoint(Vec3(0)));
    return std::abs(at.x) <= half.x && std::abs(at.y) <= half.y;
  };
  for (const Spot& dock : std::views::reverse(docks_)) {
    const Object* object = dock.object.get();
    if (!object || !object->activeInHierarchy()) continue;
    if (dock.rises) return nullptr;
    if (onScreen(*object) && (!object->parent() || onScreen(*object->parent()))) return dock.object.get();
  }
  return nullptr;
}

void OperaAlert::Describe(Type<OperaAlert>& type) {
  type.Single()
      .Static("Ins", &Ins)
      .Method("show", [](OperaAlert& self, const Value& msg) { self.show(msg.ToString()); })
      .Method("DisposeAll", &OperaAlert::DisposeAll)
      .Computed("isRunning", &OperaAlert::isRunning);
}

void ToastPlace::OnEnable() { OperaAlert::Ins().DockAt(&object()); }

}  // namespace hall
