/*
 * Opens the table's window through the UI manager, and gives access to the two sides' cards by
 * side and index. The test methods each deal one fixed card through that lookup, and do nothing
 * when the card is not there.
 */
#include "games/cards/baccarat/game.h"

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "engine/render/camera.h"
#include "games/cards/baccarat/a_pokers.h"
#include "ui/windows/ui_manager.h"

namespace hall {

void BaccaratGame::OnCreate() {
  UIManager::Ins().Show("Baccarat", {}, [] { Log::Info("the baccarat table shows"); });
}

void BaccaratFight::OnCreate() {
  // A camera that is already set is kept.
  if (!gameCamera) gameCamera = object().GetComponentInChildren<Camera>();
}

A_Pokers* BaccaratFight::Card(bool banker, int index) const {
  const auto& side = banker ? bankerPokers : playerPokers;
  // An index outside the side's list gives null instead of reading past its end: with two cards
  // listed, 2 and -1 both do. Callers must check the result.
  return index >= 0 && index < std::ssize(side) ? side[static_cast<size_t>(index)].get() : nullptr;
}

void BaccaratFight::test1() {
  if (A_Pokers* card = Card(false, 0)) card->Fapai();
}
void BaccaratFight::test2() {
  if (A_Pokers* card = Card(false, 1)) card->Fapai();
}
void BaccaratFight::test3() {
  if (A_Pokers* card = Card(false, 2)) card->Fapai();
}
void BaccaratFight::test4() {
  if (A_Pokers* card = Card(true, 0)) card->Fapai();
}
void BaccaratFight::test5() {
  if (A_Pokers* card = Card(true, 1)) card->Fapai();
}
void BaccaratFight::test6() {
  if (A_Pokers* card = Card(true, 2)) card->Fapai();
}

void BaccaratFight::Describe(Type<BaccaratFight>& type) {
  using Self = BaccaratFight;
  type.FIELD(Self, gameCamera).FIELD(Self, playerPokers).FIELD(Self, bankerPokers).FIELD(Self, startTime);
  type.Method("test1", &Self::test1).Method("test2", &Self::test2).Method("test3", &Self::test3);
  type.Method("test4", &Self::test4).Method("test5", &Self::test5).Method("test6", &Self::test6);
}

}  // namespace hall
