// One group of the cowboy table's cards: the five public cards, or a side's two hole cards. Each card rests
// at its parent's origin; it is dealt face down from the deal point, turned with the face the server names,
// and the public cards outside the winning hand are darkened. A reset hides every card at its place.
#pragma once

#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace hall {

class Niu_Poker;

class CowBoyPokerMgr : public Component {
 public:
  static constexpr float kMove = 0.4f, kStep = 0.2f, kTurn = 0.3f, kLeftStep = 0.1f;

  std::vector<Ref<Niu_Poker>> Pokers;
  // Where the cards are dealt from.
  Ref<Object> tran_fapai;

  void defaultCard();
  // The hole cards: the first at once, the second 0.2 s later, each in 0.4 s.
  void Fapai();
  // The public cards: the first at once, the four others together 0.2 s later.
  void PublicFapai();
  // The hole cards' faces, then both turn, 0.2 s apart; a missing code shows the back.
  void Kaipai(std::span<const int> codes);
  // The public cards' faces as far as the codes go (five at most), and the first of them turns.
  void PublicKaiPai(std::span<const int> codes);
  // Cards 1 to 4 take their faces from the whole board and turn, the first at once and the rest 0.1 s later.
  void PublicLeftKaiPai(std::span<const int> codes);
  // Darkens every card whose face is not among `codes`.
  void MaskCards(std::span<const int> codes);
  // Lays the cards face up at once, as far as the codes go, for a table joined after they were turned.
  void ShowFaces(std::span<const int> codes);
  // Stops the group's own moves and turns.
  void OnQuitGame();

  static void Describe(Type<CowBoyPokerMgr>& type);

 private:
  void Deal(const std::vector<float>& starts);
  void Turn(size_t card, float delay);
  void SetFace(size_t card, int code);
};

}  // namespace hall
