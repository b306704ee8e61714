/*
 * Reads a font file through two libraries: HarfBuzz turns characters into glyph indices and
 * lengths, and FreeType turns a glyph's outline into coverage pixels. Both work on the same bytes,
 * which Opened loads at first use and shares between typefaces of the same path. The shared File
 * also holds one shaping buffer and one FreeType face that calls overwrite, so calls through
 * typefaces of one path must not overlap.
 */
#include "engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/log.h"

namespace hall {
namespace {

constexpr float kSubpixels = 64;  // FreeType counts in 64ths of a pixel
constexpr float kThickening = 0.036f;

// With the release function in the type, the deleter stores nothing, and each handle frees itself
// with the call its library requires.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;
using Outline = Handle<FT_GlyphRec, FT_Done_Glyph>;

// Replaces an outline by the band that a round pen of `radius` pixels draws along it.
void Stroke(FT_Library library, Outline& outline, float radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph band = outline.get();
  // The source glyph is not destroyed by the call, so on success `band` is a new glyph and reset
  // frees the old one. On failure the outline stays as it was.
  if (FT_Glyph_Stroke(&band, stroker, false) == 0) outline.reset(band);
  FT_Stroker_Done(stroker);
}

GlyphBitmap Rasterize(const Outline& outline) {
  FT_Glyph drawn = outline.get();
  // Makes a new glyph and leaves the outline intact, so that Draw can still stroke it afterwards.
  if (FT_Glyph_To_Bitmap(&drawn, FT_RENDER_MODE_NORMAL, nullptr, false) != 0) return {};
  const Outline owner(drawn);
  const auto& glyph = *reinterpret_cast<FT_BitmapGlyph>(drawn);
  GlyphBitmap bitmap{
      static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), glyph.left, glyph.top, {}};
  for (int y = 0; y < bitmap.height; ++y) {
    // FreeType may pad its rows, so they are found by pitch and copied one by one into a buffer
    // without gaps.
    const uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
  }
  return bitmap;
}

void Overlay(GlyphBitmap& under, const GlyphBitmap& over) {
  const int left = over.left - under.left;
  // Tops are measured upwards from the baseline but rows run down, hence the reversed subtraction:
  // with tops 12 and 10, the upper bitmap begins at row 2 of the lower one.
  const int top = under.top - over.top;
  for (int y = std::max(0, -top); y < std::min(over.height, under.height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(over.width, under.width - left); ++x) {
      uint8_t& pixel = under.pixels[(top + y) * under.width + left + x];
      // Coverage adds up and stops at 255, so 200 and 100 give 255 instead of wrapping round to
      // 44.
      pixel = static_cast<uint8_t>(std::min(255, pixel + over.pixels[y * over.width + x]));
    }
  }
}

}  // namespace

// The order of the members matters. They are destroyed last to first, so the library and its face
// go before `bytes`, which a FreeType memory face reads in place.
struct Typeface::File {
  // Mapped once, for shaping and drawing both.
  Handle<hb_blob_t, hb_blob_destroy> bytes;
  Handle<hb_font_t, hb_font_destroy> shaper;
  Handle<hb_buffer_t, hb_buffer_destroy> buffer;
  float emsPerUnit = 0;
  // Opened for the first glyph that is drawn; measuring does without.
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  FT_Face outlines = nullptr;  // belongs to the library
};

Typeface::Typeface(std::filesystem::path file, bool thickened)
    : path_(std::move(file)), thickened_(thickened) {}

Typeface::~Typeface() = default;

Typeface::File& Typeface::Opened() {
  if (file_) return *file_;
  // The regular and the thickened face of a file share what is read from it.
  static std::map<std::filesystem::path, std::weak_ptr<File>> opened;
  // The map holds weak pointers, so it does not keep a file open: when the last typeface using it
  // is gone, the next one reads it again.
  std::weak_ptr<File>& known = opened[path_];
  if ((file_ = known.lock())) return *file_;
  file_ = std::make_shared<File>();
  known = file_;
  file_->bytes.reset(hb_blob_create_from_file(path_.c_str()));
  const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(file_->bytes.get(), 0));
  // Work goes on after the error because HarfBuzz gives empty objects rather than null. The file
  // also stays in `file_`, so later calls do not log again.
  if (hb_face_get_glyph_count(face.get()) == 0) Log::Error("Cannot read the font {}", path_.string());
  file_->shaper.reset(hb_font_create(face.get()));
  file_->buffer.reset(hb_buffer_create());
  // A new HarfBuzz font measures in the file's own units: with 1000 to the em, an advance of 500
  // becomes 0.5.
  file_->emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
  return *file_;
}

bool Typeface::Has(char32_t character) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Opened().shaper.get(), character, &glyph);
}

void Typeface::Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& out) {
  // Without ligatures every Latin letter has a glyph of its own, for carets, colours and letter spacing.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                             HB_FEATURE_GLOBAL_END};
  File& file = Opened();
  hb_buffer_t* buffer = file.buffer.get();
  hb_buffer_clear_contents(buffer);
  // Passing the whole text with a range lets HarfBuzz see the neighbouring characters, and makes
  // cluster values count from the start of the text, as ShapedGlyph::character needs.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(begin), static_cast<int>(end - begin));
  // Set before the guess, which fills in only what is still unset, so glyphs come out left to
  // right in any script.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(file.shaper.get(), buffer, &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const auto ems = [&](hb_position_t units) { return static_cast<float>(units) * file.emsPerUnit; };
  for (unsigned i = 0; i < count; ++i) {
    out.push_back({this, glyphs[i].codepoint, glyphs[i].cluster, ems(places[i].x_advance),
                   ems(places[i].x_offset), ems(places[i].y_offset)});
  }
}

GlyphBitmap Typeface::Draw(uint32_t glyph, int pixelsPerEm, float outline) {
  File& file = Opened();
  // The library also marks that opening was tried: if FreeType rejects the file, `outlines` stays
  // null and Draw returns an empty bitmap.
  if (FT_Library library = nullptr; !file.library && FT_Init_FreeType(&library) == 0) {
    file.library.reset(library);
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(file.bytes.get(), &length);
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), static_cast<FT_Long>(length), 0,
                       &file.outlines);
  }
  FT_Face face = file.outlines;
  if (!face || FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0) return {};
  // Embedded bitmaps are refused because thickening and stroking both need an outline.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  if (thickened_) {
    const FT_Pos growth = std::lround(kThickening * static_cast<float>(pixelsPerEm) * kSubpixels);
    FT_Outline_Embolden(&face->glyph->outline, growth);
    // Emboldening grows the shape to the right and up, so half of it is taken back to centre the
    // glyph. At 50 pixels per em the growth is 115 units, about 1.8 pixels, and the shift 57.
    FT_Outline_Translate(&face->glyph->outline, -growth / 2, -growth / 2);
  }
  FT_Glyph copy = nullptr;
  if (FT_Get_Glyph(face->glyph, &copy) != 0) return {};
  Outline shape(copy);
  const GlyphBitmap body = Rasterize(shape);
  if (outline <= 0 || body.pixels.empty()) return body;
  // The stroke leaves only a band along the edge and replaces the shape, so the body has to be
  // drawn before it and laid over it afterwards.
  Stroke(file.library.get(), shape, outline);
  GlyphBitmap grown = Rasterize(shape);
  Overlay(grown, body);
  return grown;
}

}  // namespace hall
