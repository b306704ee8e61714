// The parts that only some machines have, as the engine and the classic window reach them: the lion and
// dragon scene and its effect panel, the bonus games and the double-up guess. Each part sets itself while
// it lives and clears itself when it goes; a machine without it finds none.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hall {

// The judge of the running machine, which takes over when the reels have stopped.
class SlotEvaluator {
 public:
  static SlotEvaluator* Ins();
  static void Set(SlotEvaluator* evaluator);
  virtual ~SlotEvaluator() = default;
  virtual void judgeSloto() = 0;
};

// The lion and dragon machines' effects over the reels, one place for each grid position.
class SlotEffects {
 public:
  static SlotEffects* Ins();
  static void Set(SlotEffects* effects);
  virtual ~SlotEffects() = default;
  virtual void HideAllReelTx() = 0;
  virtual void HideAllSymbol() = 0;
  virtual void ShowReelTx(int reel) = 0;
  virtual void ShowWSSymbol(int position, int type) = 0;
  virtual void ShowWLSymbol(int position, int type) = 0;
};

// The lion and dragon machines' scene around the classic window.
class SlotScene {
 public:
  static SlotScene* Ins();
  static void Set(SlotScene* scene);
  virtual ~SlotScene() = default;
  virtual void LoadUI() = 0;
  virtual void PlayLionAnim(const char* animation) = 0;
  virtual void PlayDlAnim(int multiplier) = 0;
  virtual void EnterFreePlane() = 0;
  virtual void ChangeToFreeScene() = 0;
  virtual void ExitFreeGame() = 0;
  virtual void ShowWLFreeWindow() = 0;
  virtual void CloseWDFreePanel() = 0;
  virtual void ShowHelpPanel() = 0;
};

// A bonus game that a themed machine opens with the spin's lucky numbers, and which posts "OVER_ROLLPLATE"
// when it ends: the odds wheel, the charm.
class SlotBonus {
 public:
  static SlotBonus* Wheel();
  static SlotBonus* Charm();
  static void SetWheel(SlotBonus* bonus);
  static void SetCharm(SlotBonus* bonus);
  virtual ~SlotBonus() = default;
  virtual void Open(const std::vector<int>& luckyNumbers) = 0;
  virtual void Close() {}
  // What the lucky numbers multiply the stake by: by default their sum.
  virtual int64_t Multiplier(std::span<const int> luckyNumbers) const;
};

// The double-up guess of the machines that offer one.
class SlotGuess {
 public:
  static SlotGuess* Ins();
  static void Set(SlotGuess* guess);
  virtual ~SlotGuess() = default;
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  virtual void Dispose() = 0;
};

}  // namespace hall
