/*
 * Tests the layer that reaches C++ objects by name and carries their data as dynamic values, with
 * the weak references, events, text and path helpers around it. The card types describe their
 * members to a type registry; fields are then set and methods called through strings, with
 * arguments converted on the way. What does not convert or does not exist must raise an error and
 * not be bent to fit.
 */
#include "engine/base/value.h"

#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/message_values.h"
#include "engine/base/text.h"
#include "engine/base/type.h"
#include "tests/support/faults.h"

namespace hall {
namespace {

using testing::ElementsAre;

// One name has the k prefix and one has not: the schema shows both without it, and "spades" in
// small letters still finds its value.
enum class Suit { kHearts, Spades };

struct Card {
  static void Describe(Type<Card>& type) { type.Field("suit", &Card::suit).Field("rank", &Card::rank); }
  Suit suit = Suit::kHearts;
  int rank = 0;
};

struct Dealer : Tracked {
  static void Describe(Type<Dealer>& type) {
    type.Field("hand", &Dealer::hand).Field("dealt", &Dealer::dealt).Method("Deal", &Dealer::Deal);
    type.Computed("count", [](Dealer& self) { return self.hand.size(); });
  }
  // The action may be empty, as it is when a call by name passes only the first two arguments.
  int64_t Deal(const Card& card, int64_t stake, const Action& done) {
    hand.push_back(card);
    dealt.Emit(card.rank);
    if (done) done();
    return stake + 1;
  }
  std::vector<Card> hand;
  Event<int> dealt;
};

struct Apprentice : Dealer {};

TEST(Ref, TestsFalseAndThrowsOnceTheTargetIsGone) {
  auto dealer = std::make_unique<Apprentice>();
  const Ref<Dealer> ref = dealer.get();
  EXPECT_TRUE(ref == dealer.get());
  dealer.reset();
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->hand.clear(), std::logic_error);
}

TEST(Event, SkipsHandlersThatDieOrArriveDuringTheCallAndSurvivesOneThatThrows) {
  const CaughtFaults faults;
  Event<int> event;
  Tracked first;
  auto second = std::make_unique<Tracked>();
  std::vector<int> heard;
  // The first handler ends the owner of the second, adds a fourth and throws, all inside one Emit.
  // Only the third is heard: -2 lost its owner, -1 came too late, and the exception becomes one
  // fault line without stopping the round.
  event.Add(first, [&] {
    second.reset();
    event.Add(first, [&] { heard.push_back(-1); });
    throw std::runtime_error("spilt");
  });
  event.Add(*second, [&] { heard.push_back(-2); });
  event.Add(first, [&](int n) { heard.push_back(n); });
  event.Emit(7);
  EXPECT_THAT(heard, ElementsAre(7));
  EXPECT_EQ(faults.lines.size(), 1u);
}

TEST(Type, ReachesInheritedMembersByNameAndConvertsArguments) {
  The<Types>().Add<Card, Apprentice>();
  Apprentice dealer;
  int64_t heard = 0;
  SetField(dealer, "dealt", std::function<void(int)>([&](int rank) { heard = rank; }));
  const Value card = Value::Map{{"suit", "spades"}, {"rank", 12}};
  // INT64_MAX has no exact double, so the sum comes out right only if integers stay integers
  // throughout.
  EXPECT_EQ(CallMethod(dealer, "Deal", Value::List{card, INT64_MAX - 1}).AsInt(), INT64_MAX);
  EXPECT_EQ(heard, 12);
  EXPECT_EQ(dealer.hand.at(0).suit, Suit::Spades);
  EXPECT_EQ(GetField(dealer, "count").AsInt(), 1);
  EXPECT_EQ(The<Types>().Schema()["Card"]["fields"]["suit"].AsText(), "enum:Hearts|Spades");

  EXPECT_THROW(SetField(dealer, "count", 2), ValueError);
  // The rank is an int, so a 64-bit number must be refused and not cut, even inside a map in a
  // list.
  EXPECT_THROW(SetField(dealer, "hand", Value::List{Value::Map{{"rank", INT64_MAX}}}), ValueError);
  EXPECT_THROW(CallMethod(dealer, "Cheat"), ValueError);
}

TEST(Value, HoldsMessagesAndBuildsThemFromMaps) {
  using google::protobuf::UninterpretedOption;
  // The number is -(2^53 + 1), the first that a double would round.
  const std::string json = R"({"name":[{"name_part":"a"}],"negative_int_value":-9007199254740993})";
  const Value held = ParseJson(json)->As<UninterpretedOption>();
  EXPECT_EQ(held.Get<UninterpretedOption>()->negative_int_value(), -9007199254740993);
  EXPECT_EQ(held.Get<google::protobuf::FileOptions>(), nullptr);
  EXPECT_EQ(GetField(GetField(held, "name")[0], "name_part").AsText(), "a");
  EXPECT_EQ(ToJson(held), json);
  // A parser that recursed without limit could run out of stack on this depth.
  EXPECT_FALSE(ParseJson(std::string(100000, '[')));
}

TEST(Text, CountsAndCutsByCharactersEvenWhenInvalid) {
  EXPECT_EQ(Characters("a大厅b", 1, 2), "大厅");
  // Each byte that belongs to no valid character gives one U+FFFD: two for the cut-off sequence
  // before x, two for the overlong pair after it.
  EXPECT_EQ(DecodeUtf8("\xE5\xA4x\xC0\x80"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
  EXPECT_EQ(EncodeUtf8(U"é大😀"), "é大😀");
  for (const char* bad : {"", "1x", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Files, NamesFromOutsideStayInsideTheirFolder) {
  for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a\\b"})
    EXPECT_FALSE(JoinInside("d", bad)) << bad;
  // Two dots within a name are no step upwards.
  EXPECT_EQ(JoinInside("d", "a/b..c"), "d/a/b..c");
}

}  // namespace
}  // namespace hall
