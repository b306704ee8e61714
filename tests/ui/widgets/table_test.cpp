/*
 * Checks what lies on a game table: chip buttons, flying chips, stacks, countdowns, cards, the
 * dealer's speech and the width of a bubble's words. The chip fixture loads a small price table
 * and a separate list for one game, and the clock fixture turns sounds into notes. Many of the
 * tests are about time and ownership: an effect borrowed from the pool has to go back once and not
 * be touched afterwards, and a routine or fade-out that is still waiting must not disturb what has
 * been started since. To prove this they play the same effect again and compare the object they
 * receive.
 */
#include <limits>

#include "core/base/global_variable.h"
#include "core/services/audio_item.h"
#include "core/services/audio_manager.h"
#include "engine/platform/preferences.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/label.h"
#include "resources/tables/room_rows.pb.h"
#include "tests/support/widget_stage.h"
#include "ui/chips/chips.h"
#include "ui/chips/fly_chips.h"
#include "ui/chips/stack_chips.h"
#include "ui/labels/bubble_words.h"
#include "ui/table/countdown.h"
#include "ui/table/dealer.h"
#include "ui/table/niu_poker.h"
#include "ui/table/ticks.h"

namespace hall {
namespace {

using testing::ElementsAre;
using Kind = Countdown::CountDownType;

class ChipWidgets : public WidgetStage {
 protected:
  ChipWidgets() {
    OfferEffects();
    Mount("chipsres", {"c100", "c500", "c1000", "c5000", "room"});
    // The rows are deliberately out of price order, so a stack has to sort them itself.
    Load(tables().p_chipsInfo,
         {R"(keyId: 3 iPrice: 1000 szIcon: "c1000" iShape: 3)", R"(keyId: 1 iPrice: 100 szIcon: "c100")",
          R"(keyId: 4 iPrice: 5000 szIcon: "c5000" iShape: 2)", R"(keyId: 2 iPrice: 500 szIcon: "c500")"});
    // The game's list begins with a null entry, which a search has to skip.
    ChipRows::Ins().roomLists.push_back(
        {1008, "Game_CowBoy", [this] { return ChipList{nullptr, &roomChip}; }});
  }

  const rows::ChipsInfo roomChip = ParseText<rows::ChipsInfo>(R"(keyId: 9 iPrice: 500 szIcon: "room")");
};

TEST_F(ChipWidgets, AButtonIsFilledFromItsGamesListAndRemembersItsSelection) {
  auto& button = Add<Chips>(root);
  button.chipsIcon = Add<Sprite>(button.object());
  button.squareChipEffect = Node(button.object(), "Square");
  globals().current_gamemode = 1008;
  globals().current_roomID = 77;
  button.SetChipsInfoByPrice(500);
  // The game's list has no chip at 100, so the button keeps the one at 500, and its id 9 is what
  // gets stored under the room's number.
  button.SetChipsInfoByPrice(100);
  EXPECT_EQ(button.chipsIcon->spriteName(), "room");
  button.SelectChips();
  EXPECT_EQ(The<Preferences>().GetInt("CowBoy_SelectedChips77"), 9);

  for (const auto& [id, square] : {std::pair{3, true}, {1, false}}) {
    button.SetChipsInfoById(id);
    button.VpSelectChips();
    EXPECT_EQ(button.squareChipEffect->activeSelf(), square);
    EXPECT_EQ(button.chipsParticle->localScale(), Vec3(1.5f));
    button.UnSelectChips();
    EXPECT_FALSE(button.squareChipEffect->activeSelf() || button.chipsParticle->activeSelf());
  }
  // Selecting again reuses the particle: the children are still the icon, the square and one
  // particle.
  EXPECT_EQ(button.object().ChildCount(), 3);
  button.SetChipsInfoById(50);
  // An unknown id is taken over, but the price remains that of the chip before it.
  EXPECT_EQ(std::pair(button.chipsID, button.chipsPrice()), std::pair(50, 100));
}

TEST_F(ChipWidgets, AFlyingChipHandsItsEffectBackOnce) {
  auto& chip = Add<FlyChips>(root);
  chip.chipsIcon = Add<Sprite>(chip.object());
  chip.SetChipsInfo(5000, 3, 1);
  EXPECT_EQ(chip.chipsIcon->size(), Vec2(32));
  chip.StartRoutine(chip.ShowFangzhuanFX(0.1f));
  RunFor(0.2f);
  Object* const effect = chip.fangzFX();
  ASSERT_TRUE(effect);

  // This wait is still running when the chip is filled anew. The refill hands the first effect
  // back, and the wait must then end without giving the chip another one.
  chip.StartRoutine(chip.ShowFangzhuanFX(0.1f));
  globals().CurrentScene = "Game_CowBoy";
  chip.SetChipsInfo(500, 3, 1);
  EXPECT_EQ(std::pair(chip.chipsIcon->spriteName(), chip.chipsIcon->size()),
            std::pair(std::string("room"), Vec2(64)));
  EXPECT_EQ(AUIFxManager::PlayUIFx(1040, root), effect);
  chip.SetChipsInfo(1'000'000, 6, 1);
  RunFor(0.2f);
  // The effect now belongs to the root. A second hand-back on the next refill would take it away
  // from there.
  EXPECT_EQ(effect->parent(), &root);
  EXPECT_EQ(chip.fangzFX(), nullptr);
  EXPECT_TRUE(chip.isFangzhuan());
  EXPECT_EQ(chip.chipsPos(), Vec3(0, 140, 0));
}

// A table owns the routine: a chip handed back and gone before the wait ends is never touched.
TEST_F(ChipWidgets, AFlyingChipGoneBeforeItsGlitterIsLeftAlone) {
  auto& table = Add<Sprite>(root);
  auto& chip = Add<FlyChips>(root);
  chip.chipsIcon = Add<Sprite>(chip.object());
  chip.SetChipsInfo(5000, 3, 1);
  table.StartRoutine(chip.ShowFangzhuanFX(0.1f));
  // Playing and cancelling leaves one known effect in the pool. Had the routine taken it for the
  // destroyed chip, the last call would return a different object.
  Object* const pooled = AUIFxManager::PlayUIFx(1040, root);
  AUIFxManager::CancelUIFx(pooled);
  chip.object().Destroy();
  RunFor(0.2f);
  EXPECT_EQ(AUIFxManager::PlayUIFx(1040, root), pooled);
}

TEST_F(ChipWidgets, OnlyThePoolClearsRecovered) {
  const Object& prototype = Add<FlyChips>(root).object();
  Object* const chip = AGameFxMgr::Spawn(&prototype, root);
  chip->Get<FlyChips>().recovered = true;
  chip->SetActive(false);
  chip->SetActive(true);
  // Switching the object off and on keeps the flag; it is cleared on the way through Despawn and
  // Spawn.
  EXPECT_TRUE(chip->Get<FlyChips>().recovered);
  chip->SetActive(false);
  AGameFxMgr::Despawn(chip);
  EXPECT_FALSE(AGameFxMgr::Spawn(&prototype, root)->Get<FlyChips>().recovered);
}

TEST_F(ChipWidgets, AStackSplitsLargestFirstAndNeverUsesTheCheapest) {
  auto& stack = Add<StackChips>(root);
  stack.TotalNums = Add<Label>(root);
  stack.grid = Add<Grid>(root);
  std::vector<int> prices;
  // 7700 is 5000 + 1000 + 1000 + 500 with 200 left over, which could be paid only in the cheapest
  // chips and is dropped. The label still shows the full amount. A huge amount is cut off at
  // kMostChips.
  for (const rows::ChipsInfo* row : stack.CaculateStackChips(7700)) prices.push_back(row->iprice());
  EXPECT_THAT(prices, ElementsAre(5000, 1000, 1000, 500));
  EXPECT_EQ(stack.CaculateStackChips(std::numeric_limits<int64_t>::max()).size(), StackChips::kMostChips);
  stack.UpdateStackChipShow(7700);
  Frame();
  EXPECT_EQ(stack.TotalNums->text(), "7,700");
}

class Clocks : public WidgetStage {
 protected:
  Clocks() {
    std::vector<std::string> digits;
    for (int digit = 0; digit < 10; ++digit) digits.push_back("text_countdown_" + std::to_string(digit));
    OfferEffects(digits);
    clock.time_Shi = Add<Sprite>(clock.object());
    clock.time_Ge = Add<Sprite>(clock.object());
    clock.filledFrame = Add<Sprite>(clock.object());
    // With a sound table that lacks them, every sound is reported by name.
    Load(tables().a_AllSound, {R"(keyId: 1 szSoundName: "other")"});
    AudioUtil::setAudioDic();
    AudioManager::Ins().unknownName.Add(
        *this, [this](const std::string& name) { Note(name == "effect_daojishi" ? "tick" : "alarm")(); });
  }

  CoutDown& clock = Add<CoutDown>(root);
};

TEST_F(Clocks, APublicClockCountsWarnsAndEndsOnce) {
  EXPECT_FALSE(clock.object().activeSelf());
  clock.StartCoundDown(10, {*this, Note("end")}, Kind::Public_countdown);
  EXPECT_EQ(clock.time_Shi->spriteName() + clock.time_Ge->spriteName(), "text_countdown_1text_countdown_0");
  RunFor(1.5f);
  // Nine has one digit, so the tens sprite is emptied and the ones move to the middle. With 8.5 of
  // 10 seconds left the frame is filled to 0.85.
  EXPECT_EQ(clock.time_Shi->spriteName() + clock.time_Ge->spriteName(), "text_countdown_9");
  EXPECT_EQ(At(clock.time_Ge->object()), Vec2(2, -12));
  EXPECT_NEAR(clock.filledFrame->fillAmount(), 0.85f, 0.001f);
  RunFor(8);
  // The seconds numbered 5 and 4 tick, and 3, 2 and 1 sound the alarm. Closing twice still calls
  // back once, after the fade-out.
  EXPECT_EQ(TakeHeard(), "tick tick alarm alarm alarm");
  clock.ShutCountDown();
  clock.ShutCountDown();
  RunFor(0.4f);
  EXPECT_EQ(TakeHeard(), "end");
  EXPECT_FALSE(clock.object().activeSelf());
}

TEST_F(Clocks, ARestartLeaksNoEffectAndOutlivesTheFadeOut) {
  const auto restart = [this] { clock.StartCountDownByTime(15, 3.5f, {}, Kind::Public_countdown); };
  clock.StartCoundDown(50, {}, Kind::Public_countdown);
  clock.StartCoundDown(std::numeric_limits<int>::max(), {*this, restart}, Kind::Public_countdown);
  // Three sprites and one effect: the second start gives back the effect of the first.
  EXPECT_EQ(clock.object().ChildCount(), 4);
  clock.ShutCountDown();
  RunFor(0.4f);
  // The callback started the clock again, and the fade-out of the closed countdown must not hide
  // it. Its 3.5 seconds left count as the fourth from the end, hence the one tick.
  EXPECT_TRUE(clock.object().activeSelf());
  EXPECT_EQ(TakeHeard(), "tick");

  clock.ShutCountDown();
  // This takes the effect the clock has just returned. A clock that still held on to it would pull
  // it off the root when closed again.
  const Object* const taken = AUIFxManager::PlayUIFx(1001, root);
  clock.StartCoundDown(9, {}, Kind::Personal_countdown);
  clock.ShutCountDown();
  EXPECT_EQ(taken->parent(), &root);
}

TEST_F(Clocks, ABadgeSoundsEachSecondOnceAndMayCloseTheBetting) {
  auto& tick = Add<UGUITick>(root);
  tick.txt_Tick = Add<Label>(tick.object());
  // Part of a second is shown as a whole one, so 0.4 reads 1. The second pass reaches the same
  // number and stays silent.
  for (const char* expected : {"alarm", ""}) {
    tick.setStateTime(0.4f);
    EXPECT_EQ(tick.txt_Tick->text(), "1");
    RunFor(0.5f);
    EXPECT_EQ(TakeHeard(), expected);
    EXPECT_FALSE(tick.object().activeSelf());
  }
  UGUITick::CloseBettingIn(globals().current_roomType = "Race", Note("closed"));
  tick.setStateTime(4);
  RunFor(1.5f);
  // Four ticks, then three closes the betting before it sounds the alarm; after 1.5 s the badge
  // has not yet reached two.
  EXPECT_EQ(TakeHeard(), "tick closed alarm");
  EXPECT_EQ(tick.txt_Tick->color().g, 0);
  tick.setStateTime(9);
  EXPECT_EQ(tick.txt_Tick->color().g, 1);
}

using TableWidgets = WidgetStage;

TEST_F(TableWidgets, ACardWithoutAPictureShowsItsBack) {
  Mount("pokercardsres", {"POKER7", "CowPOKER7", "BackImage"});
  auto& card = Add<Niu_Poker>(root);
  card.pokerimage = Add<MeshRenderer>(root);
  card.pokerMask = Node(root, "Mask");
  // Numbers without a picture, 53 and 0, fall back to the back image on the front material as
  // well.
  for (const auto& [number, front] : {std::pair{7, "POKER7"}, {53, "BackImage"}, {0, "BackImage"}}) {
    card.SetPokerInfo(number);
    EXPECT_EQ(card.pokerimage->MaterialAt(0).picture->name, front);
    EXPECT_EQ(card.pokerimage->MaterialAt(1).picture->name, "BackImage");
  }
  card.SetCowPokerInfo(0);
  EXPECT_FALSE(card.pokerMask->activeSelf());
}

TEST_F(TableWidgets, AnEarlierSpeechHidesALaterOne) {
  auto& dealer = Add<Dealer>(root);
  dealer.talkframe = Add<Sprite>(root);
  dealer.talkcontent = Add<Label>(root);
  EXPECT_EQ(std::pair(dealer.SetTalkFrameSize(3), dealer.SetTalkFrameSize(20)), std::pair(170, 300));
  dealer.DealerTalk(123);
  RunFor(4);
  dealer.DealerTalk(456);
  RunFor(0.9f);
  // The first speech hides the frame five seconds after it began. At 4.9 s the second is still
  // visible, and at 5.1 s it is gone, though it has lasted just over a second.
  EXPECT_TRUE(dealer.talkframe->object().activeSelf());
  EXPECT_EQ(dealer.talkcontent->text(), "456");
  RunFor(0.2f);
  EXPECT_FALSE(dealer.talkframe->object().activeSelf());
}

// A bubble's words never leave a character alone with its stop on their last line: where the width would,
// they draw in so that the last line takes more, or where they cannot, widen to a line fewer.
TEST_F(TableWidgets, ABubblesLastLineKeepsCompany) {
  auto& label = Add<Label>(root);
  label.SetFontSize(20);
  // Wraps the text at the given width and returns the number of lines with the characters of the
  // last one, copied out before the layout goes.
  const auto lastLine = [&label](std::string_view text, float width) {
    TextLayout layout;
    label.SetWidth(width);
    label.Measure(text, true, layout);
    const TextLine& last = layout.Lines().back();
    return std::pair(
        layout.Lines().size(),
        layout.Text().characters.substr(last.firstCharacter, last.endCharacter - last.firstCharacter));
  };
  // Eight characters of size 20 need 160. At 142 seven would fit, but a line may not begin with
  // the full stop, so the character before it moves down too.
  const std::string_view closed = "停止下注，开牌。";
  ASSERT_EQ(lastLine(closed, 142), std::pair(size_t{2}, std::u32string(U"牌。")));
  // Room to draw in: as many lines, the last with more of the words.
  const float balanced = BubbleWordsWidth(label, closed, true, 142, 60, 142);
  EXPECT_EQ(lastLine(closed, balanced), std::pair(size_t{2}, std::u32string(U"开牌。")));
  // None: a line fewer, as far as the widest allows.
  const float wider = BubbleWordsWidth(label, closed, true, 142, 142, 300);
  EXPECT_EQ(lastLine(closed, wider).first, 1u);
  // One line needs 160, so the widened result stays close to that instead of taking the full 300.
  // With a limit of 150 it cannot fit, and the width is left at 142.
  EXPECT_LE(wider, 162);
  EXPECT_EQ(BubbleWordsWidth(label, closed, true, 142, 142, 150), 142);
  // Words that keep company, and one line, stay as they are.
  EXPECT_EQ(BubbleWordsWidth(label, "Bets are closed. Here come the hands.", true, 200, 60, 400), 200);
  EXPECT_EQ(BubbleWordsWidth(label, "开牌。", true, 142, 60, 300), 142);
}

}  // namespace
}  // namespace hall
