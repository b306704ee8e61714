#include "engine/render/texture_sheet.h"

#include <array>
#include <vector>

#include "stage.h"

namespace hall {
namespace {

constexpr int kStep = TextureSheet::kExtentStep;

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Framed as the painter frames them, with one pixel all round.
PixelRect Framed(const PixelRect& place) {
  return {place.x - TextureSheet::kFrame, place.y - TextureSheet::kFrame,
          place.width + 2 * TextureSheet::kFrame, place.height + 2 * TextureSheet::kFrame};
}

TEST(TextureSheet, PacksCopiesApartWithinAnExtentThatGrowsByStepsWithWhatItHolds) {
  TextureSheet sheet;
  sheet.BeginFrame();
  EXPECT_EQ(sheet.Extent(), (PixelSize{kStep, kStep}));

  // Tall and flat ones mixed, as a lobby's pictures come.
  std::vector<std::shared_ptr<const Texture>> textures;
  std::vector<PixelRect> places;
  int64_t area = 0;
  for (int i = 0; i < 120; ++i) {
    const int width = 20 + i * 37 % 300, height = 10 + i * 53 % 220;
    textures.push_back(Texture::FromImage(Image(width, height, kRed)));
    const auto place = sheet.Place(*textures.back(), 0);
    ASSERT_TRUE(place) << i;
    EXPECT_EQ(place->width, width);
    EXPECT_EQ(place->height, height);
    places.push_back(*place);
    area += int64_t{width + 2} * (height + 2);
  }
  const PixelSize extent = sheet.Extent();
  EXPECT_EQ(extent.width % kStep == 0 || extent.width == TextureSheet::kSide, true);
  EXPECT_EQ(extent.height % kStep, 0);
  for (size_t i = 0; i < places.size(); ++i) {
    const PixelRect framed = Framed(places[i]);
    EXPECT_GE(framed.x, 0);
    EXPECT_GE(framed.y, 0);
    EXPECT_LE(framed.x + framed.width, extent.width) << i;
    EXPECT_LE(framed.y + framed.height, extent.height) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(framed, Framed(places[j]))) << i << " and " << j;
  }
  // Most of what the extent covers is held, and it is far from the whole sheet.
  EXPECT_GT(static_cast<double>(area), 0.6 * extent.width * extent.height);
  EXPECT_LT(int64_t{extent.width} * extent.height, int64_t{TextureSheet::kSide} * TextureSheet::kSide / 4);

  // A copy keeps its place while most of the sheet is in use; once most of it has been out of use for two
  // seconds' frames, the sheet starts afresh and holds only what is drawn from then on.
  const uint64_t generation = sheet.generation();
  for (int frame = 0; frame < 120; ++frame) {
    sheet.BeginFrame();
    for (size_t i = 0; i < textures.size(); i += frame < 60 ? 1 : 8) sheet.Place(*textures[i], 0);
  }
  EXPECT_EQ(sheet.generation(), generation);
  EXPECT_EQ(sheet.Place(*textures.front(), 0), places.front());
  for (int frame = 0; frame < 62 && sheet.generation() == generation; ++frame) {
    sheet.BeginFrame();
    sheet.Place(*textures.front(), 0);
  }
  EXPECT_NE(sheet.generation(), generation);
  EXPECT_EQ(sheet.Extent(), (PixelSize{kStep, kStep}));
  sheet.Clear();
  EXPECT_EQ(sheet.Extent(), (PixelSize{kStep, kStep}));
}

class GrowingSheet : public Stage {};

// The GPU's sheet is made afresh, larger, as pictures come; what it held before stays where it was.
TEST_F(GrowingSheet, KeepsWhatItHeldAsItGrows) {
  AddSprite(root, {-300, 0}, {40, 40}, Picture::Of(Quarters()));
  const auto quarters = [this] {
    return std::array{At(-319, 19), At(-281, 19), At(-319, -20), At(-281, -20)};
  };
  Shoot();
  EXPECT_THAT(quarters(), testing::ElementsAre(Near(kRed), Near(kGreen), Near(kBlue), Near(kWhite)));

  // Enough pictures, drawn at their size, to take the sheet well past its first extent, a few at a time.
  Color32 last;
  for (int i = 0; i < 24; ++i) {
    last = {static_cast<uint8_t>(40 + i * 8), 200, static_cast<uint8_t>(250 - i * 8)};
    AddSprite(root, {-100 + i * 20, 0}, {200, 180}, Picture::Of(Image(200, 180, last)));
    if (i % 6 == 5) Shoot();
  }
  EXPECT_THAT(quarters(), testing::ElementsAre(Near(kRed), Near(kGreen), Near(kBlue), Near(kWhite)));
  EXPECT_THAT(At(360, 0), Near(last));
}

}  // namespace
}  // namespace hall
