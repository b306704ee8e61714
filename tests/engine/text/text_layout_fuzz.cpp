// Any bytes, in any frame, give lines whose glyphs and carets lie inside the text.
#include <cstdlib>

#include "engine/base/text.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kFrameBytes = 3;
  // Three bytes set the frame and the rest are the text, which is empty when exactly three arrive.
  if (size < kFrameBytes) return 0;
  static hall::Fonts fonts;
  const std::string_view text(reinterpret_cast<const char*>(data) + kFrameBytes, size - kFrameBytes);
  // Decoding replaces bad bytes, so the stripped text is held against the re-encoded one, not
  // against the raw input.
  if (hall::StripMarkup(hall::EscapeMarkup(text)) != hall::EncodeUtf8(hall::DecodeUtf8(text))) std::abort();

  hall::TextLayout layout;
  layout.SetText(text, true, fonts.Get(""), false);
  // The third byte gives both the line limit and the shrinking: 7 gives 7 / 2 % 4 = 3 lines and,
  // being odd, turns shrinking on.
  layout.Arrange({.width = static_cast<float>(data[0]),
                  .height = static_cast<float>(data[1]),
                  .maxLines = data[2] / 2 % 4,
                  .shrink = data[2] % 2 == 1});
  const size_t length = layout.Text().characters.size();
  for (const hall::TextLine& line : layout.Lines()) {
    for (const hall::PlacedGlyph& glyph : layout.Glyphs(line)) {
      if (glyph.shape.character >= length) std::abort();
    }
    if (layout.LineOf(layout.CaretAt(line, line.width)) >= layout.Lines().size()) std::abort();
  }
  return 0;
}
