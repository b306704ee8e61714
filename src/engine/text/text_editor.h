// The text of an input field with its caret and selection, and the edits a keyboard can make to them.
// Positions count characters.
#pragma once

#include <string>
#include <string_view>

namespace hall {

// What a field accepts.
enum class InputFilter { Any, Digits, Integer, Decimal, Alphanumeric };

class TextEditor {
 public:
  struct Rules {
    int limit = 0;  // in characters; 0 is no limit
    InputFilter filter = InputFilter::Any;
    bool multiline = false;
  };

  const std::u32string& Text() const { return text_; }
  size_t Caret() const { return caret_; }
  size_t SelectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool HasSelection() const { return caret_ != anchor_; }
  std::u32string Selection() const {
    return text_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
  }

  // Replaces the whole text and leaves the caret at its end.
  void Reset(std::u32string text);
  // Replaces the selection by as much of `typed` as the rules let in. When they let in nothing, it stays.
  void Insert(std::u32string_view typed, const Rules& rules);
  // Removes the selection or, without one, what lies between the caret and `position`.
  void EraseTo(size_t position);
  void MoveTo(size_t position, bool select);
  void SelectAll();

  // The position one character, or one word, from the caret.
  size_t Before(bool word) const;
  size_t After(bool word) const;

 private:
  std::u32string text_;
  size_t caret_ = 0;
  size_t anchor_ = 0;  // the selection's other end
};

}  // namespace hall
