// Lets a person edit the text that a label shows: caret, selection, clipboard and input methods. It sits on
// the object that takes the taps. What is typed is never read as markup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/input/input_handler.h"
#include "engine/text/text_editor.h"

namespace hall {

class Label;
struct Geometry;

class InputField : public InputHandler {
 public:
  Ref<Label> label;        // when none is set: the first on or below the object
  Ref<Label> placeholder;  // optional; shown while the field is empty

  // These three bind what is typed or pasted, not what code sets.
  int limit = 0;  // in characters; 0 is no limit
  InputFilter filter = InputFilter::Any;
  bool multiline = false;  // Enter then begins a new line instead of submitting

  Event<> onChange;  // also when code sets a different text
  Event<> onSubmit;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);

  // A password shows as dots and cannot be copied.
  bool password() const { return password_; }
  void SetPassword(bool password);

  bool focused() const { return focused_; }
  void SetFocused(bool focused);
  void SelectAll();
  void Submit();

  void OnPress(const Pointer& pointer) override;
  bool TakesDrag(const Pointer& pointer) const override;
  void OnDrag(const Pointer& pointer) override;
  void OnFocus(bool gained) override;
  bool WantsText() const override { return true; }
  bool OnKey(const KeyEvent& event) override;
  void OnText(const std::string& text) override;
  void OnComposition(const CompositionEvent& event) override;

  static void Describe(Type<InputField>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  bool MoveCaret(const KeyEvent& event);
  bool Edit(const KeyEvent& event);
  size_t CaretOnLine(int step) const;
  void PointAt(const Pointer& pointer, bool select);
  void Commit();

  std::u32string Displayed() const;
  size_t DisplayedCaret() const { return editor_.Caret() + compositionCaret_; }
  void Refresh();
  void ScrollToCaret(const std::u32string& displayed);
  Rect CaretRect(size_t position) const;
  void PaintMarks(Geometry& geometry) const;
  std::vector<Rect> Strips(size_t begin, size_t end) const;

  TextEditor editor_;
  std::string text_;
  std::u32string composition_;  // shown at the caret until the input method finishes it
  size_t compositionCaret_ = 0;
  size_t shownBegin_ = 0;  // the part of the displayed text that the label has room for
  size_t shownEnd_ = 0;
  float blinkTime_ = 0;
  bool password_ = false;
  bool focused_ = false;
};

}  // namespace hall
