/*
 * Encodes a text with libqrencode and paints each dark module as a black square onto a white
 * image, which becomes the picture.
 */
#include "ui/pictures/qr_code.h"

#include <qrencode.h>

#include <memory>

#include "engine/base/log.h"

namespace hall {
namespace {

constexpr int kMarginModules = 1;
constexpr Color32 kPaper{255, 255, 255, 255};
constexpr Color32 kInk{0, 0, 0, 255};

}  // namespace

PicturePtr QrPicture(const std::string& text, int side) {
  if (text.empty()) return nullptr;
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_L), &QRcode_free);
  // A failed encoding counts as 0 and ends in the same warning. A code 21 modules wide in 100
  // pixels gets 100 / 23 = 4 pixels a module, and a corner at 8.
  const int module = code ? side / (code->width + 2 * kMarginModules) : 0;
  if (module < 1) {
    Log::Warn("a text of {} bytes does not fit a QR code of {} pixels", text.size(), side);
    return nullptr;
  }
  Image image(side, side, kPaper);
  const Image dot(module, module, kInk);
  const int corner = (side - module * code->width) / 2;
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) {
      if (code->data[y * code->width + x] & 1) image.Paste(dot, corner + x * module, corner + y * module);
    }
  }
  return Picture::Of(Texture::FromImage(std::move(image)), kQrPictureName);
}

}  // namespace hall
