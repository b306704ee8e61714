// A card face of the 2D interface composed of parts: two corner indices named after the rank, and pips named
// after the suit on the places that the card's layout lists. A record says which card, with which value and
// layout; the widget shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

class Sprite;

class P_Poker : public Component {
 public:
  enum class CardColor { Unknow, HeiTao, HongTao, MeiHua, FangKuai };
  enum class CardRank { Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nie, Ten, Jack, Queen, King };

  struct Record {
    CardColor color = CardColor::Unknow;
    CardRank rank = CardRank::Zero;
    int value = 0;
    std::vector<int> texture;  // the pip places that show a suit sign
  };
  static Record HeiTao_A() { return {CardColor::HeiTao, CardRank::One, 1, {7}}; }
  static Record HeiTao_2() { return {CardColor::HeiTao, CardRank::Two, 2, {8, 9}}; }
  static Record HeiTao_3() { return {CardColor::HeiTao, CardRank::Three, 3, {7, 8, 9}}; }
  static Record HeiTao_4() { return {CardColor::HeiTao, CardRank::Four, 4, {14, 15, 16, 17}}; }
  static Record HongTao_A() { return {CardColor::HongTao, CardRank::One, 1, {7}}; }

  static const char* NameOf(CardColor color);
  static const char* NameOf(CardRank rank);

  Ref<Sprite> P_Value1, P_Value2;
  // Each pip's object is named by its place's number.
  std::vector<Ref<Sprite>> PokerSign;

  CardColor CColor() const { return cColor; }
  CardRank CRank() const { return cRank; }
  const std::vector<int>& CTexture() const { return cTexture; }
  int CValue() const { return cValue; }
  int BValule() const { return bValue; }

  // The record's card, with its point.
  void Take(const Record& record);
  void SetbValue();
  void SetValue();
  void SetSigns();
  void SetPokerInfo(int value);

  static void Describe(Type<P_Poker>& type);

 private:
  CardColor cColor = CardColor::Unknow;
  CardRank cRank = CardRank::Zero;
  std::vector<int> cTexture;
  int cValue = 0;
  int bValue = 0;
};

}  // namespace hall
