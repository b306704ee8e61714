/*
 * Turns PNG and JPEG bytes into RGBA pixels and back through SDL_image. Measuring reads the size
 * from the header without decoding, and decoding runs that check first, so only bytes with a known
 * start and sides within the limit reach the library. Both encoders go through one template that
 * gathers the library's output in a string. Failures found here are thrown as ImageError.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "engine/render/image.h"

namespace hall {
namespace {

using namespace std::string_view_literals;

// The sv suffix matters: the text holds zero bytes, at which a plain C string would end. It is 16
// bytes long, so the width follows at byte 16 and the height at byte 20.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kJpegStart = "\xFF\xD8"sv;
constexpr auto kJpegEnd = "\xFF\xD9"sv;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Reads up to four bytes, the highest first: 0x01 0x2C gives 300. Running past the end throws,
// which is also what ends a walk through a truncated header. The cast to uint8_t keeps bytes of
// 0x80 and above from being sign-extended.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
  if (at + length > bytes.size()) throw ImageError("the picture is cut short");
  uint32_t value = 0;
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

PixelSize CheckedSize(uint32_t width, uint32_t height) {
  // Compared while still unsigned, so that a huge side cannot turn negative in the casts below.
  if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
    throw ImageError(fmt::format("a picture cannot be {} by {} pixels", width, height));
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

// Of the markers C0 to CF, three start tables and not a frame.
bool StartsFrame(uint32_t marker) {
  return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Hops from segment to segment until a frame header gives the size. Each turn moves forward,
// throws or returns, so the walk ends.
PixelSize MeasureJpeg(std::string_view bytes) {
  for (size_t at = kJpegStart.size();;) {
    if (BigEndian(bytes, at, 1) != 0xFF) throw ImageError("the JPEG header is damaged");
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    // A marker may be preceded by extra 0xFF bytes; step over one and look again.
    if (marker == 0xFF) {
      ++at;
    } else if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) {
      // These carry no length, so the decoder would read on from another place than this walk does.
      throw ImageError("the JPEG header is damaged");
    } else if (StartsFrame(marker)) {
      // The decoder would fill a missing end with grey and call that success.
      if (bytes.find(kJpegEnd, at) == std::string_view::npos) throw ImageError("the picture is cut short");
      // After the marker (2 bytes), the length (2) and the sample precision (1) comes the height,
      // and only then the width.
      return CheckedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    } else {
      // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
      // leads to 20.
      at += 2 + BigEndian(bytes, at + 2, 2);
    }
  }
}

// Runs an encoder against a stream that appends to a string.
template <class Encoder>
std::string Encode(const Image& image, Encoder encoder) {
  if (image.Empty()) throw ImageError("an empty picture cannot be encoded");
  // The surface borrows the image's pixels and does not free them, so the image must outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<Color32*>(image.pixels().data()), image.width(), image.height(), 32,
                            image.width() * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string bytes;
  // Lives on the stack with no close function, so encoders must pass 0 for the argument that lets
  // the library close it.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  // Wherever a seek asks to go, the position stays at the end, since writes only append.
  stream.seek = [](SDL_RWops* self, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  if (!surface || encoder(surface.get(), &stream) != 0) {
    throw ImageError(fmt::format("the picture cannot be encoded: {}", SDL_GetError()));
  }
  return bytes;
}

}  // namespace

PixelSize Image::Measure(std::string_view bytes) {
  // Decode hands the size to SDL as an int.
  if (bytes.size() > INT_MAX) throw ImageError("the picture is too large");
  if (bytes.starts_with(kJpegStart)) return MeasureJpeg(bytes);
  if (!bytes.starts_with(kPngStart)) throw ImageError("the picture is neither PNG nor JPEG");
  return CheckedSize(BigEndian(bytes, kPngStart.size(), 4), BigEndian(bytes, kPngStart.size() + 4, 4));
}

Image Image::Decode(std::string_view bytes) {
  // Called for its exceptions; the size itself is not needed.
  Measure(bytes);
  const auto load = bytes.starts_with(kPngStart) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface loaded(load(stream), SDL_FreeSurface);
  if (stream) SDL_RWclose(stream);
  // A null is passed along from the stream to here, so the one check below covers opening, loading
  // and converting.
  const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!rgba) throw ImageError(fmt::format("the picture is damaged: {}", SDL_GetError()));

  Image image(rgba->w, rgba->h);
  for (int y = 0; y < image.height(); ++y) {
    // Copied row by row, because the pitch of a surface may be wider than its pixels.
    std::memcpy(&image.At(0, y),
                static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(image.width()) * sizeof(Color32));
  }
  return image;
}

std::string Image::EncodePng() const {
  return Encode(*this,
                [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Image::EncodeJpeg(int quality) const {
  return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
    return IMG_SaveJPG_RW(surface, stream, 0, std::clamp(quality, 1, 100));
  });
}

}  // namespace hall
