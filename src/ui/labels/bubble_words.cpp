#include "ui/labels/bubble_words.h"

#include <algorithm>

#include "engine/base/registry.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/label.h"

namespace hall {
namespace {

// What may close a line besides its words: blanks, stops and closing marks.
bool Trails(char32_t c) {
  constexpr std::u32string_view kTrailing = U" \t\u3000，。、；：？！）】》」』”’…,.;:?!)]%";
  return kTrailing.find(c) != kTrailing.npos;
}

class Trial {
 public:
  Trial(const Label& label, std::string_view text, bool markup) : label_(label) {
    layout_.SetText(text, markup, The<Fonts>().Get(label.font()), label.bold());
  }

  size_t LinesAt(float width) {
    layout_.Arrange({.fontSize = label_.fontSize(),
                     .width = width,
                     .letterSpacing = label_.spacing().x,
                     .lineSpacing = label_.spacing().y});
    return layout_.Lines().size();
  }

  // Whether the last line, of two or more, holds one character at most besides what trails it.
  bool LastAlone() const {
    const auto lines = layout_.Lines();
    if (lines.size() < 2) return false;
    const std::u32string& characters = layout_.Text().characters;
    int words = 0;
    for (size_t i = lines.back().firstCharacter; i < lines.back().endCharacter && i < characters.size();
         ++i) {
      if (!Trails(characters[i])) ++words;
    }
    return words <= 1;
  }

  // The least width in [low, high] at which the text takes `lines` lines or fewer; `high` is known to.
  float Least(float low, float high, size_t lines) {
    constexpr float kCloseEnough = 0.5f;
    if (LinesAt(low) <= lines) return low;
    while (high - low > kCloseEnough) {
      const float middle = (low + high) / 2;
      (LinesAt(middle) <= lines ? high : low) = middle;
    }
    return high;
  }

 private:
  const Label& label_;
  TextLayout layout_;
};

}  // namespace

float BubbleWordsWidth(const Label& label, std::string_view text, bool markup, float width, float narrowest,
                       float widest) {
  Trial trial(label, text, markup);
  const size_t lines = trial.LinesAt(width);
  if (!trial.LastAlone()) return width;
  // As many lines, as narrow as they go: the last one takes words from those above.
  if (narrowest < width) {
    const float narrower = trial.Least(narrowest, width, lines);
    trial.LinesAt(narrower);
    if (narrower < width && !trial.LastAlone()) return narrower;
  }
  // One line fewer, as wide as it needs.
  if (widest > width && trial.LinesAt(widest) < lines) {
    const float wider = trial.Least(width, widest, lines - 1);
    trial.LinesAt(wider);
    if (!trial.LastAlone()) return wider;
  }
  return width;
}

}  // namespace hall
