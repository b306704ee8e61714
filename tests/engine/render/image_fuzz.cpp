// Damages sound pictures, so that inputs get past the header checks and into the decoders.
#include <array>
#include <cstdint>
#include <string>

#include "engine/render/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using hall::Image;
  static const std::array kSound = {Image(9, 7, {1, 2, 3, 4}).EncodePng(),
                                    Image(9, 7, {1, 2, 3, 4}).EncodeJpeg()};
  if (size == 0) return 0;
  std::string bytes = kSound[data[0] % kSound.size()];
  for (size_t i = 1; i + 2 < size; i += 3)
    bytes[(data[i] << 8 | data[i + 1]) % bytes.size()] = static_cast<char>(data[i + 2]);
  try {
    // Large pictures are sound too, and only slow the search.
    if (const auto claimed = Image::Measure(bytes); claimed.width * claimed.height < 10000)
      Image::Decode(bytes);
  } catch (const hall::ImageError&) {
    return 0;
  }
  return 0;
}
