// How a label turns its layout into quads.
#include <algorithm>
#include <cmath>

#include "engine/base/registry.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/label.h"

namespace hall {
namespace {

// In ems above the baseline.
constexpr float kGradientTop = 0.82f;
constexpr float kGradientBottom = -0.1f;
constexpr float kUnderlineBottom = -0.19f;
constexpr float kUnderlineThickness = 0.065f;

Color32 Unpack(uint32_t rgba) {
  const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

class Label::Painter {
 public:
  // One pass over the text.
  struct Coat {
    Vec2 offset{0};
    float outline = 0;
    std::optional<Color> color;  // none: the colours of the text itself
  };

  Painter(Label& label, Geometry& geometry)
      : label_(label),
        layout_(label.Layout()),
        geometry_(geometry),
        em_(layout_.FontSize()),
        rasterSize_(GlyphAtlas::RasterSize(em_ * label.builtDensity_)) {}

  void Paint(const Coat& coat) {
    line_ = 0;
    for (const TextLine& line : layout_.Lines()) {
      const Vec2 start = label_.LineOrigin(line) + coat.offset - Vec2(0, TextLayout::kBaseline * em_);
      for (const PlacedGlyph& glyph : layout_.Glyphs(line)) PaintGlyph(coat, glyph, start + Vec2(glyph.x, 0));
      ++line_;
    }
  }

 private:
  void PaintGlyph(const Coat& coat, const PlacedGlyph& glyph, Vec2 pen) {
    const ShapedGlyph& shape = glyph.shape;
    if (!shape.face) return;
    const float grown = coat.outline / label_.fontSize_;
    const AtlasGlyph& drawn = atlas_.Find(*shape.face, shape.index, rasterSize_, grown);
    const Rect& area = drawn.area;
    AddQuad(coat, shape, drawn, pen,
            {area.x + shape.offsetX, area.y + shape.offsetY, area.width, area.height});
    if (!layout_.Text().inks[shape.character].underline) return;
    AddQuad(
        coat, shape, atlas_.Solid(), pen,
        {-grown, kUnderlineBottom - grown, glyph.advance / em_ + 2 * grown, kUnderlineThickness + 2 * grown});
  }

  // `area` is in ems from the pen.
  void AddQuad(const Coat& coat, const ShapedGlyph& shape, const AtlasGlyph& drawn, Vec2 pen,
               const Rect& area) {
    if (!drawn.page) return;
    const Ink& ink = layout_.Text().inks[shape.character];
    geometry_.UseTexture(drawn.page);
    geometry_.AddQuad({pen.x + area.x * em_, pen.y + area.y * em_, area.width * em_, area.height * em_},
                      drawn.uv, ColorAt(coat, ink, area.y + area.height), ColorAt(coat, ink, area.y));
    label_.sources_.push_back({static_cast<int>(shape.character), line_});
  }

  Color32 ColorAt(const Coat& coat, const Ink& ink, float height) const {
    if (coat.color) {
      Color32 color = Color32::From(*coat.color);
      if (ink.rgba) color.a = static_cast<uint8_t>(color.a * Unpack(*ink.rgba).a / 255);
      return color;
    }
    if (ink.rgba) return Unpack(*ink.rgba);
    const float share = std::clamp((height - kGradientBottom) / (kGradientTop - kGradientBottom), 0.0f, 1.0f);
    Color own = label_.color();
    own.a = 1;
    return Color32::From(own * Lerp(label_.gradientBottom_, label_.gradientTop_, share));
  }

  Label& label_;
  const TextLayout& layout_;
  Geometry& geometry_;
  GlyphAtlas& atlas_ = The<GlyphAtlas>();
  float em_;
  int rasterSize_;
  int line_ = 0;
};

void Label::Build(Geometry& geometry) {
  // Taken first, so that an atlas that starts afresh while the glyphs are drawn is noticed.
  seen_ = Now();
  builtDensity_ = PixelsPerUnit();
  builtGeneration_ = The<GlyphAtlas>().generation();
  sources_.clear();
  Painter painter(*this, geometry);
  if (shadowOffset_ != Vec2(0)) painter.Paint({shadowOffset_, outlineWidth_, shadowColor_});
  if (outlineWidth_ > 0) painter.Paint({Vec2(0), outlineWidth_, outlineColor_});
  painter.Paint({});
  geometryBuilt.Emit(geometry);
}

// Asked every frame: it looks again only once the object's axes, the screen or an atlas has changed.
bool Label::Outdated() const {
  const Seen now = Now();
  if (now == seen_) return false;
  if (builtDensity_ != PixelsPerUnit() || builtGeneration_ != The<GlyphAtlas>().generation()) return true;
  seen_ = now;
  return false;
}

Label::Seen Label::Now() const { return {object().AxesRevision(), Screen::Changes(), GlyphAtlas::Changes()}; }

// The object's scale counts in coarse steps, so that a scale tween draws its glyphs only a few times.
float Label::PixelsPerUnit() const {
  constexpr float kScales[] = {0.5f, 0.7f, 1, 1.4f, 2, 3};
  constexpr float kSlack = 1.2f;
  const float scale = std::abs(object().WorldScale().y);
  const float* step = kScales;
  while (step != std::end(kScales) - 1 && scale > *step * kSlack) ++step;
  return *step * The<Screen>().PixelsPerUnit();
}

}  // namespace hall
