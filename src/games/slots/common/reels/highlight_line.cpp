/*
 * Lays a stretched, tinted sprite across each gap between neighbouring reels to show one payline.
 * DrawLines places the segments and starts HideLater, which waits out the win-line time and then
 * calls DisableLine. DisableLine can also be called directly to take the line away early.
 */
#include "games/slots/common/reels/highlight_line.h"

#include <cmath>

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "games/slots/common/slot_util.h"

namespace hall {

void HighlightLine::DrawLines(int lineIndex) {
  const SlotUtil& util = SlotUtil::Ins();
  const auto lines = util.setup().paylines;
  const auto colours = slots::LineColours();
  if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) return;
  const auto c = static_cast<float>(util.SymbolSize());
  const slots::Payline& line = lines[static_cast<size_t>(lineIndex)];
  const slots::LineColour& colour = colours[static_cast<size_t>(lineIndex) % colours.size()];
  const int segments = std::min(util.verticalCount - 1, static_cast<int>(lineRenderers.size()));
  for (int a = 0; a < segments; ++a) {
    Sprite* sprite = lineRenderers[static_cast<size_t>(a)];
    if (!sprite) continue;
    Object& segment = sprite->object();
    segment.SetActive(true);
    segment.SetLocalPosition({0, 0, 0});
    segment.SetLocalEulerAngles({0, 0, 0});
    // Subtracting 1 puts row 1 at height 0, with row 0 one symbol below it. With c = 100, a line
    // rising from row 1 to row 2 over the first gap runs from (0, 0) to (100, 100): width
    // floor(141.4) + 4 = 145, angle about 45 degrees.
    const Vec3 start{static_cast<float>(a) * c, c * static_cast<float>(line[static_cast<size_t>(a)] - 1), 0};
    const Vec3 end{static_cast<float>(a + 1) * c,
                   c * static_cast<float>(line[static_cast<size_t>(a) + 1] - 1), 0};
    segment.SetLocalPosition(start + Vec3{0, std::floor(c / 2), 0});
    sprite->SetWidth(std::floor(std::hypot(end.x - start.x, end.y - start.y)) + 4);
    segment.SetLocalAngle(std::atan((end.y - start.y) / (end.x - start.x)) * 180 / kPi);
    const auto channel = [](float value) { return value / 255; };
    sprite->SetGradient(
        Color{channel(colour.top[0]), channel(colour.top[1]), channel(colour.top[2]), 1},
        Color{channel(colour.bottom[0]), channel(colour.bottom[1]), channel(colour.bottom[2]), 1});
  }
  StartRoutine(HideLater());
}

Routine HighlightLine::HideLater() {
  co_await Seconds(SlotUtil::Ins().WinLineEffectTime);
  DisableLine();
}

void HighlightLine::DisableLine() {
  // Stopping the routines drops a pending HideLater, so that it cannot switch off a line drawn
  // afterwards.
  StopAllRoutines();
  for (Sprite* sprite : lineRenderers) {
    if (sprite) sprite->object().SetActive(false);
  }
}

void HighlightLine::Describe(Type<HighlightLine>& type) {
  using Self = HighlightLine;
  type.FIELD(Self, lineRenderers)
      .Method("DrawLines", &Self::DrawLines)
      .Method("DisableLine", &Self::DisableLine);
}

}  // namespace hall
