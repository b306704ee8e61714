/*
 * Holds one raw pointer for each part in variables private to this code, which the static getters
 * return and the setters replace. The pointers start null and own nothing, so a caller tests what
 * it gets, and a part clears its entry before it dies.
 */
#include "games/slots/common/machine/slot_panels.h"

#include <numeric>

namespace hall {
namespace {

SlotEvaluator* evaluator = nullptr;
SlotEffects* effects = nullptr;
SlotScene* scene = nullptr;
SlotBonus* wheel = nullptr;
SlotBonus* charm = nullptr;
SlotGuess* guess = nullptr;

}  // namespace

SlotEvaluator* SlotEvaluator::Ins() { return evaluator; }
void SlotEvaluator::Set(SlotEvaluator* set) { evaluator = set; }
SlotEffects* SlotEffects::Ins() { return effects; }
void SlotEffects::Set(SlotEffects* set) { effects = set; }
SlotScene* SlotScene::Ins() { return scene; }
void SlotScene::Set(SlotScene* set) { scene = set; }
// The int64_t start value makes the sum 64 bits wide: {2, 3, 5} gives 10, an empty list 0.
int64_t SlotBonus::Multiplier(std::span<const int> luckyNumbers) const {
  return std::accumulate(luckyNumbers.begin(), luckyNumbers.end(), int64_t{0});
}

SlotBonus* SlotBonus::Wheel() { return wheel; }
SlotBonus* SlotBonus::Charm() { return charm; }
void SlotBonus::SetWheel(SlotBonus* set) { wheel = set; }
void SlotBonus::SetCharm(SlotBonus* set) { charm = set; }
SlotGuess* SlotGuess::Ins() { return guess; }
void SlotGuess::Set(SlotGuess* set) { guess = set; }

}  // namespace hall
