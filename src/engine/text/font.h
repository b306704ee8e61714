// A font is a chain of typefaces in two weights: each character is shown by the first typeface that has it.
// `Fonts`, a single instance, owns them all.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/typeface.h"

namespace hall {

// A combining mark (an accent, a vowel sign, an enclosing circle), drawn on or beside the character before
// it.
bool IsCombiningMark(char32_t character);

class Font {
 public:
  struct Link {
    Typeface* regular;
    Typeface* bold;
  };

  explicit Font(std::vector<Link> chain) : chain_(std::move(chain)) {}

  // Appends the glyphs of `text`, in its order. A control character gives one glyph without a face.
  void Shape(std::u32string_view text, bool bold, std::vector<ShapedGlyph>& out) const;

  // How far one character by itself moves the pen, in ems.
  float Advance(char32_t character, bool bold) const;

 private:
  Typeface* FaceFor(char32_t character, bool bold, Typeface* previous) const;

  std::vector<Link> chain_;
};

class Fonts {
 public:
  // The font at an asset address: a text that lists font files, which go before the standard chain. Each line
  // names a regular file and, if there is one, its bold companion. The empty address is the standard chain.
  const Font& Get(std::string_view address);

 private:
  void AddLinks(std::string_view list, std::vector<Font::Link>& chain);
  Typeface* Face(const std::string& file, bool thickened);

  std::map<std::pair<std::string, bool>, Typeface> faces_;
  std::map<std::string, Font, std::less<>> fonts_;
};

}  // namespace hall
