/*
 * Checks sprites that change by themselves: picture sequences, scrolling and curve-driven
 * materials, proportional pictures and pooled effects. Most tests mount a small atlas, add one
 * component beside the fixture's sprite and step an exact number of frames, since the frame on
 * which a picture changes is what they verify.
 */
#include "tests/support/widget_stage.h"
#include "ui/effects/material_animations.h"
#include "ui/effects/ui_fx.h"
#include "ui/sprites/frame_sprites.h"
#include "ui/sprites/picture_widgets.h"

namespace hall {
namespace {

class Sprites : public WidgetStage {
 protected:
  void UseAtlas(const std::string& prefix, int count) {
    std::vector<std::string> names;
    // The pictures are numbered from 1, as the sequences expect.
    for (int i = 1; i <= count; ++i) names.push_back(prefix + std::to_string(i));
    Mount("frames", names);
    sprite.SetAtlas("frames:");
  }
  // Each step is a number of frames, and what shows after them.
  void ExpectSteps(std::initializer_list<std::pair<int, const char*>> steps) {
    // Frames add up from one entry to the next; nothing is reset between them.
    for (const auto& [frames, name] : steps) {
      Frames(frames);
      EXPECT_EQ(sprite.spriteName(), name);
    }
  }
  template <class T>
  T& Animated() {
    UseAtlas("p", 1);
    sprite.SetSpriteName("p1");
    return sprite.object().AddComponent<T>();
  }

  Sprite& sprite = Add<Sprite>(root);
};

TEST_F(Sprites, AFlickerRestsOnItsLastPictureAndReportsEveryCycle) {
  UseAtlas("f", 6);
  auto& flicker = sprite.object().AddComponent<FlickerSprite>();
  flicker.IconName = "f";
  flicker.loop = false;
  flicker.OverFunc = {*this, Note("over")};
  flicker.play();
  // A picture lasts five frames: f1 at frame 5, f6 at frame 30. The report comes one interval
  // later, after frame 34, and the sequence then starts again although loop is off, giving a
  // second report by frame 70.
  ExpectSteps({{4, ""}, {1, "f1"}, {25, "f6"}, {4, "f6"}});
  EXPECT_EQ(TakeHeard(), "");
  ExpectSteps({{1, "f6"}, {5, "f1"}, {30, "f6"}});
  EXPECT_EQ(TakeHeard(), "over over");
}

TEST_F(Sprites, AnAtlasLoopsAndAnEmotePlaysOnce) {
  UseAtlas("p", 3);
  auto& loop = sprite.object().AddComponent<DropLoopUISprite>();
  loop.isAutoPlay = true;
  ExpectSteps({{8, ""}, {1, "p1"}, {9, "p2"}, {9, "p3"}, {9, "p1"}});
  // Both components write to the same sprite, so the first has to stop before the second plays.
  loop.Stop();

  UseAtlas("songhua", 12);
  auto& emote = sprite.object().AddComponent<LoopUISprite>();
  emote.index = 2;
  emote.play();
  ExpectSteps({{59, "songhua11"}, {1, "songhua12"}, {30, "songhua12"}});
  EXPECT_FALSE(emote.isCanPlay());
  // No sequence has this index, so the last picture stays.
  emote.index = 77;
  emote.play();
  ExpectSteps({{30, "songhua12"}});
}

TEST_F(Sprites, APictureKeepsItsProportionsAndItsFirstDepth) {
  Mount("builtin", {"coin"});
  auto& image = sprite.object().AddComponent<SimpleImage>();
  image.setData("Icons/coin", 4);
  // The second call does not change the depth set by the first.
  image.setData("Icons/coin", 9);
  EXPECT_EQ(sprite.depth(), 4);
  image.setSize(200, 1);
  sprite.object().AddComponent<TextureChange>();
  Frame();
  // The height follows from the width of 200 and the picture's proportions; the 1 passed above is
  // not kept.
  EXPECT_EQ(sprite.height(), 133);
}

TEST_F(Sprites, AScrollStartsOverPastItsEnd) {
  auto& scroll = Animated<NcUIAnimation>();
  // The first frame does not move the picture; the 30 after it make half a second and half a turn.
  // With 45 more the sum is 1.25, which starts over near 0.25.
  Frames(31);
  EXPECT_NEAR(sprite.material().offset.x, 0.5f, 0.001f);
  Frames(45);
  EXPECT_NEAR(sprite.material().offset.x, 0.25f, 0.02f);
  scroll.ResetAnimation();
  Frame();
  EXPECT_EQ(sprite.material().offset, Vec2(0));
  EXPECT_FALSE(Add<NcUIAnimation>(root).enabled());
}

TEST_F(Sprites, AControllerLoopsOrHoldsItsEnd) {
  auto& controller = Animated<NcEffectControllerXY>();
  controller.m_AnimLength = 2;
  controller.m_LoopMode = EffectController::LoopMode::Loop;
  controller.m_Color = {Color::Black(), Color::White()};
  controller.m_ScalarX = ValueCurve({{0, 1}, {1, 3}});
  RunFor(2.5f);
  // After 2.5 s a loop of 2 s stands at 0.5, a quarter of the way from black to white.
  EXPECT_NEAR(controller.m_CurTime(), 0.5f, 0.001f);
  EXPECT_NEAR(sprite.material().tint.r, 0.25f, 0.001f);
  controller.m_LoopMode = EffectController::LoopMode::StopAtEnd;
  RunFor(3);
  EXPECT_EQ(sprite.object().localScale(), Vec3(3, 1, 1));
  EXPECT_LT(controller.m_CurTime(), 2.1f);
}

TEST_F(Sprites, EffectsComeFromThePoolUnlessTheDeviceIsTooSlow) {
  OfferEffects();
  EXPECT_EQ(AUIFxManager::PlayUIFx(2000, root), nullptr);
  EXPECT_EQ(AUIFxManager::PlayUIFx(5, root), nullptr);
  // The template's own position tells the two ways of playing apart: by default the effect is put
  // at zero, and with the last argument true it keeps (7, 8).
  The<TemplateLibrary>().Find("Fx")->SetLocalXY({7, 8});
  Object* const effect = AUIFxManager::PlayUIFx(1001, root);
  EXPECT_EQ(At(*effect), Vec2(0));
  AUIFxManager::CancelUIFx(effect);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(AUIFxManager::PlayUIFx(1001, sprite, true), effect);
  EXPECT_EQ(effect->parent(), &sprite.object());
  EXPECT_EQ(At(*effect), Vec2(7, 8));
}

}  // namespace
}  // namespace hall
