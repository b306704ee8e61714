#include "games/fishing/common/view/brief_effect.h"

#include <array>
#include <vector>

#include "core/services/mem_pool.h"
#include "engine/animation/tween.h"
#include "engine/scene/pools.h"
#include "tests/support/ui_stage.h"
#include "ui/effects/ui_fx.h"

namespace hall {
namespace {

class BriefEffectsTest : public UiStage {
 protected:
  static bool Out(const Object& effect) { return AMemPool::GetPool(EMemPoolType::Effect).IsSpawned(effect); }

  // Kinds of their own, so that none comes back out of the pool as another.
  std::array<Object*, 3> kinds{&Block(root, "Net0"), &Block(root, "Net1"), &Block(root, "Net2")};
};

// Three effects shown a frame apart, each beside a delayed tween of the same seconds: each goes back to the
// pool on the frame on which its tween calls, and not before.
TEST_F(BriefEffectsTest, EachGoesBackOnTheFrameOnWhichATimerOfItsSecondsCalls) {
  for (const float seconds : {1.0f, 0.35f, 2 * kFrame, kFrame, 0.0f}) {
    BriefEffects effects(seconds);
    std::vector<Object*> shown;
    std::vector<int> called(kinds.size(), -1), back(kinds.size(), -1);
    int frame = 0;
    const auto step = [&] {
      ++frame;
      Frame();
      for (size_t i = 0; i < shown.size(); ++i) {
        if (back[i] < 0 && !Out(*shown[i])) back[i] = frame;
      }
    };
    for (size_t i = 0; i < kinds.size(); ++i) {
      Object* effect = AUIFxManager::Spawn(kinds[i], &root);
      ASSERT_NE(effect, nullptr);
      effects.Add(*effect);
      shown.push_back(effect);
      Tween::After(*this, seconds, [&called, &frame, i] { called[i] = frame; });
      step();
    }
    while (effects.size() > 0 && frame < 200) step();
    EXPECT_EQ(back, called) << seconds;
    EXPECT_EQ(effects.size(), 0u);
  }
}

}  // namespace
}  // namespace hall
