/*
 * Drives rich text, rolling numbers, glyph effects, a button and an input field on a stage whose
 * frames, time and touches the tests control, then reads back what the widgets show. The rich text
 * tests hand markup to one content object and inspect the pieces it lays out under a separate
 * parent. The number tests start a roll, step frames until it ends and compare the amount, the
 * frame count and the callbacks. Callbacks leave notes on the stage, and reading the notes empties
 * them, so each check sees what happened since the previous one.
 */
#include <limits>

#include "tests/support/widget_stage.h"
#include "ui/controls/button_extension.h"
#include "ui/controls/my_ui_input.h"
#include "ui/labels/number_change.h"
#include "ui/labels/rich_text_content.h"
#include "ui/labels/rich_text_util.h"
#include "ui/labels/text_effects.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class RichText : public WidgetStage {
 protected:
  RichText() {
    Label& label = Add<Label>(root);
    label.SetPivot(Pivot::TopLeft);
    label.SetOverflow(Label::Overflow::ResizeFreely);
    label.SetFontSize(16);
    rich.labelTrans = label.object();
    rich.imageTrans = Node(root, "Picture");
    rich.contentParent = pieces;
  }

  std::vector<std::string> Said() const {
    std::vector<std::string> said;
    for (const Label* label : pieces.GetComponentsInChildren<Label>()) said.push_back(label->PlainText());
    return said;
  }

  // Both members are initialised before the constructor body runs, which is why the body can
  // already link them.
  Object& pieces = Node(root, "Pieces");
  RichTextContent& rich = Add<RichTextContent>(root);
};

// The picture starts 5 past the rounded-up width of "Hi", and the next text follows its 40 units
// without a gap. The 40-high picture sets the height of the first line, so "b" lies at -(40 + 10)
// = -50. From there to -77 is 27: 25 for the line of "b" and 2 from its break.
TEST_F(RichText, PiecesFollowEachOtherAndLinesTheTallest) {
  Mount("builtin", {"coin"});
  rich.setData("Hi<s>img=Icons/coin,40,40</s>there<br=10>b<br=2>c");
  const float hi = std::ceil(pieces.Child(0).Get<Label>().width());
  EXPECT_EQ(At(pieces.Child(1)), Vec2(hi + 5, 0));
  EXPECT_EQ(pieces.Child(1).Get<Sprite>().size(), Vec2(40));
  EXPECT_TRUE(pieces.Child(1).Get<Sprite>().picture());
  EXPECT_EQ(At(pieces.Child(2)), Vec2(hi + 45, 0));
  EXPECT_EQ(At(pieces.Child(3)), Vec2(0, -50));
  EXPECT_EQ(At(pieces.Child(4)), Vec2(0, -77));
  // After empty data the fifth piece can still be read, and the reported width is that of the last
  // line, "c", not of the longer first one.
  rich.setData("");
  EXPECT_EQ(rich.width(), std::ceil(pieces.Child(4).Get<Label>().width()));
}

TEST_F(RichText, ALinkTakesItsSizeAndItsTaps) {
  // Grouping joins a font size to its text with ξ, while a line break stays whole as an entry of
  // its own.
  EXPECT_THAT(RichTextUtil::GroupString("a<f=24>b</f>c<br=3>"), ElementsAre("a", "24ξb", "c", "<br=3>"));
  rich.setData("<f=30>click=Go,1</f>");
  EXPECT_THAT(Said(), ElementsAre("Go"));
  EXPECT_EQ(pieces.Child(0).Get<Label>().fontSize(), 30);
  // A point 28 down would miss a line of the default size, which took 25 in the layout above, but
  // it hits a link of size 30. The two parameters are the comma-separated "Go" and "1".
  Tap({20, -28});
  EXPECT_EQ(pieces.Child(0).Get<RichTextClick>().paramsNum, 2);
}

TEST_F(RichText, ABadFigureEndsTheLayout) {
  // In turn: a width that is no number, missing sizes, a font size that is no number, and a break
  // too large for 32 bits. What was laid out before the bad tag stays, and the "z" after it never
  // appears.
  for (const char* bad : {"<s>img=x,wide,4</s>", "<s>img=x</s>", "<s>bigξb</s>", "<br=99999999999>"}) {
    rich.setData(fmt::format("a{}z", bad));
    EXPECT_THAT(Said(), ElementsAre("a")) << bad;
  }
}

TEST_F(RichText, NamesAreShownAsWritten) {
  // Names may contain the markup's own tags, prefixes and separator; they have to come out as one
  // piece of plain text.
  for (const char* name :
       {"Tom", "img=x", "sprite=", "aξb", "<s>x</s>", "<br=9>", "click=a,b", "[ff0000]x", "<f=9>x</f>"}) {
    rich.setData(RichTextUtil::GetRichTextName(name, 3, 0));
    EXPECT_THAT(Said(), ElementsAre(name));
  }
  // The last two fields are the figures, so a name may itself contain commas: "img=a,b,0,5" splits
  // into "img=a,b", 0 and 5.
  rich.setData(RichTextUtil::analysisMarqueeName("<name param=img=a,b,0,5> won"));
  EXPECT_THAT(Said(), ElementsAre("img=a,b won"));
}

TEST(RichTextUtil, PlayerTagsBecomeDecoratedNames) {
  // The parameter is a name, a level and an amount of chips. Level 0 adds no level picture. Tag
  // and attribute match in either case, full-width commas separate too, and a tag that is never
  // closed is left as written.
  const std::pair<std::string, std::string> cases[] = {
      {"<name param='Tom,3,1500000'>!",
       "<s>sprite=ico_vip3_small,56,26</s><s>sprite=ico_title_3,46,26</s>Tom!"},
      {"a<NAME id=1 PARAM=\"Ann，0，10\" />", "a<s>sprite=ico_title_1,46,26</s>Ann"},
      {"<name param='x,1,2> <name", "<name param='x,1,2> <name"},
  };
  for (const auto& [marquee, markup] : cases) EXPECT_EQ(RichTextUtil::analysisMarqueeName(marquee), markup);
  EXPECT_THROW(RichTextUtil::analysisMarqueeName("<name param=Tom,x,1>"), std::invalid_argument);
  // Titles start at 1, even for a negative amount, and the second begins at exactly 200,000. The
  // last amount does not fit in 32 bits.
  for (const auto& [chips, title] :
       {std::pair<int64_t, int>{-1, 1}, {199'999, 1}, {200'000, 2}, {5'000'000'000, 11}}) {
    EXPECT_EQ(RichTextUtil::GetChipTitle(chips), "ico_title_" + std::to_string(title));
  }
}

class Number : public WidgetStage {
 protected:
  // The cap turns a roll that never ends into a failed comparison instead of a hang.
  int FramesToEnd() {
    int frames = 0;
    for (; number.bInChange() && frames < 10'000; ++frames) Frame();
    return frames;
  }

  UINumberChange& number = Add<UINumberChange>(root);
};

TEST_F(Number, RollsLandOnTheTargetAndCallBackOnce) {
  // Time 0 lets the amount choose the speed: 500 in 167 frames is a step of 3. With a time given,
  // 6000 in one second takes 60 steps of 100. Spreading 20 over ten seconds would need steps below
  // one, so it moves by whole units and ends after 20 frames. A roll to the present amount still
  // ends and calls back.
  const struct {
    int64_t target;
    float time;
    int frames;
  } cases[] = {{500, 0, 167}, {100'000'000, 0, 474}, {100'000'001, 0, 468},
               {6000, 1, 60}, {20, 10, 20},          {0, 1, 1}};
  for (const auto& [target, time, frames] : cases) {
    number.SetValue(0, "G");
    number.ChangeTo(target, time, {*this, Note("end")});
    EXPECT_NEAR(FramesToEnd(), frames, 1) << target;
    EXPECT_EQ(number.fCurrent(), target);
    EXPECT_EQ(TakeHeard(), "end");
  }
}

// The first roll moves 100 a frame, and the second target keeps that pace despite its shorter
// time: 12,000 / 100 = 120 frames. The replaced callback is not heard. At a target rate of 30 one
// frame is enough to arrive, and the target -5 is held at 0.
TEST_F(Number, ASecondTargetKeepsTheSpeedAndASlowFrameRateJumps) {
  number.ChangeTo(6000, 1, {*this, Note("first")});
  number.ChangeTo(12'000, 0.1f, {*this, Note("second")});
  EXPECT_EQ(FramesToEnd(), 120);
  Time::SetTargetFrameRate(30);
  number.ChangeTo(-5, 1, {*this, Note("jump")});
  Frame();
  EXPECT_EQ(number.fCurrent(), 0);
  EXPECT_EQ(TakeHeard(), "second");
}

TEST_F(Number, ExtremeAmountsDoNotOverflow) {
  using Limits = std::numeric_limits<int64_t>;
  number.UIText = Add<Label>(root);
  // The distance from the smallest to the largest value does not fit in a signed 64-bit integer,
  // and the tiny time below makes the speed enormous. The further change of 1 would pass the upper
  // limit, so the amount has to stay there.
  number.SetValue(NumberType::VALUE, "###,###", Limits::min(), Limits::max(), Limits::min());
  number.ChangeTo(Limits::max(), 1e-9f);
  number.ChangeDelta(1, 1);
  FramesToEnd();
  EXPECT_EQ(number.fCurrent(), Limits::max());
}

TEST_F(Number, Formats) {
  // Amounts are in thousandths, and decimals are cut, not rounded: 1,234,567 gives 1234.56 and
  // -239 gives -0.23. Beside a maximum, "###,###" groups by four digits, so 12,345,670 reads
  // 1,2345.67, but an amount of zero prints the maximum undivided and in threes.
  const struct {
    NumberType type;
    const char* format;
    int64_t amount;
    const char* text;
  } cases[] = {
      {NumberType::VALUE, "G", 1'234'567, "1234.56"},
      {NumberType::VALUE, "###,###", 1'234'567, "1,234.56"},
      {NumberType::VALUE, "f0", 1'234'567, "1,234"},
      {NumberType::VALUE, "compact", 40'000, "40.0"},
      {NumberType::VALUE, "compact", 1'234'567, "1234"},
      {NumberType::VALUE, "G", 5, "0.00"},
      {NumberType::VALUE, "G", -239, "-0.23"},
      {NumberType::VALUE, "###,###", 0, "0"},
      {NumberType::VALUEwithMAX, "###,###", 0, "0 / 50,000,000"},
      {NumberType::VALUEwithMAX, "###,###", 12'345'670, "1,2345.67 / 5,0000.00"},
      {NumberType::VALUEwithMAX, "G", 1000, "1.00 / 50000.00"},
  };
  for (const auto& [type, format, amount, text] : cases) {
    number.SetValue(type, format, 0, 50'000'000, amount);
    EXPECT_EQ(number.ToString(), text);
  }
  auto& plain = Add<UGUINumberChange>(root);
  plain.ChangeNotZero(9000, 1);
  EXPECT_EQ(plain.ToString(), "0.00");
}

using TextEffects = WidgetStage;

TEST_F(TextEffects, SpacingSpreadsLinesFromTheirAlignment) {
  // With spacing 2, a left-aligned line moves glyph i by 2i. The single right-aligned line counts
  // a gap after each of its three glyphs and starts at -6; in the two-line texts only the gaps
  // between glyphs count, so "abc" starts at -4.
  const struct {
    const char* text;
    Pivot alignment;
    std::vector<float> shifts;
  } cases[] = {
      {"abc", Pivot::Left, {0, 2, 4}},          {"abc", Pivot::Right, {-6, -4, -2}},
      {"abc", Pivot::Center, {-3, -1, 1}},      {"ab\nabc", Pivot::TopRight, {-2, 0, -4, -2, 0}},
      {"a b\n中b", Pivot::Top, {-2, 2, -1, 1}},
  };
  for (const auto& [text, alignment, expected] : cases) {
    Label& label = Add<Label>(root);
    label.SetText(text);
    label.SetAlignment(alignment);
    const Geometry before = label.geometry();
    label.object().AddComponent<TextSpacing>().Spacing = 2;
    std::vector<float> shifts;
    // A glyph has four vertices. The space has none and yields no shift, yet it widens the line:
    // "a b" spreads from -2 to 2.
    for (size_t i = 0; i < before.vertices.size(); i += 4) {
      shifts.push_back(label.geometry().vertices[i].position.x - before.vertices[i].position.x);
    }
    EXPECT_THAT(shifts, Pointwise(FloatNear(0.01f), expected)) << text;
  }
}

TEST_F(TextEffects, TheShadowIsDrawnFirstAndGoesWhenDisabled) {
  Label& label = Add<Label>(root);
  label.SetText("a");
  MyShadow& shadow = label.object().AddComponent<MyShadow>();
  shadow.offset = {2, -2};
  shadow.doScale = 2;
  const Geometry both = label.geometry();
  // One glyph takes six indices, two triangles. The first six must be the shadow's, or it would
  // cover the text.
  ASSERT_EQ(both.indices.size(), 12u);
  EXPECT_EQ(both.vertices[both.indices[0]].position,
            both.vertices[both.indices[6]].position * 2.0f + Vec3(2, -2, 0));
  shadow.SetEnabled(false);
  EXPECT_EQ(label.geometry().indices.size(), 6u);
}

using Controls = WidgetStage;

TEST_F(Controls, ALongPressSwallowsItsClick) {
  auto& button = Block(root, "Button").AddComponent<ButtonExtension>();
  button.onClick.Add(*this, Note("click"));
  button.onLongPress.Add(*this, Note("long"));
  // A release after a long press adds no click, and a pointer moved 300 away gives neither.
  for (const auto& [seconds, x, expected] :
       {std::tuple{1.2f, 0, "long"}, {0.3f, 0, "click"}, {1.2f, 300, ""}}) {
    Press({});
    MoveTo(Vec2(x, 0));
    RunFor(seconds);
    Release(Vec2(x, 0));
    EXPECT_EQ(TakeHeard(), expected);
  }
}

TEST_F(Controls, ThePlaceholderShowsWhileTheFieldIsEmpty) {
  Object& form = Node(root, "Form");
  // The form stays inactive until both references are set, so the component does not become active
  // without them.
  form.SetActive(false);
  auto& input = form.AddComponent<MyUIInput>();
  input.m_Input = Add<Label>(form).object().AddComponent<InputField>();
  input.StartLable = Add<Label>(form);
  form.SetActive(true);
  for (const std::string hint : {"Name", ""}) {
    input.setStartValue(hint);
    input.SetValue("Ann");
    EXPECT_FALSE(input.StartLable->object().activeSelf());
    input.SetValue("");
    // An empty hint keeps the placeholder hidden even when the field is empty.
    EXPECT_EQ(input.StartLable->object().activeSelf(), !hint.empty());
  }
}

}  // namespace
}  // namespace hall
