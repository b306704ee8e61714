/*
 * Drives an input field as a user would: events go into the input queue, a frame delivers them,
 * and the results are compared. The field and its label share one object. The field's text is the
 * content, while the label's text is what is shown, and the two differ for passwords, unfinished
 * compositions and texts that scroll. Changes are counted by a listener added before any typing.
 */
#include "engine/widgets/input_field.h"

#include "../render/stage.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"

namespace hall {
namespace {

class InputFieldTest : public Stage {
 protected:
  InputFieldTest() {
    label.SetSize({200, 60});
    label.SetAlignment(Pivot::Left);
    field.placeholder = &Add<Label>(&root);
    field.onChange.Add(root, [this] { ++changes; });
    // Without focus the keys and text sent by the tests would not reach the field.
    field.SetFocused(true);
  }

  // Each event gets a frame of its own, so a test sees its effect at once.
  static void Send(InputEvent event) {
    The<Input>().Push(std::move(event));
    Step();
  }
  static void Type(const std::string& text) { Send(TextEvent{text}); }
  static void Press(Key key, bool shift = false) { Send(KeyEvent{.key = key, .shift = shift}); }
  static void Command(Key key) { Send(KeyEvent{.key = key, .control = true}); }
  // Caret rectangles are measured from the label's centre, and half the screen's size moves them
  // to screen coordinates.
  void Point(PointerPhase phase, size_t character) const {
    Send(PointerEvent{phase, The<Screen>().size() / 2.0f + label.CaretRect(character).Centre()});
  }

  Label& label = Add<Label>(&root);
  InputField& field = label.object().AddComponent<InputField>();
  int changes = 0;
};

// Backspace removes 大, and Shift+Home selects "[u]é", which x replaces. The first Delete takes 厅;
// the second finds nothing and is not counted, hence five changes.
TEST_F(InputFieldTest, EditsByCharactersAndNeverReadsMarkup) {
  Type("[u]大厅");
  Press(Key::Left);
  Press(Key::Backspace);
  Type("é");
  EXPECT_EQ(label.PlainText(), "[u]é厅");
  Press(Key::Home, true);
  Type("x");
  Press(Key::Delete);
  Press(Key::Delete);
  EXPECT_EQ(field.text(), "x");
  EXPECT_EQ(changes, 5);
}

// A limit of 0 means none. The limit counts what the filter lets through: "-1,2x34" loses its
// other characters first and is then cut to "123". A line break typed into a single line becomes
// one space.
TEST_F(InputFieldTest, TheLimitAndTheFilterBindWhatIsTyped) {
  const std::tuple<InputFilter, int, const char*, const char*> cases[] = {
      {InputFilter::Any, 3, "万事如意", "万事如"}, {InputFilter::Any, 0, "a\r\nb\x01", "a b"},
      {InputFilter::Digits, 3, "-1,2x34", "123"},  {InputFilter::Integer, 0, "--1-2", "-12"},
      {InputFilter::Decimal, 0, "1.2.3", "1.23"},  {InputFilter::Alphanumeric, 0, "a_B 9万", "aB9"},
  };
  for (const auto& [filter, limit, typed, kept] : cases) {
    field.SetText("");
    field.filter = filter;
    field.limit = limit;
    Type(typed);
    EXPECT_EQ(field.text(), kept);
  }
}

TEST_F(InputFieldTest, CodeThatSetsTheTextIsHeardAndMayDoSoFromTheHandler) {
  // Setting "abc" is the first change and the handler's "ab" the second. The handler then sets
  // "ab" again, which changes nothing and so ends the recursion.
  field.onChange.Add(root, [&] { field.SetText(field.text().substr(0, 2)); });
  field.SetText("abc");
  EXPECT_EQ(label.text(), "ab");
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(field.placeholder->object().activeSelf());
  field.SetText("");
  EXPECT_TRUE(field.placeholder->object().activeSelf());
}

TEST_F(InputFieldTest, ADragSelectsAndTheClipboardCarriesIt) {
  Type("one two");
  Point(PointerPhase::Down, 4);
  Point(PointerPhase::Move, 7);
  Point(PointerPhase::Up, 7);
  Command(Key::X);
  Press(Key::Home);
  Command(Key::V);
  EXPECT_EQ(field.text(), "twoone ");
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
  field.SetPassword(true);
  Type("秘a");
  Command(Key::A);
  Command(Key::C);
  // One dot stands for each character, not each byte: 秘 takes three bytes in UTF-8.
  EXPECT_EQ(label.text(), "••");
  EXPECT_EQ(The<Device>().Clipboard(), "");
}

TEST_F(InputFieldTest, ACompositionShowsButCountsOnlyWhenFinished) {
  Send(CompositionEvent{"ni", 2});
  // During a composition Enter does not leave the field, so the text that follows still arrives.
  Press(Key::Enter);
  EXPECT_EQ(label.text(), "ni");
  EXPECT_EQ(field.text(), "");
  Type("你");
  EXPECT_EQ(label.text(), "你");
  EXPECT_EQ(changes, 1);
}

TEST_F(InputFieldTest, ALongTextScrollsWithTheCaret) {
  Type("Start of a text that is far too long for its end");
  EXPECT_THAT(label.text(), testing::EndsWith("its end"));
  EXPECT_FALSE(label.IsCut());
  Press(Key::Home);
  EXPECT_THAT(label.text(), testing::StartsWith("Start"));
  EXPECT_FALSE(label.IsCut());
}

// Enter makes a fourth, empty line, and the label has room for two, so it shows the last two.
// Three steps up lead to the start of the first line, where x goes in.
TEST_F(InputFieldTest, SeveralLinesScrollAndEnterDoesNotSubmit) {
  field.multiline = true;
  Type("a\nb\nc");
  Press(Key::Enter);
  EXPECT_EQ(label.text(), "c\n");
  for (int i = 0; i < 3; ++i) Press(Key::Up);
  Type("x");
  EXPECT_EQ(label.text(), "xa\nb");
  EXPECT_EQ(label.LineCount(), 2);
}

TEST_F(InputFieldTest, EnterSubmitsAndEscapeOnlyLeavesTheField) {
  int submits = 0;
  field.onSubmit.Add(root, [&] { ++submits; });
  Press(Key::Enter);
  EXPECT_FALSE(field.focused());
  // Submitting has taken the focus away, so Escape needs it back. The field uses up that key, and
  // it does not count as a press of Back.
  field.SetFocused(true);
  Press(Key::Escape);
  EXPECT_FALSE(field.focused());
  EXPECT_FALSE(The<Input>().WasBackPressed());
  EXPECT_EQ(submits, 1);
}

}  // namespace
}  // namespace hall
