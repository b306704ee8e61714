/*
 * Chooses a typeface for each character and shapes the text in runs of one face. Fonts builds a
 * chain from a list of files, puts the standard chain behind it, and keeps the finished Font under
 * its address. Faces are shared between fonts and live in a map whose nodes never move, so the
 * bare pointers in the chains hold for as long as the Fonts instance does.
 */
#include "engine/text/font.h"

#include <hb.h>

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/registry.h"

namespace hall {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype";
constexpr std::string_view kStandardChain = R"(
  noto/NotoSans-Regular.ttf         noto/NotoSans-Bold.ttf
  wqy/wqy-microhei.ttc
  noto/NotoSansMyanmar-Regular.ttf  noto/NotoSansMyanmar-Bold.ttf
  noto/NotoSansThai-Regular.ttf     noto/NotoSansThai-Bold.ttf
  noto/NotoSansSymbols2-Regular.ttf
  noto/NotoSansSymbols-Regular.ttf  noto/NotoSansSymbols-Bold.ttf
)";
constexpr float kTabWidth = 1;

bool IsControl(char32_t character) { return character < U' ' || character == U'\x7f'; }

// Marks and joiners must be shaped together with the character before them.
bool ClingsToPrevious(char32_t character) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return true;
    default: return false;
  }
}

}  // namespace

// Unlike ClingsToPrevious, this counts enclosing marks and leaves out format characters such as
// the joiner U+200D.
bool IsCombiningMark(char32_t character) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
    default: return false;
  }
}

Typeface* Font::FaceFor(char32_t character, bool bold, Typeface* previous) const {
  if (IsControl(character)) return nullptr;
  // Staying with the previous face matters even if an earlier link has the mark too: a change of
  // face would split the run and part the mark from its base.
  if (previous && ClingsToPrevious(character) && previous->Has(character)) return previous;
  for (const Link& link : chain_) {
    if (Typeface* face = bold ? link.bold : link.regular; face->Has(character)) return face;
  }
  // The first link takes what no face has, so only control characters give null. The chain must
  // not be empty.
  return bold ? chain_.front().bold : chain_.front().regular;
}

void Font::Shape(std::u32string_view text, bool bold, std::vector<ShapedGlyph>& out) const {
  Typeface* runFace = nullptr;
  size_t runStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    Typeface* face = FaceFor(text[i], bold, runFace);
    // With "ab\tc" in one face, the tab at 2 ends the run and shapes 0 to 2, then adds its own
    // glyph. A new run starts at 3 and is shaped after the loop. Shaping the old run first keeps
    // the glyphs in text order.
    if (face != runFace) {
      if (runFace) runFace->Shape(text, runStart, i, out);
      runFace = face;
      runStart = i;
    }
    if (!face)
      out.push_back({.character = static_cast<uint32_t>(i), .advance = text[i] == U'\t' ? kTabWidth : 0});
  }
  if (runFace) runFace->Shape(text, runStart, text.size(), out);
}

float Font::Advance(char32_t character, bool bold) const {
  std::vector<ShapedGlyph> glyphs;
  Shape({&character, 1}, bold, glyphs);
  float advance = 0;
  for (const ShapedGlyph& glyph : glyphs) advance += glyph.advance;
  return advance;
}

const Font& Fonts::Get(std::string_view address) {
  if (const auto known = fonts_.find(address); known != fonts_.end()) return known->second;
  std::vector<Font::Link> chain;
  if (!address.empty()) {
    // A list that does not load leaves just the standard chain, and that result is kept under the
    // address too, so the load is not tried again.
    if (const auto list = The<Assets>().Load<std::string>(address)) AddLinks(*list, chain);
  }
  AddLinks(kStandardChain, chain);
  return fonts_.emplace(address, Font(std::move(chain))).first->second;
}

void Fonts::AddLinks(std::string_view list, std::vector<Font::Link>& chain) {
  std::istringstream lines{std::string(list)};
  for (std::string line; std::getline(lines, line);) {
    std::string regular, bold;
    // Names are split at white space, so a file name cannot contain any.
    std::istringstream(line) >> regular >> bold;
    if (regular.empty()) continue;
    Typeface* regularFace = Face(regular, false);
    // Without a bold file, as for wqy-microhei.ttc, the regular one is loaded a second time,
    // thickened, under its own key.
    Typeface* boldFace = bold.empty() ? Face(regular, true) : Face(bold, false);
    if (regularFace && boldFace) chain.push_back({regularFace, boldFace});
  }
}

Typeface* Fonts::Face(const std::string& file, bool thickened) {
  const auto path = JoinInside(kFontFolder, file);
  // The null makes AddLinks drop the whole line, as a link needs both weights.
  if (!path) return nullptr;
  return &faces_.try_emplace({file, thickened}, *path, thickened).first->second;
}

}  // namespace hall
