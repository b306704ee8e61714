/*
 * Turns a Drawing into the bytes of an image file. Draw adds the symbols of the figures that the
 * SVG refers to, Paint renders the result with librsvg onto a Cairo surface, and Encode converts
 * the pixels and saves them through GdkPixbuf. DigestOf names the result for the cache without
 * drawing it. The table of figures is filled by the first thread that needs it and only read
 * afterwards, while the other steps work on local data.
 */
#include "tools/pack/rasteriser.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "tools/pack/storage.h"

namespace hall::pack {
namespace {

// Raised when the same drawing comes out differently, so that the cache is not trusted.
constexpr std::string_view kRevision = "picture 1";
constexpr float kUsualScale = 1.5f;
// From this many square units on, a picture would cost too much memory at the usual scale.
constexpr float kBigArea = 350'000;
constexpr int kMaxSide = 4096;
constexpr int kFigureSide = 128;
constexpr std::string_view kFigureMark = "\"#noto-";

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Takes over the error: its message is copied before it is freed.
[[noreturn]] void Fail(GError* error) {
  const std::string message = g_strchomp(error->message);
  g_error_free(error);
  throw std::runtime_error(message);
}

bool IsBig(const Drawing& drawing) { return drawing.width * drawing.height >= kBigArea; }

// At the usual scale 200 by 100 units become 300 by 150 pixels, while 700 by 500 units reach
// kBigArea and stay 700 by 500. A scale of the drawing's own overrides both.
int Pixels(const Drawing& drawing, float units) {
  const float pixels = std::round(units * drawing.scale.value_or(IsBig(drawing) ? 1 : kUsualScale));
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(pixels >= 1 && pixels <= kMaxSide)) {
    throw std::runtime_error(fmt::format("a picture's sides are from 1 to {} pixels", kMaxSide));
  }
  return static_cast<int>(pixels);
}

Surface Paint(const std::string& svg, const Drawing& drawing) {
  GError* error = nullptr;
  const Owned<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) Fail(error);

  const int width = Pixels(drawing, drawing.width), height = Pixels(drawing, drawing.height);
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
  // Rounding changes the ratio a little, so each axis gets its own: 101 units make 152 pixels, and
  // a factor of 152/101 instead of 1.5 fills the surface to its edge.
  cairo_scale(pen.get(), width / double{drawing.width}, height / double{drawing.height});
  const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
  if (!rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) Fail(error);
  cairo_surface_flush(surface.get());
  return surface;
}

// Cairo's pixels have alpha multiplied in; the files' have not.
std::string Encode(cairo_surface_t* surface, bool mayLoseDetail) {
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  // An ARGB32 row has no padding, so the surface reads as one run of pixels, with alpha in the top
  // byte.
  const std::span source(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
                         static_cast<size_t>(width) * static_cast<size_t>(height));
  // JPEG has no alpha, so a single pixel that is not opaque keeps a big picture a PNG.
  const bool jpeg =
      mayLoseDetail && std::ranges::all_of(source, [](uint32_t pixel) { return pixel >> 24 == 255; });

  std::vector<guchar> bytes;
  bytes.reserve(source.size_bytes());
  for (const uint32_t pixel : source) {
    const uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      // Divides alpha out and rounds to the nearest: a stored 64 at alpha 128 gives (64 * 255 +
      // 64) / 128 = 128. At alpha 0 there is no colour to recover, and the division would be by
      // zero.
      bytes.push_back(static_cast<guchar>(alpha ? ((pixel >> shift & 255) * 255 + alpha / 2) / alpha : 0));
    }
    if (!jpeg) bytes.push_back(static_cast<guchar>(alpha));
  }

  // The pixbuf borrows the bytes without copying them, so they have to outlive it.
  const Owned<GdkPixbuf> image(gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, !jpeg, 8, width,
                                                        height, width * (jpeg ? 3 : 4), nullptr, nullptr),
                               g_object_unref);
  gchar* file = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  if (!gdk_pixbuf_save_to_buffer(image.get(), &file, &size, jpeg ? "jpeg" : "png", &error,
                                 jpeg ? "quality" : "compression", jpeg ? "94" : "4", nullptr)) {
    Fail(error);
  }
  const std::unique_ptr<gchar, decltype(&g_free)> owner(file, g_free);
  return {file, size};
}

}  // namespace

Rasteriser::Rasteriser(std::filesystem::path figures)
    : figures_(std::move(figures)), figuresVersion_(Digest({Slurp(figures_ / "package.json")})) {}

// The usual scale and the area limit are not part of the digest, so a change to them calls for a
// new kRevision.
std::string Rasteriser::DigestOf(const Drawing& drawing) const {
  const std::string size = fmt::format("{} {} {}", drawing.width, drawing.height, drawing.scale.value_or(0));
  return Digest({kRevision, LIBRSVG_VERSION, figuresVersion_, size, drawing.svg});
}

std::string Rasteriser::Draw(const Drawing& drawing) {
  if (drawing.svg.find("feDropShadow") != std::string::npos) {
    throw std::runtime_error("feDropShadow is not drawn; blur, offset and merge instead");
  }
  return Encode(Paint(WithFigures(drawing.svg), drawing).get(), IsBig(drawing));
}

std::string Rasteriser::WithFigures(std::string svg) {
  std::set<std::string> used;
  // A reference such as href="#noto-cat" yields cat. The set gives a figure one symbol however
  // often it is used.
  for (size_t at = 0; (at = svg.find(kFigureMark, at)) != std::string::npos;) {
    at += kFigureMark.size();
    used.insert(svg.substr(at, svg.find('"', at) - at));
  }
  for (const std::string& figure : used) {
    svg.insert(std::min(svg.rfind("</svg>"), svg.size()),
               fmt::format(R"(<symbol id="noto-{}" {}</symbol>)", figure, Symbol(figure)));
  }
  return svg;
}

// What follows the id in the figure's <symbol>.
const std::string& Rasteriser::Symbol(const std::string& figure) {
  // Other threads wait here until the table is complete. If reading throws, the flag stays unset
  // and the next call tries again.
  std::call_once(symbolsRead_, [this] {
    const auto package = nlohmann::json::parse(Slurp(figures_ / "icons.json"));
    for (const auto& [name, icon] : package.at("icons").items()) {
      symbols_[name] =
          fmt::format(R"(viewBox="0 0 {} {}" stroke-linejoin="miter">{})", icon.value("width", kFigureSide),
                      icon.value("height", kFigureSide), icon.at("body").get_ref<const std::string&>());
    }
    // Aliases come after the icons because they copy their parent's text.
    for (const auto& [name, alias] : package.at("aliases").items()) {
      symbols_[name] = symbols_[alias.at("parent").get<std::string>()];
    }
  });
  const auto found = symbols_.find(figure);
  if (found == symbols_.end()) throw std::runtime_error(fmt::format("unknown picture \"noto:{}\"", figure));
  return found->second;
}

}  // namespace hall::pack
