/*
 * Plays the dice double-up panel through its own click handlers against hand-made replies, then
 * reads back its labels, buttons and scores. The account's chips are set before Enter, because
 * joinChips is what the account holds beyond the stake. A round then goes from a click on an area,
 * through waiting, to Throw, which hands the panel its answer directly. The account outlives a
 * Panel, so each test sets its own chips first.
 */
#include "games/slots/shz/shz_compare.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/world.h"
#include "lobby/data/account_util.h"
#include "protocol/games/slots_bonus.pb.h"

namespace hall {
namespace {

// The panel with its buttons, areas and labels, and no pictures.
struct Panel {
  Ref<Object> root;
  Ref<ShzComparePanel> dice;

  Panel() {
    root = Object::Create("Compare");
    // The root stays inactive until the buttons, areas and labels are wired, so activation finds a
    // complete panel.
    root->SetActive(false);
    dice = &root->AddComponent<ShzComparePanel>();
    const auto button = [&](const char* name) {
      ShzBtn& made = Object::Create(name, root.get()).AddComponent<ShzBtn>();
      return Ref<ShzBtn>(&made);
    };
    dice->reduceBtn = button("half");
    dice->addBtn = button("double");
    dice->endBtn = button("end");
    dice->continueBtn = button("continue");
    const auto area = [&](const char* name) {
      Object& object = Object::Create(name, root.get());
      ShzAreaBtn& made = object.AddComponent<ShzAreaBtn>();
      for (int k = 0; k < 4; ++k) made.chipIcons.push_back(&Object::Create("Chip", &object));
      return Ref<ShzAreaBtn>(&made);
    };
    dice->small = area("small");
    dice->equal = area("equal");
    dice->big = area("big");
    for (Ref<Label>* label : {&dice->userMoney, &dice->totalBet, &dice->income, &dice->curRoundTxt})
      *label = &Object::Create("Label", root.get()).AddComponent<Label>();
    root->SetActive(true);
  }

  // A win of 0 makes the round a lost one. Without chips the reply repeats the account's present
  // balance, so only a test that names chips can see the balance change.
  void Throw(int first, int second, int64_t win, std::optional<int64_t> chips = {}) {
    pb::CompareRes reply;
    reply.add_diceresult(first);
    reply.add_diceresult(second);
    reply.set_stcurrentwin(win);
    reply.set_userchips(chips.value_or(AccountUtil::PlayerChips()));
    dice->ReceiveCompareRes(&reply);
  }
};

TEST(ShzComparePanelTest, HalvingAndDoublingOnceARoundAgainstTheChipsNotAtStake) {
  AccountUtil::SetPlayerChips(1001 + 2002);
  Panel panel;
  panel.dice->Enter(1001);
  EXPECT_EQ(panel.dice->joinChips, 2002);
  EXPECT_TRUE(panel.dice->addBtn->IsOn()) << "the chips not at stake are exactly twice the stake";
  // The stake is halved in whole thousandths: 1001 becomes 500, joinChips goes from 2002 to 2502,
  // and the label shows 500 as 0.50.
  panel.dice->ReduceBtnClick();
  EXPECT_EQ(panel.dice->TotalScore, 500);
  EXPECT_EQ(panel.dice->joinChips, 2502);
  EXPECT_EQ(panel.dice->totalBet->text(), "0.50");
  panel.dice->AddBtnClick();
  EXPECT_EQ(panel.dice->TotalScore, 500) << "no doubling after halving";

  AccountUtil::SetPlayerChips(1001 + 2001);
  panel.dice->Enter(1001);
  EXPECT_FALSE(panel.dice->addBtn->IsOn()) << "one thousandth short of twice the stake";
  // The handler is called past the switched-off button, so AddBtnClick itself has to refuse.
  panel.dice->AddBtnClick();
  EXPECT_EQ(panel.dice->TotalScore, 1001);
}

TEST(ShzComparePanelTest, RoundsCountUpAndTheSeventhWonRoundCanOnlyBeCollected) {
  AccountUtil::SetPlayerChips(100'000);
  Panel panel;
  panel.dice->Enter(1000);
  panel.dice->SmallClick();
  EXPECT_TRUE(panel.dice->Waiting());
  panel.dice->SmallClick();  // the areas are off until the answer
  panel.Throw(1, 2, 2000);
  EXPECT_EQ(panel.dice->curRoundTxt->text(), "1/7");
  EXPECT_EQ(panel.dice->small->ChipsShown(), 2);
  for (int round = 2; round <= 7; ++round) {
    ASSERT_TRUE(panel.dice->continueBtn->IsOn()) << round;
    panel.dice->ContinueBtnClick();
    panel.dice->BigClick();
    panel.Throw(5, 5, 2000);
  }
  EXPECT_EQ(panel.dice->curRoundTxt->text(), "7/7");
  EXPECT_TRUE(panel.dice->endBtn->IsOn());
  EXPECT_FALSE(panel.dice->continueBtn->IsOn());
  // Each reply's win replaces the score instead of adding to it: seven wins of 2000 still leave
  // 2000.
  EXPECT_EQ(panel.dice->curScore, 2000);
  EXPECT_EQ(panel.dice->big->ChipsShown(), 4) << "a pair shows four chips";
}

TEST(ShzComparePanelTest, ALostRoundShowsTheStakeLostAndClosesAndBadDiceEndTheDoubleUp) {
  AccountUtil::SetPlayerChips(100'000);
  Panel panel;
  // The other tests play without this label, so the panel has to work with it unset.
  panel.dice->resultPopText = &Object::Create("Result", panel.root.get()).AddComponent<Label>();
  panel.dice->Enter(3000);
  panel.dice->BigClick();
  panel.Throw(1, 2, 0);
  EXPECT_EQ(panel.dice->resultPopText->text(), "-3.00");
  EXPECT_FALSE(panel.dice->endBtn->IsOn());
  // A lost round closes after a delay, so the world is stepped through about 2.5 seconds.
  for (float t = 0; t < 2.5f; t += 0.02f) The<World>().Step(0.02f);
  EXPECT_FALSE(panel.root->activeSelf());

  panel.root->SetActive(true);
  panel.dice->Enter(3000);
  panel.dice->BigClick();
  // The sum of 0 and 7 would be a fair throw, so the panel must check each die and not just the
  // sum.
  panel.Throw(0, 7, 6000, 97'000);
  EXPECT_FALSE(panel.root->activeSelf()) << "dice that cannot be shown end the double-up at once";
  EXPECT_FALSE(panel.dice->Waiting());
  EXPECT_EQ(AccountUtil::PlayerChips(), 97'000) << "the server's chips count all the same";
}

}  // namespace
}  // namespace hall
