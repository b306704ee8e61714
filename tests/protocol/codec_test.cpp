/*
 * Pins the wire format byte for byte, along with what decoding refuses and what the masked text of
 * a message hides. Most tests are tables of a message class name, its content in protobuf text
 * format and the expected bytes in hex; FromText builds the message by name, so a new case needs
 * only a row. Messages are encoded, decoded or rendered and then compared with the exact bytes or
 * text, while malformed input must throw CodecError.
 */
#include "protocol/codec.h"

#include <gtest/gtest.h>

#include <string>

#include "protocol/games/blackjack.pb.h"
#include "protocol/games/niuniu.pb.h"
#include "protocol/lobby/envelope.pb.h"
#include "protocol/lobby/signin.pb.h"
#include "tests/support/bytes.h"
#include "tests/support/text_format.h"

namespace hall {
namespace {

// In the table of malformed bodies, text is not parsed: it describes the case and is printed when
// the case fails.
struct Encoding {
  const char* type;
  const char* text;
  const char* hex;
};

std::unique_ptr<pb::Message> FromText(const Encoding& encoding) {
  auto message = NewMessage(encoding.type);
  ParseText(encoding.text, *message);
  return message;
}

template <typename T>
T Decoded(std::string_view hex) {
  T message;
  DecodeMessage(Bytes(hex), message);
  return message;
}

TEST(Codec, WritesAndReadsTheExactBytes) {
  // Numbers go out seven bits at a time, low bits first: 1000 = 7 * 128 + 104 becomes E8 07, where
  // E8 is 104 with the continuation bit set. A negative number is extended to 64 bits and takes
  // ten bytes, even in a 32-bit field. A field set to 0 is written, while an unset one is not.
  // Some lists are packed under one key and others repeat the key for each element, so the same
  // Chips give different bytes in the two Blackjack messages.
  const Encoding cases[] = {
      {"LongType", "", ""},
      {"LongType", "iLongValue: 0", "08 00"},
      {"LongType", "iLongValue: 1000", "08 E8 07"},
      {"LongType", "iLongValue: -1", "08 FF FF FF FF FF FF FF FF FF 01"},
      {"LongType", "iLongValue: 4294967297", "08 81 80 80 80 10"},
      {"SABind", "ret: -1", "08 FF FF FF FF FF FF FF FF FF 01"},
      {"CGameShortDataRes", "stUserChips { iLongValue: 1000 } iIsConsume: 1", "1A 03 08 E8 07 70 01"},
      {"CGameShortDataRes", "stUserChips {} iIsConsume: 1", "1A 00 70 01"},
      {"FLCSPing", "fTimeStamp: 1.5 dwPingCount: 4294967295 Ip: 'a'",
       "0D 00 00 C0 3F 10 FF FF FF FF 0F 2A 01 61"},
      // Tag order, although the password is declared second.
      {"SQLoginCheckPhone", "account: 'a' password: 'p' code: 'c' appkey: ''",
       "0A 01 61 12 01 63 1A 00 2A 01 70"},
      {"SQModifyPassword", "account: 'a' newPassword: '中'", "0A 01 61 22 03 E4 B8 AD"},
      {"CSMsgBody", "SALoginCheck { result: RES_CODE } webToken: 't'", "72 02 08 04 7A 01 74"},
      {"Blackjack_BetReq", "Chips: [1, 2, 3]", "12 03 01 02 03"},
      {"Blackjack_BetRes", "Chips: [1, 2, 3]", "18 01 18 02 18 03"},
      {"FqzsOwnBetS2C", "iRet: 10000 betData { areaId: 8 data: '5' }", "08 90 4E 12 05 08 08 12 01 35"},
      {"MfbsOwnBetS2C", "iRet: 10000 betData { areaId: 8 data: 5 }", "08 90 4E 12 04 08 08 10 05"},
      {"WxhhGetRoomDataS2C", "curInning: 1 curSpieltag: 2 iCanBet: true iLastTime: 3",
       "38 01 40 02 48 01 50 03"},
      {"ZwbsHistoryResult", "periods: 1 results: 2 Type: 3", "08 01 10 02 20 03"},
  };
  for (const Encoding& each : cases) {
    SCOPED_TRACE(std::string(each.type) + " " + each.text);
    const auto expected = FromText(each);
    EXPECT_EQ(EncodeMessage(*expected), Bytes(each.hex));
    const auto decoded = NewMessage(each.type);
    DecodeMessage(Bytes(each.hex), *decoded);
    // Both are known only through the base class, which has no equality operator, so their text
    // forms are compared.
    EXPECT_EQ(decoded->ShortDebugString(), expected->ShortDebugString());
  }
}

TEST(Codec, AlwaysWritesRequiredNumbersButNoUnsetTextOrMessage) {
  // Unset numbers go out as 0, floats as four zero bytes. The rule holds inside list elements too:
  // an empty betting entry still takes four bytes, 08 00 10 00.
  const Encoding cases[] = {
      {"RechargeRebate", "", "08 00 10 00 18 00 20 00 28 00"},
      {"CatchFish_FishMovePoint", "", "0D 00 00 00 00 15 00 00 00 00"},
      {"SQChatWorld", "", "18 00"},
      {"GoldFlowerPlayerData", "", "08 00 10 00"},
      {"SQNiuNiuBetting", "PokerBettingData {} PokerBettingData { Index: 2 }",
       "0A 04 08 00 10 00 0A 04 08 02 10 00"},
  };
  for (const Encoding& each : cases) EXPECT_EQ(EncodeMessage(*FromText(each)), Bytes(each.hex)) << each.type;
}

TEST(Codec, AppendsToWhatIsThere) {
  // The encoder must not clear its output, so that a body can follow a head already in the string.
  std::string frame = "head";
  EncodeMessage(pb::SABind(), frame);
  EXPECT_EQ(frame, "head" + Bytes("08 00"));
}

TEST(Codec, AMissingResultDecodesButIsNoSuccess) {
  EXPECT_EQ(Decoded<pb::SAModifyPassword>("").ret(), 0);
  // 72 00 is a nested message of length zero: it is present, but its result is not.
  EXPECT_EQ(Decoded<pb::CSMsgBody>("72 00").salogincheck().result(), 0);
  // Stricter than reading: the same message without a result decodes above but is refused here.
  EXPECT_THROW(EncodeMessage(pb::SAModifyPassword()), CodecError);
}

TEST(Codec, RefusesToWriteAnUndeclaredEnumerationValue) {
  pb::SAGetPoolInfo pool;
  // Reflection takes a plain number where the generated setter wants the enumeration type, so it
  // can offer the undeclared 17.
  pool.GetReflection()->SetEnumValue(&pool, pool.GetDescriptor()->FindFieldByName("BigwinCardType"), 17);
  EXPECT_THROW(EncodeMessage(pool), CodecError);
}

TEST(Codec, FailsMalformedBodies) {
  // 9A 4E is 26 + 78 * 128 = 10010. In the last row the inner message is one byte long and holds
  // just the key 08; the 01 behind it lies outside and must not be taken as its value.
  const Encoding cases[] = {
      {"SARegister", "result 0", "08 00"},
      {"SARegister", "result 9", "08 09"},
      {"SABindPhone", "the unnamed code 10010", "08 9A 4E"},
      {"CSMsgBody", "a bad result one level down", "72 02 08 09"},
      {"SAGetExchangeData", "a bad value in a list's second element", "12 02 10 01 12 02 10 04"},
      {"SAGetPoolInfo", "a bad value in a packed list", "12 02 01 11"},
      {"SABind", "text for a number", "0A 01 61"},
      {"SQBind", "a number for a text", "08 01"},
      {"CSMsgBody", "a number for a message", "08 01"},
      {"FLCSPing", "a varint for a float", "08 01"},
      {"SABind", "ends inside a key", "88"},
      {"SABind", "ends inside a value", "08 80"},
      {"SQBind", "ends inside a text", "0A 05 61"},
      {"CSMsgBody", "a field runs past its message", "0A 01 08 01"},
  };
  for (const Encoding& each : cases) {
    EXPECT_THROW(DecodeMessage(Bytes(each.hex), *NewMessage(each.type)), CodecError) << each.text;
  }
}

TEST(Codec, KeepsUndeclaredFieldsAndWritesThemLast) {
  // One field of each wire type, in the order varint, 64-bit, length-delimited, group and 32-bit,
  // with numbers 9, 10, 3, 4 and 5. They come back in this order, not sorted.
  const std::string undeclared = "48 05 51 01 02 03 04 05 06 07 08 1A 01 61 23 08 01 24 2D 01 02 03 04 ";
  // The declared field arrives last and is written first.
  EXPECT_EQ(EncodeMessage(Decoded<pb::SABind>(undeclared + "08 07")), Bytes("08 07 " + undeclared));
}

TEST(Codec, ResolvesRepeatedAndPackedFields) {
  // For a number sent twice the last value wins; a message sent twice is merged, so both inner
  // fields survive under one length of 4. A list is read in packed form even where it is written
  // unpacked.
  EXPECT_EQ(EncodeMessage(Decoded<pb::SABind>("08 01 08 02")), Bytes("08 02"));
  EXPECT_EQ(EncodeMessage(Decoded<pb::CSMsgBody>("22 02 08 01 22 02 10 02")), Bytes("22 04 08 01 10 02"));
  EXPECT_EQ(EncodeMessage(Decoded<pb::Blackjack_BetRes>("1A 02 01 02")), Bytes("18 01 18 02"));
}

TEST(MaskedText, RendersMembersByName) {
  // FF is not valid UTF-8 and comes out as the replacement character. The large number is 2^53 +
  // 1, which a double cannot hold, so a detour through floating point would change its last digit.
  const auto message = FromText({"CSMsgBody",
                                 "stCGameUserBaseDataRes { stBaseData { szUserName: 'A\"n\\xff' "
                                 "UserHeadList: [1, 2] isSetBankPass: 1 iBankChips: 9007199254740993 } }"});
  EXPECT_EQ(MaskedText(*message),
            R"({"stCGameUserBaseDataRes":{"stBaseData":{"szUserName":"A\"n�","UserHeadList":[1,2],)"
            R"("isSetBankPass":1,"iBankChips":9007199254740993}}})");
}

TEST(MaskedText, HidesEverySecret) {
  // Each secret has the value S3, so finding S3 anywhere in the output means that one got through.
  // A field added here must not have S3 in its name.
  const Encoding cases[] = {
      {"CSMsgBody",
       "SALoginCheck { openid: 'S3' token: 'S3' } stCGameLoginRes { szSvrToken: 'S3' } webToken: 'S3'"},
      {"CGameLoginReq", "szloginID: 'S3' szloginToken: 'S3' szdeviceToken: 'S3'"},
      {"SQLoginCheck", "account: 'a' password: 'S3' uniqueIdentifier: 'S3'"},
      {"SQRegister", "password: 'S3' msgCode: 'S3' deviceid: 'S3'"},
      {"SQModifyPassword", "code: 'S3' appkey: 'S3' newPassword: 'S3' oldPassword: 'S3'"},
      {"SQLoadMoneyInBank", "Password: 'S3'"},
      {"ChipsTradeReq", "stBankPassWord: 'S3'"},
      {"PlayerInfoS2C", "safeCode: 'S3' bankPsw: 'S3'"},
      {"PlayerInfoModifyC2S", "tag: 2 content: 'S3'"},
      {"PlayerInfoModifyS2C", "tag: 3 content: 'S3'"},
      {"ZhifubaoRechargeRes", "szzhifubao_private_key: 'S3' szsign: 'S3' signOrder: 'S3'"},
      {"JsskJoinRoomC2S", "szToken: 'S3'"},
  };
  for (const Encoding& each : cases) {
    const std::string text = MaskedText(*FromText(each));
    EXPECT_EQ(text.find("S3"), text.npos) << text;
    // Shows that the secret was masked and not just dropped, which is what LeftOut is for.
    EXPECT_NE(text.find("***"), text.npos) << text;
    // Left out, a secret leaves not even its name; the rest stays.
    const std::string without = MaskedText(*FromText(each), Secrets::LeftOut);
    EXPECT_EQ(without.find("S3"), without.npos) << without;
    EXPECT_EQ(without.find("***"), without.npos) << without;
  }
  const std::string join =
      MaskedText(*FromText({"CatchFish_JoinRoomReq", "iPlayerID: 7 szToken: 'S3'"}), Secrets::LeftOut);
  // The comma goes along with the secret, so the text remains valid JSON.
  EXPECT_EQ(join, R"({"iPlayerID":7})");
}

}  // namespace
}  // namespace hall
