#include "lobby/mainpage/marquee_window.h"

#include <algorithm>
#include <optional>

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/animation/tween_components.h"
#include "engine/render/screen.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "lobby/data/hall_data.h"
#include "ui/labels/rich_text_content.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr Vec2 defultPos{0, 270};
constexpr float defultWidth = 800;
constexpr float kStripHeight = 40;
constexpr float kPlateMargin = 8;
// The horn reaches into the strip's left end, and the text fades out before it.
constexpr float kHornRoom = 16;
constexpr int kDepth = 140;  // Over the pages; under the Lua side's windows and the pop-ups.

struct Placement {
  Vec2 position = defultPos;
  float width = defultWidth;
};

// None where the strip stays as it is.
std::optional<Placement> PlacementInGame(int gameId) {
  switch (gameId) {
    case 1001:
    case 1004:
    case 1007: return Placement{{0, 360}};
    case 1002: return Placement{{-200, 360}, 580};
    case 1003:
    case 1009: return Placement{{350, 330}, 450};
    case 1005: return Placement{};
    case 1006: return Placement{{0, 155}, 380};
    case 1011:
    case 1012:
    case 1013: return Placement{{0, 155}};
    case 1014: return Placement{{0, 322}};
    case 1020:
    case 1023:
    case 1024: return Placement{{0, 260}};
    default: return std::nullopt;
  }
}

}  // namespace

void MarqueeWindow::OnCreate() {
  duration_ = tp_->duration;
  tp_->SetOnFinished(*this, [this] { OnMarqueeFinish(); });
}

void MarqueeWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // It comes and goes out of turn, so it holds none of the pop-ups' depths and lies below them all.
  UIManager::Ins().ReturnDepths(*this);
  thisPopUpPanelCount = 0;
  object().Get<Panel>().SetDepth(kDepth);
  showMarquee();
}

void MarqueeWindow::Dispose() {
  tp_->SetEnabled(false);
  isMarqueeing_ = false;
  BaseWindow::Dispose();
}

void MarqueeWindow::showMarquee() {
  if (isMarqueeing_) return;
  std::vector<std::string>& queue = HallData::Ins().marqueeMsgList;
  std::erase(queue, "");  // The label would keep its last text, and scroll that again.
  if (queue.empty()) return UIManager::Ins().Hide(Key, true);

  const std::string text = std::move(queue.front());
  queue.erase(queue.begin());
  isMarqueeing_ = true;
  object().SetActive(true);
  msgLabel_->setData(text, 0);
  setTween();
  tp_->PlayForward();
  PlaceStrip();
}

void MarqueeWindow::OnMarqueeFinish() {
  isMarqueeing_ = false;
  showMarquee();
}

void MarqueeWindow::setTween() {
  tp_->from.x = TweenBeginPosition_->localPosition().x;
  tp_->to.x = TweenEndPosition_->localPosition().x - static_cast<float>(msgLabel_->width());
  tp_->duration = (tp_->from.x - tp_->to.x) * duration_ / durationPram_;
  tp_->ResetToBeginning();
}

void MarqueeWindow::PlaceStrip() {
  const auto placement = globals().IsGameMode() ? PlacementInGame(globals().current_gamemode) : Placement{};
  placedForHeight_ = The<Screen>().SizeInUnits().y;
  if (!placement) return;
  Vec2 position = placement->position;
  // In the lobby it hangs under the top bar, which a taller screen moves up.
  if (!globals().IsGameMode()) position.y += std::max(0.0f, (placedForHeight_ - Screen::kDesignHeight) / 2);
  PosTra_->SetLocalXY(position);
  mpanel_->SetClipRegion(kHornRoom / 2, 0, placement->width - kHornRoom, kStripHeight);
  plate_->SetWidth(placement->width + 2 * kPlateMargin);
}

void MarqueeWindow::OnLateUpdate() {
  if (placedForHeight_ != The<Screen>().SizeInUnits().y) PlaceStrip();
}

void MarqueeWindow::Describe(Type<MarqueeWindow>& type) {
  using Self = MarqueeWindow;
  type.Base<BaseWindow>().Field("TweenBeginPosition", &Self::TweenBeginPosition_);
  type.Field("TweenEndPosition", &Self::TweenEndPosition_).Field("msgLabel", &Self::msgLabel_);
  type.Field("tp", &Self::tp_).Field("PosTra", &Self::PosTra_).Field("mpanel", &Self::mpanel_);
  type.Field("plate", &Self::plate_).Field("durationPram", &Self::durationPram_);
  type.METHOD(Self, showMarquee).METHOD(Self, OnMarqueeFinish).METHOD(Self, setTween);
}

}  // namespace hall
