#include "games/slots/common/panels/jackpot_number.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/base/offer.h"
#include "core/services/catch_fish_utils.h"
#include "engine/base/type.h"
#include "engine/time/time.h"
#include "games/slots/common/slot_util.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr float kIced = 0.5f;
// A frame's width beyond its plate's (28), and a room of 10 at each end of the amount on it.
constexpr float kPlateMargin = 48;

int TypeIndex(const std::string& type) {
  if (type == "mini") return 0;
  if (type == "mega") return 1;
  if (type == "monster") return 2;
  return -1;
}

}  // namespace

void JackPotNumber::OnCreate() { Rate(); }

void JackPotNumber::Rate() {
  rate_ = std::max(1, Time::TargetFrameRate());
  fSpeed_ = (static_cast<float>(changeData_) + 0.1f) / (static_cast<float>(rate_) * kSeconds);
}

void JackPotNumber::Change(int64_t target, int64_t changeData) {
  fTarget = target;
  changeData_ = changeData;
  Rate();
}

void JackPotNumber::OnUpdate() {
  if (fCurrent >= fMax) return;
  if (rate_ != Time::TargetFrameRate()) Rate();
  if (fTarget != lastJackPot) {
    lastJackPot = fTarget;
    fCurrent = fTarget;
  }
  const auto step = static_cast<int64_t>(fSpeed_);
  fCurrent = step > fMax - fCurrent ? fMax : fCurrent + step;
  if (!UIText || shown_ == fCurrent) return;
  shown_ = fCurrent;
  const std::string text = ToString();
  UIText->SetText(text);
  // The figure's width moves with its count of characters (the digits are of one width), so it is measured
  // again only as that changes, not in every frame that the counter rises.
  if (std::exchange(fittedLength_, text.size()) != text.size()) FitWithNeighbours();
}

void JackPotNumber::FitWithNeighbours() {
  if (fullSize_ <= 0) fullSize_ = UIText->fontSize();
  const float size = UIText->fontSize();
  const float advance = UIText->AdvanceWidth(UIText->PlainText()) * fullSize_ / std::max(size, 1.0f);
  fits_ = advance > UIText->width() ? fullSize_ * UIText->width() / advance : fullSize_;
  const Object* row = object().parent();
  if (!row) {
    if (std::abs(fits_ - size) > 0.25f) UIText->SetFontSize(fits_);
    return;
  }
  const auto neighbour = [](const ChildPtr& counter) -> JackPotNumber* {
    return counter->activeSelf() ? counter->GetComponent<JackPotNumber>() : nullptr;
  };
  float shared = fits_;
  for (const ChildPtr& counter : row->children()) {
    if (const JackPotNumber* other = neighbour(counter); other && other->fits_ > 0) {
      shared = std::min(shared, other->fits_);
    }
  }
  // All of the row take the shared size at once, for the others measure again only as their own figures grow.
  for (const ChildPtr& counter : row->children()) {
    JackPotNumber* other = neighbour(counter);
    if (other && other->UIText && std::abs(shared - other->UIText->fontSize()) > 0.25f) {
      other->UIText->SetFontSize(shared);
    }
  }
}

std::string JackPotNumber::ToString() const {
  return fCurrent == 0 ? "0" : CatchFishUtils::ConvertNum(fCurrent);
}

void JackPotNumber::UpdateIceState(bool isShow) {
  const float alpha = isShow ? 1 : kIced;
  if (UIText) UIText->SetAlpha(alpha);
  if (jackpotSprite) jackpotSprite->SetAlpha(alpha);
}

void JackPotNumber::SetByType(const std::string& type) {
  const CounterDress& dress = SlotUtil::Ins().setup().counters;
  switch (dress.kind) {
    case CounterDress::Untouched: return;
    case CounterDress::Textured:
      if (jackpotTex) jackpotTex->object().SetActive(true);
      return;
    case CounterDress::Hidden:
      if (jackpotSprite) jackpotSprite->SetPicture(nullptr);
      object().SetActive(false);
      return;
    case CounterDress::Framed: break;
  }
  if (jackpotSprite) {
    if (auto picture = SyncLoadManager::Ins().FindImage("slotsres", dress.framePrefix + type)) {
      jackpotSprite->SetPicture(picture);
      jackpotSprite->SetNativeSize();
    }
  }
  object().SetActive(true);
  const int index = TypeIndex(type);
  if (!dress.moves || index < 0) return;
  object().SetLocalXY(dress.at[static_cast<size_t>(index)]);
  if (!UIText) return;
  const Vec2 label = dress.labelAt[static_cast<size_t>(index)];
  UIText->object().SetLocalXY(label);
  // The amount stays on the frame's plate, however far from its middle the label stands.
  if (jackpotSprite)
    UIText->SetWidth(
        std::min(UIText->width(), jackpotSprite->width() - kPlateMargin - 2 * std::abs(label.x)));
}

void JackPotNumber::Describe(Type<JackPotNumber>& type) {
  using Self = JackPotNumber;
  type.FIELD(Self, UIText).FIELD(Self, jackpotSprite).FIELD(Self, jackpotTex);
  type.Method("ToString", &Self::ToString)
      .Method("Change", &Self::Change)
      .Method("SetByType", &Self::SetByType);
}

}  // namespace hall
