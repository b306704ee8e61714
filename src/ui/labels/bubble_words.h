// How the words in a bubble break: never so that the last line holds a single character with its stop, such
// as "牌。" under a line of the rest. A bubble's label takes the width that this gives it.
#pragma once

#include <string_view>

namespace hall {

class Label;

// The width for `text` in `label` (with its font, weight, size and spacing) near `width`: `width` itself
// where the last line keeps some of the words, else the narrowest from `narrowest` on at which the lines keep
// their count, so that the last one takes more, else the least up to `widest` at which they take one line
// fewer. Where none of them helps, `width`.
float BubbleWordsWidth(const Label& label, std::string_view text, bool markup, float width, float narrowest,
                       float widest);

}  // namespace hall
