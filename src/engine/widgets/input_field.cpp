/*
 * Turns keys, typed text, pointer drags and input method compositions into changes of editor_, and
 * shows the result in a label. Edits end in Commit, which updates text_, refreshes and reports a
 * change; moves of the caret end in Refresh alone. Refresh chooses the part from shownBegin_ to
 * shownEnd_ and gives the label only that, and the label's geometryBuilt event lets PaintMarks add
 * the selection, underline and caret. Positions count characters of the whole text, so shownBegin_
 * is added or taken away wherever the label is asked.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"

namespace hall {
namespace {

constexpr char32_t kPasswordDot = U'•';
constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 2;
constexpr Color32 kSelectionColor{110, 170, 255, 100};
// In ems, kept free at the end of a line: a glyph may need more room without the neighbour it was kerned to.
constexpr float kLineSlack = 0.25f;

bool CaretShows(float blinkTime) { return blinkTime < kBlinkPeriod / 2; }

}  // namespace

void InputField::OnEnable() {
  BoxCollider::Ensure(object());
  if (!label) label = object().GetComponentInChildren<Label>();
  if (label) label->geometryBuilt.Add(*this, &InputField::PaintMarks);
  Refresh();
}

void InputField::OnDisable() {
  SetFocused(false);
  // Covers the case that no notice of the lost focus has come by now; if one has, OnFocus sees no
  // change and returns.
  OnFocus(false);
  if (label) label->geometryBuilt.Remove(*this);
}

void InputField::OnUpdate() {
  if (!focused_ || !label) return;
  const bool showed = CaretShows(blinkTime_);
  blinkTime_ = std::fmod(blinkTime_ + Time::Delta(), kBlinkPeriod);
  // The geometry is rebuilt only when the caret appears or vanishes, not in every frame.
  if (showed != CaretShows(blinkTime_)) label->Rebuild();

  if (const Camera* camera = Camera::For(object())) {
    const Rect caret = CaretRect(DisplayedCaret());
    const auto onScreen = [&](Vec2 local) {
      return Vec2(camera->WorldToScreenPoint(label->object().TransformPoint(Vec3(local, 0))));
    };
    The<Input>().SetCaretArea(Rect::Between(onScreen(caret.Min()), onScreen(caret.Max())));
  }
}

void InputField::SetText(std::string_view text) {
  // Setting the same text again leaves the caret, selection and composition as they are.
  if (text == text_) return;
  editor_.Reset(DecodeUtf8(text));
  Commit();
}

void InputField::SetPassword(bool password) {
  password_ = password;
  Refresh();
}

void InputField::SetFocused(bool focused) {
  Input& input = The<Input>();
  // Focus is given up only if this object holds it, so that a field cannot take it from another.
  if (focused || input.focus() == &object()) input.SetFocus(focused ? &object() : nullptr);
}

void InputField::SelectAll() {
  editor_.SelectAll();
  Refresh();
}

void InputField::Submit() {
  // Focus goes first, so a handler of onSubmit may set it anew without having it undone here.
  SetFocused(false);
  onSubmit.Emit();
}

void InputField::OnFocus(bool gained) {
  if (std::exchange(focused_, gained) == gained) return;
  composition_.clear();
  compositionCaret_ = 0;
  editor_.MoveTo(editor_.Text().size(), false);
  Refresh();
}

void InputField::OnPress(const Pointer& pointer) { PointAt(pointer, false); }

// A field on one line leaves upright drags to the list that it may lie in.
bool InputField::TakesDrag(const Pointer& pointer) const {
  const Vec2 moved = glm::abs(pointer.position - pointer.pressPosition);
  return multiline || moved.x > moved.y;
}

void InputField::OnDrag(const Pointer& pointer) { PointAt(pointer, true); }

void InputField::PointAt(const Pointer& pointer, bool select) {
  // During a composition the label shows characters that editor_ does not hold, so its positions
  // would not fit the editor's.
  if (!label || !composition_.empty()) return;
  const Vec2 point = pointer.LocalPosition(label->object());
  // The label counts from the first shown character: with shownBegin_ at 5, its position 3 is 8 in
  // the text.
  size_t position = shownBegin_ + label->CaretAt(point);
  // A drag beyond either end brings more of the text into view.
  const Rect area = label->LocalRect();
  if (select && point.x < area.x && position > 0) --position;
  if (select && point.x > area.Max().x) ++position;
  editor_.MoveTo(position, select);
  Refresh();
}

void InputField::OnText(const std::string& text) {
  editor_.Insert(DecodeUtf8(text), {limit, filter, multiline});
  Commit();
}

void InputField::OnComposition(const CompositionEvent& event) {
  composition_ = DecodeUtf8(event.text);
  // Counted within the composition; a negative caret becomes 0 and one too large becomes the
  // length.
  compositionCaret_ = std::min(composition_.size(), static_cast<size_t>(std::max(0, event.caret)));
  Refresh();
}

bool InputField::OnKey(const KeyEvent& event) {
  if (!composition_.empty()) return true;  // the keys are the input method's
  if (event.key == Key::Escape) {
    SetFocused(false);
  } else if (event.key == Key::Enter && !multiline) {
    Submit();
  } else if (MoveCaret(event)) {
    Refresh();
  } else if (Edit(event)) {
    Commit();
  }
  return true;
}

bool InputField::MoveCaret(const KeyEvent& event) {
  // Without shift, an arrow leaves a selection at its edge: from 2 to 5, Left goes to 2 and Right
  // to 5.
  const bool collapse = editor_.HasSelection() && !event.shift;
  size_t position = 0;
  switch (event.key) {
    case Key::Left: position = collapse ? editor_.SelectionBegin() : editor_.Before(event.control); break;
    case Key::Right: position = collapse ? editor_.SelectionEnd() : editor_.After(event.control); break;
    case Key::Up: position = CaretOnLine(-1); break;
    case Key::Down: position = CaretOnLine(1); break;
    case Key::Home: position = 0; break;
    case Key::End: position = editor_.Text().size(); break;
    default: return false;
  }
  editor_.MoveTo(position, event.shift);
  return true;
}

bool InputField::Edit(const KeyEvent& event) {
  const TextEditor::Rules rules{limit, filter, multiline};
  switch (event.key) {
    case Key::Backspace: editor_.EraseTo(editor_.Before(event.control)); return true;
    case Key::Delete: editor_.EraseTo(editor_.After(event.control)); return true;
    case Key::Enter: editor_.Insert(U"\n", rules); return true;
    default: break;
  }
  if (!event.control) return false;
  if (event.key == Key::A) editor_.SelectAll();
  if (event.key == Key::V) editor_.Insert(DecodeUtf8(The<Device>().Clipboard()), rules);
  // A password never reaches the clipboard, and cutting it does nothing either.
  if ((event.key == Key::C || event.key == Key::X) && editor_.HasSelection() && !password_) {
    The<Device>().SetClipboard(EncodeUtf8(editor_.Selection()));
    if (event.key == Key::X) editor_.EraseTo(editor_.Caret());
  }
  return true;
}

// Where the caret comes to `step` lines further down; before the first line lies the start, after the last
// the end.
size_t InputField::CaretOnLine(int step) const {
  if (!label) return editor_.Caret();
  TextLayout layout;
  // OnKey turns keys away during a composition, so positions in the displayed text are also the
  // editor's.
  label->Measure(EncodeUtf8(Displayed()), multiline, layout);
  const auto lines = layout.Lines();
  const size_t from = layout.LineOf(editor_.Caret());
  const size_t to = from + static_cast<size_t>(step);
  if (to >= lines.size()) return step < 0 ? 0 : editor_.Text().size();
  return layout.CaretAt(lines[to], layout.CaretX(lines[from], editor_.Caret()));
}

void InputField::Commit() {
  composition_.clear();
  compositionCaret_ = 0;
  std::string text = EncodeUtf8(editor_.Text());
  // Compared before text_ is replaced, and reported last, so that handlers of onChange find the
  // new text in place.
  const bool changed = text != text_;
  text_ = std::move(text);
  Refresh();
  if (changed) onChange.Emit();
}

std::u32string InputField::Displayed() const {
  std::u32string displayed = editor_.Text();
  // The composition goes in before the dots are filled in, so it is hidden too. One dot for each
  // character keeps all positions valid.
  displayed.insert(editor_.Caret(), composition_);
  if (password_) std::ranges::fill(displayed, kPasswordDot);
  return displayed;
}

void InputField::Refresh() {
  const std::u32string displayed = Displayed();
  if (placeholder) placeholder->object().SetActive(displayed.empty());
  if (!label) return;
  label->SetOverflow(Label::Overflow::Clamp);
  label->SetMaxLines(multiline ? 0 : 1);
  if (focused_) {
    ScrollToCaret(displayed);
  } else {
    shownBegin_ = 0;
    shownEnd_ = displayed.size();
  }
  // Restarts the blinking, so the caret is visible right after an edit or a move.
  blinkTime_ = 0;
  label->SetLiteral(EncodeUtf8(displayed.substr(shownBegin_, shownEnd_ - shownBegin_)));
  // Needed even when the shown text is the same, since the caret or selection may have moved.
  label->Rebuild();
}

// Moves the shown part no further than it must to hold the caret and to leave no room unused.
void InputField::ScrollToCaret(const std::u32string& displayed) {
  TextLayout layout;
  label->Measure(EncodeUtf8(displayed), multiline, layout);
  const auto lines = layout.Lines();
  const size_t caret = DisplayedCaret();
  if (multiline) {
    const float pitch = layout.LineHeight() + label->spacing().y;
    // The lines that fit, at least one and no more than there are: a height of 100 at a pitch of
    // 30 gives 3.
    const size_t room = std::min(lines.size(), static_cast<size_t>(std::max(1.0f, label->height() / pitch)));
    const size_t caretLine = layout.LineOf(caret);
    const size_t highest = caretLine < room ? 0 : caretLine + 1 - room;
    const size_t first =
        std::clamp(layout.LineOf(shownBegin_), highest, std::min(caretLine, lines.size() - room));
    shownBegin_ = lines[first].firstCharacter;
    shownEnd_ = std::max(caret, lines[first + room - 1].endCharacter);
    return;
  }
  const TextLine& line = lines.front();
  const float room = std::max(0.0f, label->width() - kLineSlack * label->fontSize());
  const auto x = [&](size_t position) { return layout.CaretX(line, position); };
  // The first position at or to the right of `left`; the nearest one may lie before it, and then
  // the next is taken.
  const auto firstFrom = [&](float left) {
    const size_t nearest = layout.CaretAt(line, left);
    return x(nearest) < left ? nearest + 1 : nearest;
  };
  shownBegin_ =
      std::min({std::max(shownBegin_, firstFrom(x(caret) - room)), firstFrom(line.width - room), caret});
  // Starting from the caret keeps it inside the shown part; more characters follow while they fit.
  shownEnd_ = caret;
  while (shownEnd_ < displayed.size() && x(shownEnd_ + 1) - x(shownBegin_) <= room) ++shownEnd_;
}

Rect InputField::CaretRect(size_t position) const {
  // A position outside the shown part is moved to its nearer end. Callers make sure that there is
  // a label.
  return label->CaretRect(std::clamp(position, shownBegin_, shownEnd_) - shownBegin_);
}

void InputField::PaintMarks(Geometry& geometry) const {
  if (!focused_) return;
  const AtlasGlyph& solid = The<GlyphAtlas>().Solid();
  const Color32 ink = Color32::From(label->color().WithAlpha(1));
  geometry.UseTexture(solid.page);
  // A composition is underlined in place of the selection.
  if (!composition_.empty()) {
    for (Rect strip : Strips(editor_.Caret(), editor_.Caret() + composition_.size())) {
      strip.height = kCaretWidth;
      geometry.AddQuad(strip, solid.uv, ink);
    }
  } else {
    for (const Rect& strip : Strips(editor_.SelectionBegin(), editor_.SelectionEnd())) {
      geometry.AddQuad(strip, solid.uv, kSelectionColor);
    }
  }
  if (!CaretShows(blinkTime_)) return;
  const Rect caret = CaretRect(DisplayedCaret());
  geometry.AddQuad(Rect::Around(caret.Centre(), {kCaretWidth, caret.height}), solid.uv, ink);
}

// What the shown characters from `begin` up to `end` cover, one rectangle to a line.
std::vector<Rect> InputField::Strips(size_t begin, size_t end) const {
  std::vector<Rect> strips;
  if (begin == end) return strips;
  // Carets at 10, 18 and 30 on one line give one strip from 10 with a width of 20; a caret at
  // another height begins the next strip.
  for (size_t position = std::max(begin, shownBegin_); position <= std::min(end, shownEnd_); ++position) {
    const Rect caret = CaretRect(position);
    if (strips.empty() || strips.back().y != caret.y) strips.push_back(caret);
    strips.back().width = caret.x - strips.back().x;
  }
  return strips;
}

// Password, text and focus go through their setters, so setting them by name has the same effects
// as in code; the plain fields are written without a refresh.
void InputField::Describe(Type<InputField>& type) {
  type.Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("limit", &InputField::limit)
      .Field("filter", &InputField::filter)
      .Field("multiline", &InputField::multiline)
      .Property("password", &InputField::password, &InputField::SetPassword)
      .Property("text", &InputField::text, &InputField::SetText)
      .Field("onChange", &InputField::onChange)
      .Field("onSubmit", &InputField::onSubmit)
      .Computed("focused", &InputField::focused, &InputField::SetFocused);
  type.Method("SelectAll", &InputField::SelectAll).Method("Submit", &InputField::Submit);
}

}  // namespace hall
