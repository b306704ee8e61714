/*
 * Keeps one card's suit, rank, value and pip layout and turns them into sprite names on the
 * widget's parts. Take stores a record and works out its point; SetPokerInfo then draws the
 * corners and pips from the stored fields, so Take has to come first.
 */
#include "games/cards/baccarat/p_poker.h"

#include <array>

#include "core/base/offer.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"
#include "games/cards/baccarat/a_pokers.h"

namespace hall {

const char* P_Poker::NameOf(CardColor color) {
  // Indexed by the enumerator's number, so the order must follow CardColor. The strings serve as
  // sprite names, and their spelling has to match the images.
  static constexpr std::array<const char*, 5> kNames = {"Unknow", "HeiTao", "HongTao", "MeiHua", "FangKuai"};
  return kNames[static_cast<size_t>(color)];
}

const char* P_Poker::NameOf(CardRank rank) {
  static constexpr std::array<const char*, 14> kNames = {"Zero", "One",  "Two",   "Three", "Four",
                                                         "Five", "Six",  "Seven", "Eight", "Nie",
                                                         "Ten",  "Jack", "Queen", "King"};
  return kNames[static_cast<size_t>(rank)];
}

void P_Poker::Take(const Record& record) {
  cColor = record.color;
  cRank = record.rank;
  cValue = record.value;
  cTexture = record.texture;
  // Reads cValue, so it runs after the value is stored.
  SetbValue();
}

void P_Poker::SetbValue() {
  if (const std::optional<int> point = baccarat::PointOf(cValue)) bValue = *point;
}

// Cards of the first suit's run show plain indices, the others' the "_B" ones.
void P_Poker::SetValue() {
  if (cValue < 0 || cValue > 52) return Log::Error("wrong poker !");
  // Rank One with value 1 gives "One", and with value 14 it gives "One_B".
  const std::string name = std::string(NameOf(cRank)) + (cValue > 13 ? "_B" : "");
  for (Sprite* corner : {P_Value1.get(), P_Value2.get()}) {
    if (corner) corner->SetSpriteName(name);
  }
}

void P_Poker::SetSigns() {
  for (const int place : cTexture) {
    const std::string name = std::to_string(place);
    for (const Ref<Sprite>& pip : PokerSign) {
      // A layout of {8, 9} lights the pips whose objects are named "8" and "9"; empty references
      // are skipped.
      if (!pip || pip->object().name() != name) continue;
      pip->SetSpriteName(NameOf(cColor));
      pip->object().SetActive(true);
    }
  }
}

void P_Poker::SetPokerInfo(int) {
  SetValue();
  SetSigns();
}

void P_Poker::Describe(Type<P_Poker>& type) {
  type.FIELD(P_Poker, P_Value1).FIELD(P_Poker, P_Value2).FIELD(P_Poker, PokerSign);
  type.Method("CValue", &P_Poker::CValue).Method("BValule", &P_Poker::BValule);
  type.Method("SetValue", &P_Poker::SetValue).Method("SetSigns", &P_Poker::SetSigns);
  type.Method("SetPokerInfo", &P_Poker::SetPokerInfo);
}

}  // namespace hall
