/*
 * Checks the message schema from three sides: the linked classes and the types of their fields,
 * the table of ids and names, and the class picked for an id received from a given server. The
 * decoder table of each server is walked entry by entry, and a fixed list of pairs covers ids with
 * and without a class. No fixture or state is shared, so the tests may run in any order.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/codec.h"

namespace hall {
namespace {

using google::protobuf::FieldDescriptor;

// Gives "none" for a null message, so that an id without a class can stand in a table of expected
// names.
std::string ReceivedClass(ServerKind server, int id) {
  const auto message = NewReceivedMessage(server, MsgID{id});
  return message ? message->GetDescriptor()->name() : "none";
}

// The codec and the log handle these types only, and scripts may name any message.
TEST(Schema, EveryMessageIsLinkedAndUsesOnlySupportedTypes) {
  int messages = 0;
  for (const auto* file : SchemaFiles()) {
    for (int m = 0; m < file->message_type_count(); ++m, ++messages) {
      const auto& type = *file->message_type(m);
      EXPECT_NE(NewMessage(type.name()), nullptr) << type.name();
      for (int f = 0; f < type.field_count(); ++f) {
        const FieldDescriptor& field = *type.field(f);
        EXPECT_NE(field.cpp_type(), FieldDescriptor::CPPTYPE_DOUBLE) << field.full_name();
        EXPECT_NE(field.cpp_type(), FieldDescriptor::CPPTYPE_UINT64) << field.full_name();
        // Without an explicit default, protobuf takes the first value listed in a proto2 enum. A
        // required field whose enum starts at another number than 0 therefore fails here.
        if (field.is_required() && field.enum_type()) {
          EXPECT_EQ(field.default_value_enum()->number(), 0) << field.full_name();
        }
      }
    }
  }
  // Counts top-level messages, not nested ones. A schema file missing from SchemaFiles() shows up
  // as a lower number.
  EXPECT_EQ(messages, 723);
  EXPECT_EQ(NewMessage("Nothing"), nullptr);
  EXPECT_EQ(NewMessage("RES"), nullptr);
}

TEST(Schema, IdsAreFoundByNameAndBack) {
  EXPECT_EQ(AllMsgIDs().size(), 517u);
  // Checking both directions also rules out two ids with one name, since the name could lead back
  // to one of them alone.
  for (const auto& [id, name] : AllMsgIDs()) {
    EXPECT_EQ(MsgIDName(id), name);
    EXPECT_EQ(MsgIDFromName(name), id);
  }
  EXPECT_EQ(MsgIDName(MsgID{64105}), "");
  EXPECT_EQ(MsgIDName(MsgID{70000}), "");
  EXPECT_EQ(MsgIDFromName("MSGID_NOTHING"), std::nullopt);
}

TEST(Decoders, EveryEntryNamesAClassThatDecodesAnEmptyBody) {
  for (const ServerKind server : {ServerKind::Game, ServerKind::Gate, ServerKind::Login}) {
    for (const auto& [id, name] : DecoderTable(server)) {
      // An ASSERT, because the next line dereferences the message and "none" would mean a null
      // pointer.
      ASSERT_EQ(ReceivedClass(server, ToInt(id)), name);
      EXPECT_NO_THROW(DecodeMessage({}, *NewReceivedMessage(server, id))) << name;
    }
  }
}

TEST(Decoders, PickTheClassByServerAndId) {
  using enum ServerKind;
  // The server matters as much as the id: 1000 is BJL_JoinRoomRes from Game but CSMsgBody from
  // Gate. For Game, 2000 and 2999 give CSMsgBody, while 1999 and 3050 give no message at all.
  const std::tuple<ServerKind, int, const char*> cases[] = {
      {Login, 4, "SABind"},
      {Login, 9010, "SAModifyPassword"},
      {Login, 10001, "CSMsgBody"},
      {Gate, 1289, "WebViewChatTipS2C"},
      {Gate, 9029, "SARequestPay"},
      {Gate, 1999, "CSMsgBody"},
      {Gate, 1000, "CSMsgBody"},
      {Game, 1000, "BJL_JoinRoomRes"},
      {Game, 1999, "none"},
      {Game, 2000, "CSMsgBody"},
      {Game, 2999, "CSMsgBody"},
      {Game, 3050, "none"},
      {Game, 9099, "ServerAutokickS2C"},
      {Game, 60013, "none"},
      {Game, 61005, "SAHHDZGetRoomData"},
      {Game, 62005, "SAHHDZGetRoomData"},
      {Game, 64009, "ZwbsLotteryResultS2C"},
      {Game, 64301, "none"},
  };
  for (const auto& [server, id, name] : cases) EXPECT_EQ(ReceivedClass(server, id), name) << id;
}

}  // namespace
}  // namespace hall
