// One font file: it shapes runs of characters and draws their glyphs. `Fonts` owns every typeface. The file
// is opened at first use; one that cannot be read is logged and then has no characters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace hall {

class Typeface;

// A glyph of shaped text. Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
  Typeface* face = nullptr;
  uint32_t index = 0;
  uint32_t character = 0;  // the first character that the glyph stands for
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;
};

// Coverage of one glyph, a byte to a pixel, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the left edge
  int top = 0;   // from the baseline up to the top edge
  std::vector<uint8_t> pixels;
};

class Typeface {
 public:
  // `thickened` makes a bold face out of a file that has only a regular one.
  Typeface(std::filesystem::path file, bool thickened);
  ~Typeface();

  bool Has(char32_t character);

  // Appends the glyphs of the characters from `begin` up to `end`.
  void Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& out);

  // Draws a glyph at `pixelsPerEm`, grown on all sides by `outline` pixels.
  GlyphBitmap Draw(uint32_t glyph, int pixelsPerEm, float outline);

 private:
  struct File;
  File& Opened();

  std::filesystem::path path_;
  bool thickened_;
  std::shared_ptr<File> file_;
};

}  // namespace hall
