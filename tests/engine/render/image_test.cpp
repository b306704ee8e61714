/*
 * Checks how images are encoded, decoded, measured, cropped and resized, and how float colours
 * become bytes. Most tests start from Quarters(), a picture of plainly coloured quarters, and look
 * at pixels well inside one. Broken input is made by cutting or patching freshly encoded bytes,
 * then given to the three ways in: Image throws a reason, Picture returns null and Texture falls
 * back to transparent pixels.
 */
#include "engine/render/image.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/render/picture.h"
#include "stage.h"

namespace hall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Image, SurvivesPngExactlyAndJpegNearly) {
  Image image = Quarters(64);
  const Image jpeg = Image::Decode(image.EncodeJpeg(95));
  EXPECT_THAT(jpeg.At(8, 8), Near(kRed));
  EXPECT_THAT(jpeg.At(8, 56), Near(kBlue));

  // A translucent pixel shows that PNG keeps colour and alpha apart: any multiplying by alpha on
  // the way would lose bits of 10, 20, 30.
  image.At(3, 5) = {10, 20, 30, 40};
  EXPECT_TRUE(std::ranges::equal(Image::Decode(image.EncodePng()).pixels(), image.pixels()));
  EXPECT_EQ(Image::Measure(Image(30, 7).EncodeJpeg()), (PixelSize{30, 7}));
  EXPECT_THROW(Image().EncodePng(), ImageError);
}

// Each channel rounds to the nearest byte, and what lies outside, or is no number at all, clamps.
TEST(Image, AColourTakesTheNearestBytes) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The values sit on both sides of each rounding step: 0.001 * 255 = 0.26 gives 0, 0.002 * 255 =
  // 0.51 gives 1. At 1.002 the product is 255.51, which would round to 256 and wrap to 0 in a byte
  // if it were not clamped.
  const std::pair<float, uint8_t> channels[] = {{0, 0},
                                                {-0.0f, 0},
                                                {-0.001f, 0},
                                                {-0.003f, 0},
                                                {-1e9f, 0},
                                                {-inf, 0},
                                                {nan, 0},
                                                {0.001f, 0},
                                                {0.002f, 1},
                                                {0.5f, 128},
                                                {127.4f / 255, 127},
                                                {127.6f / 255, 128},
                                                {254.4f / 255, 254},
                                                {1, 255},
                                                {1.002f, 255},
                                                {1e9f, 255},
                                                {inf, 255}};
  for (const auto& [channel, byte] : channels) {
    const Color32 all = Color32::From({channel, channel, channel, channel});
    EXPECT_EQ(all, (Color32{byte, byte, byte, byte})) << channel;
    // Each channel in its own place.
    EXPECT_EQ(Color32::From({channel, 0, 1, 0.5f}), (Color32{byte, 0, 255, 128})) << channel;
    EXPECT_EQ(Color32::From({1, 0.5f, 0, channel}), (Color32{255, 128, 0, byte})) << channel;
  }
}

TEST(Image, RefusesMalformedBytesWithAReason) {
  const std::string png = Quarters().EncodePng();
  const std::string jpeg = Quarters().EncodeJpeg();
  // Overwrites in place and keeps the length, so a patched case fails for its content, not its
  // size. The bytes come by value, which leaves the originals whole for the next case.
  const auto patched = [](std::string bytes, size_t at, std::string_view with) {
    return bytes.replace(at, with.size(), with);
  };
  // A PNG holds its width in bytes 16 to 19: 18 bytes cut it in two, and 0x7f at 16 claims some
  // two billion columns. In a JPEG the height starts five bytes after the FF C0 marker, so 0xF0
  // there claims over 61,000 rows.
  const std::pair<std::string, const char*> cases[] = {
      {"", "neither PNG nor JPEG"},
      {"<html>404</html>", "neither PNG nor JPEG"},
      {png.substr(0, 18), "cut short"},
      {png.substr(0, png.size() / 2), "damaged"},
      {patched(png, 50, "noise"), "damaged"},
      {patched(png, 16, "\x7f"), "cannot be"},
      {jpeg.substr(0, 30), "cut short"},
      {jpeg.substr(0, jpeg.size() - 20), "cut short"},
      {patched(jpeg, jpeg.find("\xFF\xC0") + 5, "\xF0"), "cannot be"},
      {patched(jpeg, 2, "x"), "damaged"},
  };
  for (const auto& [bytes, reason] : cases) {
    EXPECT_THAT([&] { Image::Decode(bytes); }, ThrowsMessage<ImageError>(HasSubstr(reason))) << bytes.size();
    EXPECT_EQ(Picture::Decode(bytes), nullptr);
  }
}

TEST(Image, ATextureWhoseBodyIsDamagedIsTransparent) {
  const std::string png = Quarters().EncodePng();
  const auto texture = Texture::FromEncoded(png.substr(0, png.size() / 2), "half");
  // The header survives in the first half, so the texture keeps its true width of 40 though its
  // body cannot be read.
  EXPECT_EQ(texture->Pixels().width(), 40);
  EXPECT_EQ(texture->Pixels().At(0, 0).a, 0);
}

TEST(Image, CropsToWhatIsInsideAndShrinksWithoutFringes) {
  // The crop spans x 30 to 130 and y -5 to 5; of that, 10 by 5 pixels lie inside the 40 by 40
  // picture.
  const Image corner = Quarters().Crop({30, -5, 100, 10});
  EXPECT_EQ((PixelSize{corner.width(), corner.height()}), (PixelSize{10, 5}));
  EXPECT_EQ(corner.At(0, 0), kGreen);
  EXPECT_TRUE(Quarters().Crop({50, 0, 10, 10}).Empty());

  Image pair(2, 1, {0, 255, 0, 0});
  pair.At(0, 0) = kRed;
  // Colours are weighted by alpha, so the invisible green adds nothing: red stays 255 while alpha
  // averages to 127.5 and rounds to 128. A plain average would give a muddy 128, 128, 0.
  EXPECT_EQ(pair.Resized(1, 1).At(0, 0), (Color32{255, 0, 0, 128}));
}

}  // namespace
}  // namespace hall
