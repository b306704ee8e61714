// Draws QR codes.
#pragma once

#include <string>

#include "engine/render/picture.h"

namespace hall {

// Black on white, `side` pixels square, as large as fits with a thin margin; show it on a white ground. Null
// for an empty text, and for one too long for that size.
PicturePtr QrPicture(const std::string& text, int side);

// The name of the pictures that QrPicture makes, and of a picture made around one.
inline constexpr char kQrPictureName[] = "qr code";

}  // namespace hall
