/*
 * Edits a string through a caret and an anchor that may stand in either order: the selection is
 * what lies between them. Reset, Insert and EraseTo finish a change through MoveTo, which clamps
 * the caret and drops the selection, so neither index points past the end. Before and After only
 * compute positions, which suit MoveTo and EraseTo.
 */
#include "engine/text/text_editor.h"

#include <algorithm>

namespace hall {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\n'; }

bool Accepts(InputFilter filter, std::u32string_view text, size_t position, char32_t c) {
  // Nothing may go in front of an existing minus: typing 4 at the start of "-12" is refused for
  // Integer.
  const bool beforeSign = position == 0 && text.starts_with(U'-');
  switch (filter) {
    case InputFilter::Any: return c == U'\n' || (c >= U' ' && c != U'\x7f');
    case InputFilter::Digits: return IsDigit(c);
    case InputFilter::Integer: return !beforeSign && (IsDigit(c) || (c == U'-' && position == 0));
    case InputFilter::Decimal: return IsDigit(c) || (c == U'.' && text.find(c) == text.npos);
    case InputFilter::Alphanumeric: return IsDigit(c) || IsLetter(c);
  }
  return false;
}

}  // namespace

void TextEditor::Reset(std::u32string text) {
  text_ = std::move(text);
  MoveTo(text_.size(), false);
}

void TextEditor::Insert(std::u32string_view typed, const Rules& rules) {
  // The selection is removed from a copy first, so limit and filter judge the text as it would
  // become, and the original survives if nothing is accepted.
  std::u32string text = text_;
  size_t position = SelectionBegin();
  text.erase(position, SelectionEnd() - position);
  for (char32_t c : typed) {
    if (rules.limit > 0 && text.size() >= static_cast<size_t>(rules.limit)) break;
    if (c == U'\t' || (c == U'\n' && !rules.multiline)) c = U' ';
    if (Accepts(rules.filter, text, position, c)) text.insert(position++, 1, c);
  }
  if (position == SelectionBegin()) return;
  text_ = std::move(text);
  MoveTo(position, false);
}

void TextEditor::EraseTo(size_t position) {
  if (!HasSelection()) MoveTo(position, true);
  const size_t begin = SelectionBegin();
  text_.erase(begin, SelectionEnd() - begin);
  MoveTo(begin, false);
}

void TextEditor::MoveTo(size_t position, bool select) {
  caret_ = std::min(position, text_.size());
  if (!select) anchor_ = caret_;
}

void TextEditor::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

// A word step crosses blanks, then the word: from the end of "ab cd " it goes to 3.
size_t TextEditor::Before(bool word) const {
  size_t at = caret_;
  if (!word) return at > 0 ? at - 1 : 0;
  while (at > 0 && IsSpace(text_[at - 1])) --at;
  while (at > 0 && !IsSpace(text_[at - 1])) --at;
  return at;
}

size_t TextEditor::After(bool word) const {
  size_t at = caret_;
  if (!word) return std::min(at + 1, text_.size());
  while (at < text_.size() && IsSpace(text_[at])) ++at;
  while (at < text_.size() && !IsSpace(text_[at])) ++at;
  return at;
}

}  // namespace hall
