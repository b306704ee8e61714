/*
 * Builds a card face from bare sprites and checks which pictures the card picks for its corners
 * and pips. Take only hands over the card's data; SetValue or SetPokerInfo must follow before the
 * sprites are looked at.
 */
#include "games/cards/baccarat/p_poker.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"
#include "tests/support/widget_stage.h"

namespace hall {
namespace {

// The card is a plain pointer to a component on root, so it is of use only while that object
// lives.
struct Face {
  Ref<Object> root;
  P_Poker* card = nullptr;
};

class CardFaceWidgetTest : public WidgetStage {
 protected:
  Face MakeFace();
};

// A face with its two corners and pips at the places 1 to 20, each named by its place and shown as "old",
// over an atlas with the pictures it names.
Face CardFaceWidgetTest::MakeFace() {
  Mount("faces", {"old", "Nie", "Nie_B", "Four", "HeiTao"});
  Face face;
  face.root = &Object::Create("Face");
  face.card = &face.root->AddComponent<P_Poker>();
  for (Ref<Sprite>* corner : {&face.card->P_Value1, &face.card->P_Value2}) {
    *corner = &Object::Create("Corner", face.root.get()).AddComponent<Sprite>();
    (*corner)->SetAtlas("faces:");
  }
  for (int place = 1; place <= 20; ++place) {
    Object& pip = Object::Create(std::to_string(place), face.root.get());
    // Starting hidden lets the test see both changes to a listed pip, its picture and its being
    // shown.
    pip.SetActive(false);
    Sprite& sprite = pip.AddComponent<Sprite>();
    sprite.SetAtlas("faces:");
    sprite.SetSpriteName("old");
    face.card->PokerSign.push_back(&sprite);
  }
  return face;
}

TEST_F(CardFaceWidgetTest, CornersByRankAndRunAndPipsOnTheListedPlacesOnly) {
  Face face = MakeFace();
  // The number decides the corner's picture: 22 is 9 + 13, the same rank one run later, and gives
  // Nie_B where 9 gives Nie, with the same colour in both.
  face.card->Take({P_Poker::CardColor::MeiHua, P_Poker::CardRank::Nie, 22, {}});
  EXPECT_EQ(face.card->BValule(), 9);
  face.card->SetValue();
  EXPECT_EQ(face.card->P_Value1->spriteName(), "Nie_B");
  face.card->Take({P_Poker::CardColor::MeiHua, P_Poker::CardRank::Nie, 9, {}});
  face.card->SetValue();
  EXPECT_EQ(face.card->P_Value2->spriteName(), "Nie");
  face.card->Take({P_Poker::CardColor::MeiHua, P_Poker::CardRank::Nie, 60, {}});
  face.card->SetValue();  // out of range: unchanged
  EXPECT_EQ(face.card->P_Value1->spriteName(), "Nie");

  face.card->Take(P_Poker::HeiTao_4());
  face.card->SetPokerInfo(0);
  for (int place = 1; place <= 20; ++place) {
    // The list counts from 0, so the places 14 to 17 are its entries 13 to 16.
    const Sprite& pip = *face.card->PokerSign[place - 1];
    const bool listed = place >= 14 && place <= 17;
    EXPECT_EQ(pip.spriteName(), listed ? "HeiTao" : "old") << place;
    EXPECT_EQ(pip.object().activeSelf(), listed) << place;
  }
  EXPECT_EQ(face.card->P_Value1->spriteName(), "Four");
}

}  // namespace
}  // namespace hall
