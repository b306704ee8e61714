/*
 * Makes message bodies from a message's descriptor and a seed. HostileBody mixes the id into the
 * seed, chooses by the kind between no bytes, random bytes and an encoded message, and has
 * required enumerations set just before encoding. Filler walks the members by reflection, down
 * through sub-messages, and draws most values from lists of edges. One random sequence and one
 * byte budget serve the whole walk, so a change in the order of draws changes the bodies that a
 * seed gives.
 */
#include "tools/drive/hostile_bodies.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/base/random.h"

namespace hall::drive {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

constexpr int kDeepest = 4;
constexpr int kLongList = 120;
constexpr int kLongText = 3000;  // characters
// What one message may hold, so that long lists of long lists still fit a frame; a number or a tag costs at
// most this much.
constexpr int kMostBytes = 56'000;
constexpr int kMostBytesOfANumber = 12;
constexpr int kLongestGarbage = 96;  // bytes
constexpr float kLeftOut = 0.2f;
constexpr std::string_view kUnsetSuffix = "_UNSET";  // a value that the codec refuses on the wire

template <class Number>
Number Edge(Random& chance) {
  using Limits = std::numeric_limits<Number>;
  // The casts wrap for unsigned types: with uint32_t, lowest() is 0 and -1 becomes 4294967295, so
  // 0, 1 and the maximum each stand in the list twice and come up twice as often as 100.
  const std::array<Number, 8> edges{Limits::max(),
                                    Limits::lowest(),
                                    Number(0),
                                    Number(1),
                                    Number(Limits::max() - 1),
                                    Number(Limits::lowest() + 1),
                                    Number(-1),
                                    Number(100)};
  // A quarter of the values are plain random bits, cut to the width of the type, so that the
  // middle of the range is met too.
  if (chance.Chance(0.25f)) return Number(chance.Bits());
  return chance.Pick(edges);
}

template <class Number>
Number EdgeReal(Random& chance) {
  using Limits = std::numeric_limits<Number>;
  const std::array<Number, 10> edges{
      Limits::quiet_NaN(),  Limits::infinity(), -Limits::infinity(), Limits::max(), Limits::lowest(),
      Limits::denorm_min(), Number(0),          Number(-0.0),        Number(1e12),  Number(-1)};
  if (chance.Chance(0.25f)) return static_cast<Number>(chance.Range(-1e6f, 1e6f));
  return chance.Pick(edges);
}

std::string Repeated(std::string_view unit, int times) {
  std::string text;
  // The length counts units and not bytes: 3000 times "W" takes 3000 bytes, but 3000 times the
  // three-byte character takes 9000.
  text.reserve(unit.size() * times);
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

std::string EdgeText(Random& chance) {
  // Built once, at the first call. The text with a NUL inside gives its length, 10, because a
  // string made from the bare literal would end after "nul".
  static const std::array<std::string, 14> kTexts{
      "",
      "a",
      Repeated("W", kLongText),
      Repeated("\xe5\xad\x97", kLongText),                           // a wide character
      std::string("\xff\xfe\xc3\x28\xe5\x97", 6),                    // bytes that are no UTF-8
      Repeated("\xf0\x9f\x98\x80\xcc\x81", 200),                     // a figure and a combining mark
      "[ff0000]red[-][b]bold[/b][u][url=x]link[/url][sprite=none]",  // markup that no player may send
      "<b>&amp;</b>%s%n{}{0}\\",
      std::string("nul\0inside", 10),
      "99999999999999999999999",
      "-1",
      "../../../../etc/passwd",
      "1;2;3|4,5,6#7_8",
      "\n\r\t \n",
  };
  return chance.Pick(kTexts);
}

class Filler {
 public:
  Filler(uint64_t seed, int budget) : chance_(seed), budget_(budget) {}

  // Members are visited in the order of the descriptor, and the walk stops once the budget is
  // spent, so later members, required ones too, may stay unset.
  void Fill(pb::Message& message, int depth) {
    const Reflection& reflection = *message.GetReflection();
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count() && budget_ > 0; ++i) {
      const FieldDescriptor& field = *type.field(i);
      if (!field.is_required() && chance_.Chance(kLeftOut)) continue;
      // The top message has depth 0, so optional and repeated sub-messages reach four levels down.
      // This ends the descent for types that contain themselves; a required sub-message is still
      // made at any depth.
      if (field.type() == FieldDescriptor::TYPE_MESSAGE && depth >= kDeepest && !field.is_required())
        continue;
      const int count = field.is_repeated() ? ListLength() : 1;
      // The budget is checked before each element too: 120 numbers take 120 * 12 = 1440 bytes of
      // it, and a list that meets its end is cut short.
      for (int made = 0; made < count && budget_ > 0; ++made) Put(message, reflection, field, depth);
    }
  }

 private:
  int ListLength() {
    constexpr std::array kLengths{0, 1, 2, 3, kLongList};
    return chance_.Pick(kLengths);
  }

  // Draws again until the value is one that can travel, so the enumeration must have at least one
  // name without the suffix.
  int EnumValue(const FieldDescriptor& field) {
    const auto& values = *field.enum_type();
    for (;;) {
      const auto& value = *values.value(chance_.Range(0, values.value_count()));
      if (!value.name().ends_with(kUnsetSuffix)) return value.number();
    }
  }

  // A text that the budget still has room for.
  std::string Text() {
    std::string text = EdgeText(chance_);
    // Put has already paid for the tag and length. With 5000 bytes left, a text of 9000 becomes
    // empty and costs nothing more, while one of 3000 leaves 2000. A text that is kept leaves at
    // least 12.
    if (static_cast<int>(text.size()) + kMostBytesOfANumber > budget_) text.clear();
    budget_ -= static_cast<int>(text.size());
    return text;
  }

  // Sets the member, or adds one to the list that it is.
  void Put(pb::Message& message, const Reflection& r, const FieldDescriptor& field, int depth) {
    // Paid before the value is made, so an empty text or sub-message counts as well. Put runs only
    // with at least 1 byte left, so the budget ends no lower than 1 - 12 = -11, which stops the
    // loops at all depths.
    budget_ -= kMostBytesOfANumber;
    pb::Message* const m = &message;
    const FieldDescriptor* const f = &field;
    const bool add = field.is_repeated();
    switch (field.cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32: {
        const auto value = Edge<int32_t>(chance_);
        return add ? r.AddInt32(m, f, value) : r.SetInt32(m, f, value);
      }
      case FieldDescriptor::CPPTYPE_INT64: {
        const auto value = Edge<int64_t>(chance_);
        return add ? r.AddInt64(m, f, value) : r.SetInt64(m, f, value);
      }
      case FieldDescriptor::CPPTYPE_UINT32: {
        const auto value = Edge<uint32_t>(chance_);
        return add ? r.AddUInt32(m, f, value) : r.SetUInt32(m, f, value);
      }
      case FieldDescriptor::CPPTYPE_UINT64: {
        const auto value = Edge<uint64_t>(chance_);
        return add ? r.AddUInt64(m, f, value) : r.SetUInt64(m, f, value);
      }
      case FieldDescriptor::CPPTYPE_FLOAT: {
        const auto value = EdgeReal<float>(chance_);
        return add ? r.AddFloat(m, f, value) : r.SetFloat(m, f, value);
      }
      case FieldDescriptor::CPPTYPE_DOUBLE: {
        const auto value = EdgeReal<double>(chance_);
        return add ? r.AddDouble(m, f, value) : r.SetDouble(m, f, value);
      }
      case FieldDescriptor::CPPTYPE_BOOL: {
        const bool value = chance_.Chance(0.5f);
        return add ? r.AddBool(m, f, value) : r.SetBool(m, f, value);
      }
      case FieldDescriptor::CPPTYPE_ENUM: {
        const int value = EnumValue(field);
        return add ? r.AddEnumValue(m, f, value) : r.SetEnumValue(m, f, value);
      }
      case FieldDescriptor::CPPTYPE_STRING: {
        std::string value = Text();
        return add ? r.AddString(m, f, std::move(value)) : r.SetString(m, f, std::move(value));
      }
      case FieldDescriptor::CPPTYPE_MESSAGE:
        // Asking for the mutable sub-message marks it as present, even if the budget is spent by
        // now and Fill adds nothing to it.
        return Fill(add ? *r.AddMessage(m, f) : *r.MutableMessage(m, f), depth + 1);
    }
  }

  Random chance_;
  int budget_;
};

// The codec writes every required member that a body leaves out, but an enumeration may have no value that
// can travel until one is chosen: an empty body, or one whose budget ran out before its last required
// members.
void SetRequiredEnumerations(pb::Message& message) {
  const auto& type = *message.GetDescriptor();
  const auto& reflection = *message.GetReflection();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& field = *type.field(i);
    if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      if (field.is_repeated()) {
        for (int at = 0; at < reflection.FieldSize(message, &field); ++at)
          SetRequiredEnumerations(*reflection.MutableRepeatedMessage(&message, &field, at));
      } else if (reflection.HasField(message, &field)) {
        SetRequiredEnumerations(*reflection.MutableMessage(&message, &field));
      }
      continue;
    }
    if (field.cpp_type() != FieldDescriptor::CPPTYPE_ENUM || !field.is_required()) continue;
    // A value that Filler chose stays as it is.
    if (reflection.HasField(message, &field)) continue;
    const auto& values = *field.enum_type();
    // Takes the first usable value in the order of declaration, with no random draw. If there is
    // none, the member stays unset.
    for (int v = 0; v < values.value_count(); ++v) {
      if (values.value(v)->name().ends_with(kUnsetSuffix)) continue;
      reflection.SetEnumValue(&message, &field, values.value(v)->number());
      break;
    }
  }
}

std::string Garbage(uint64_t seed) {
  Random chance(seed);
  std::string bytes(chance.Range(1, kLongestGarbage + 1), '\0');
  for (char& byte : bytes) byte = static_cast<char>(chance.Bits());
  return bytes;
}

}  // namespace

// Starts at depth 0 with a full budget. Required enumerations that the budget did not reach remain
// unset here; HostileBody sets them afterwards.
void FillHostile(pb::Message& message, uint64_t seed) { Filler(seed, kMostBytes).Fill(message, 0); }

std::string HostileBody(ServerKind server, MsgID id, Hostility kind, uint64_t seed) {
  // Each id gets bodies of its own from one seed.
  seed ^= static_cast<uint64_t>(ToInt(id)) * 0x9E3779B97F4A7C15u;
  if (kind == Hostility::NoBody) return {};
  const std::unique_ptr<pb::Message> message = NewReceivedMessage(server, id);
  // An id without a message type has nothing to fill or encode, so it gets random bytes for the
  // kinds Empty and Members too.
  if (kind == Hostility::Garbage || !message) return Garbage(seed);
  if (kind == Hostility::Members) FillHostile(*message, seed);
  SetRequiredEnumerations(*message);
  const google::protobuf::LogSilencer quiet;  // The library remarks on every text that is not UTF-8.
  return EncodeMessage(*message);
}

}  // namespace hall::drive
