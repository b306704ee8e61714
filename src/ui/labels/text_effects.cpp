/*
 * Moves or doubles the quads of a label's geometry once the label has built it. An enabled effect
 * listens to the label's `geometryBuilt`, so each rebuild passes through its ModifyMesh, while the
 * label for figures shifts its quads inside its own Build. Shifting finds a quad's character
 * through the label's quad sources.
 */
#include "ui/labels/text_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/base/type.h"

namespace hall {
namespace {

constexpr size_t kQuadVertices = 4;

// Moves every quad right by what `shiftOf` gives for its character. A shadow that was added repeats the
// quads.
template <class F>
void ShiftCharacters(const Label& label, Geometry& geometry, F shiftOf) {
  const auto sources = label.QuadSources();
  for (size_t i = 0; !sources.empty() && i < geometry.vertices.size(); ++i) {
    // The remainder leads added quads back to the same sources: with 3 sources, vertex 13 is in
    // quad 3, which takes source 0 again.
    geometry.vertices[i].position.x += shiftOf(sources[i / kQuadVertices % sources.size()].character);
  }
}

// For each character, its distance in characters from the point of its line that stays where it is. That is
// the share `anchor` along the line; a text of one line counts one more place at its end.
std::vector<float> PlacesFromAnchor(const std::string& text, float anchor) {
  const std::vector<std::string> lines = SplitText(text, '\n');
  std::vector<float> places;
  for (const std::string& line : lines) {
    const auto length = static_cast<float>(CharacterCount(line));
    const float still = (lines.size() == 1 ? length : length - 1) * anchor;
    // Going up to `length` itself gives each line one more entry, for its line break, so that
    // positions in the whole text can index the list. "abc" alone at 0.5 gives -1.5, -0.5, 0.5,
    // 1.5.
    for (float place = 0; place <= length; ++place) places.push_back(place - still);
  }
  return places;
}

}  // namespace

void TextEffect::Refresh() {
  if (label_) label_->Rebuild();
}

void TextEffect::OnEnable() {
  label_ = object().GetComponent<Label>();
  if (!label_) return Log::Error("Missing Text component");
  // Added before the rebuild, so that this one is already changed; OnDisable removes it before
  // rebuilding, for the opposite reason.
  label_->geometryBuilt.Add(*this, [this](Geometry& geometry) { ModifyMesh(*label_, geometry); });
  Refresh();
}

void TextEffect::OnDisable() {
  if (label_) label_->geometryBuilt.Remove(*this);
  Refresh();
}

void TextSpacing::ModifyMesh(const Label& label, Geometry& geometry) const {
  const std::vector<float> places = PlacesFromAnchor(label.PlainText(), PivotOffset(label.alignment()).x);
  if (places.empty()) return;
  ShiftCharacters(label, geometry,
                  [&](size_t character) { return Spacing * places[std::min(character, places.size() - 1)]; });
}

void TextSpacing::Describe(Type<TextSpacing>& type) {
  type.Field("Spacing", &TextSpacing::Spacing).Method("Refresh", &TextSpacing::Refresh);
}

void MyShadow::ModifyMesh(const Label&, Geometry& geometry) const {
  const size_t vertices = geometry.vertices.size(), indices = geometry.indices.size();
  const Color32 shade = Color32::From(shadowColor);
  for (size_t i = 0; i < vertices; ++i) {
    const Vertex glyph = geometry.vertices[i];
    geometry.vertices.push_back(glyph);
    // Taken after the push_back, which may move the vertices. The glyph now stands at the end and
    // its old slot becomes the shadow, so the old indices draw the shadow first.
    Vertex& shadow = geometry.vertices[i];
    shadow.position = glyph.position * doScale + Vec3(offset, 0);
    shadow.color = shade;
    if (m_UseGraphicAlpha) shadow.color.a = shade.a * glyph.color.a / 255;
  }
  for (size_t i = 0; i < indices; ++i) geometry.indices.push_back(geometry.indices[i] + vertices);
  // Walks a copy, because the loop adds to the runs themselves.
  for (Geometry::Run run : std::vector(geometry.runs)) {
    run.firstIndex += indices;
    geometry.runs.push_back(std::move(run));
  }
}

void MyShadow::Describe(Type<MyShadow>& type) {
  type.Field("m_UseGraphicAlpha", &MyShadow::m_UseGraphicAlpha).Field("shadowColor", &MyShadow::shadowColor);
  type.Field("offset", &MyShadow::offset).Field("doScale", &MyShadow::doScale);
  type.Method("Refresh", &MyShadow::Refresh);
}

void ArtNumText::Build(Geometry& geometry) {
  Label::Build(geometry);
  const float gap = std::trunc(spacing().y);
  // The shift grows along the text: a spacing of 5.7 gives a gap of 5, and characters 0, 1 and 2
  // move by 5, 10 and 15.
  ShiftCharacters(*this, geometry, [gap](int character) { return static_cast<float>(character + 1) * gap; });
}

}  // namespace hall
