/*
 * Keeps one shared map of the people at a table, keyed by user id, and builds the chat lines shown
 * there. The seat functions are static and work on the single instance from Ins(), so a table's
 * people remain until a replacing call or dispose() clears them. Baccarat patches the map one
 * player at a time, while blackjack and NiuNiu hand over the whole table at once.
 */
#include "lobby/data/casino_chat_util.h"

#include "core/base/offer.h"
#include "protocol/games/baccarat.pb.h"
#include "protocol/lobby/chat.pb.h"

namespace hall {
namespace {

// Copies a fixed array into a vector, whose type does not carry the length, so the tables of 9, 3
// and 8 places are all offered as one type.
template <size_t N>
std::vector<Vec2> Listed(const std::array<Vec2, N>& places) {
  return {places.begin(), places.end()};
}

// A row is positional: a reader finds a value by its place, so the order of the five values must
// stay as it is.
Value::List EmoteRows() {
  Value::List rows;
  for (const EmoteInfo& emote : CasinoChatUtil::emojiConfig) {
    rows.emplace_back(Value::List{emote.prefix, emote.pictures, emote.waitFrames, emote.size, emote.sound});
  }
  return rows;
}

}  // namespace

void sitePeople::Describe(Type<sitePeople>& type) {
  type.Constructible().FIELD(sitePeople, seatnum).FIELD(sitePeople, username).METHOD(sitePeople, setPeople);
}

void SeatedPlayer::Describe(Type<SeatedPlayer>& type) {
  type.Constructible()
      .FIELD(SeatedPlayer, userID)
      .FIELD(SeatedPlayer, userName)
      .FIELD(SeatedPlayer, seatIndex);
}

// The line is copied into a message of its own, which copies of this item then share.
ChatWordItemData::ChatWordItemData(const pb::SQChatWorld& line)
    : data(std::make_shared<pb::SQChatWorld>(line)) {}

void ChatWordItemData::Describe(Type<ChatWordItemData>& type) {
  type.Computed("data", [](ChatWordItemData& item) { return item.data; }).FIELD(ChatWordItemData, spriteName);
  type.OFFER(ChatWordItemData, Phrase).OFFER(ChatWordItemData, Emote);
}

ChatWordItemData ChatWordItemData::Phrase(const std::string& sender, const std::string& text) {
  pb::SQChatWorld line;
  line.set_szplayername(sender);
  line.set_szcontent(text);
  return ChatWordItemData(line);
}

// Built on a phrase with empty text, so `data` is set for emotes too and the sender can be read in
// the same way.
ChatWordItemData ChatWordItemData::Emote(const std::string& sender, const std::string& picture) {
  ChatWordItemData item = Phrase(sender, "");
  item.spriteName = picture;
  return item;
}

CasinoChatUtil& CasinoChatUtil::Ins() { return The<CasinoChatUtil>(); }

void CasinoChatUtil::Describe(Type<CasinoChatUtil>& type) {
  using C = CasinoChatUtil;
  type.Single().FIELD(C, CurrentRoomPeople).FIELD(C, emojiAtlas).FIELD(C, chatDatas);
  type.OFFER(C, BaccaratSetSeat).OFFER(C, ChangeSeat).OFFER(C, BlackJackSetSeat).OFFER(C, NiuniuSetSeat);
  type.OFFER(C, addChatData).OFFER(C, clearChatData).OFFER(C, dispose);
  type.Computed("emojiConfig", [](C&) { return Value(EmoteRows()); });
  type.Computed("BaccaratSeat", [](C&) { return Listed(BaccaratSeat); });
  type.Computed("blackjackSeat", [](C&) { return Listed(blackjackSeat); });
  type.Computed("NiuniuSeat", [](C&) { return Listed(NiuniuSeat); });
}

void CasinoChatUtil::BaccaratSetSeat(const pb::BJL_PlayerData* data, int addPlayer) {
  if (!data) return;
  auto& people = Ins().CurrentRoomPeople;
  // An `addPlayer` of 1 adds or updates, 0 or -1 removes. Removing somebody who is not in the map
  // does nothing.
  if (addPlayer < 1) {
    people.erase(data->iplayerid());
  } else {
    people[data->iplayerid()].setPeople(data->sznickname(), data->iseat());
  }
}

void CasinoChatUtil::ChangeSeat(int userid, int seat) {
  auto& people = Ins().CurrentRoomPeople;
  // Looked up with find, because operator[] would add a nameless person for an unknown id.
  if (const auto found = people.find(userid); found != people.end()) found->second.seatnum = seat;
}

void CasinoChatUtil::BlackJackSetSeat(const std::vector<SeatedPlayer>& players) {
  // The callee lets the last seat of a player win, so the list goes in backwards to make the first
  // one win. With user 7 at seats 1 and 3, seat 3 is written first and then overwritten by seat 1.
  NiuniuSetSeat({players.rbegin(), players.rend()});
}

void CasinoChatUtil::NiuniuSetSeat(const std::vector<SeatedPlayer>& players) {
  auto& people = Ins().CurrentRoomPeople;
  people.clear();
  for (const SeatedPlayer& player : players) {
    // Empty seats carry kNobody and are skipped, or they would all end up as one person under the
    // key -1.
    if (player.userID != SeatedPlayer::kNobody)
      people[player.userID].setPeople(player.userName, player.seatIndex);
  }
}

void CasinoChatUtil::dispose() {
  Ins().emojiAtlas.clear();
  Ins().CurrentRoomPeople.clear();
}

}  // namespace hall
