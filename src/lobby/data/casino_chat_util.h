// What the card tables share for their chat: who sits where, the places at which emotes show, and the lines
// said so far. A table keeps the seats up to date and empties the lines when it hides; the hub adds the
// lines.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "ui/sprites/frame_sprites.h"

namespace hall {

namespace pb {
class BJL_PlayerData;  // protocol/games/baccarat.pb.h
class SQChatWorld;     // protocol/lobby/chat.pb.h
}  // namespace pb

// One person in the room.
struct sitePeople {
  static void Describe(Type<sitePeople>& type);
  void setPeople(std::string name, int seat) { *this = {seat, std::move(name)}; }

  int seatnum = 0;
  std::string username{};
};

// What a table's seat shows.
struct SeatedPlayer {
  static constexpr int kNobody = -1;
  static void Describe(Type<SeatedPlayer>& type);

  int userID = kNobody;
  std::string userName{};
  int seatIndex = 0;
};

// One line of a chat.
struct ChatWordItemData {
  static void Describe(Type<ChatWordItemData>& type);
  static ChatWordItemData Phrase(const std::string& sender, const std::string& text);
  static ChatWordItemData Emote(const std::string& sender, const std::string& picture);
  explicit ChatWordItemData(const pb::SQChatWorld& line);

  std::shared_ptr<const pb::SQChatWorld> data;
  std::string spriteName;  // Empty unless the line is an emote.
};

struct CasinoChatUtil : Tracked {
  // By the number under which the emote travels.
  static constexpr auto& emojiConfig = kEmotes;

  // From the middle of the screen. A baccarat player without a seat has the first place.
  static constexpr std::array<Vec2, 9> BaccaratSeat{{{-402, -276},
                                                     {-447, 232},
                                                     {456, 232},
                                                     {-557, 96},
                                                     {557, 116},
                                                     {-559, -50},
                                                     {573, -50},
                                                     {-448, -168},
                                                     {448, -168}}};
  static constexpr std::array<Vec2, 3> blackjackSeat{{{-336, -263}, {-573, 97}, {562, 97}}};
  static constexpr std::array<Vec2, 8> NiuniuSeat{
      {{-562, 148}, {534, 225}, {-610, 12}, {594, 103}, {-605, -121}, {594, -33}, {-530, -230}, {549, -159}}};

  static CasinoChatUtil& Ins();
  static void Describe(Type<CasinoChatUtil>& type);

  // Adds or updates the player; with `addPlayer` below 1, removes them.
  static void BaccaratSetSeat(const pb::BJL_PlayerData* data, int addPlayer);
  static void ChangeSeat(int userid, int seat);
  // These two replace everybody. Of a player's two seats, blackjack keeps the first and the others the last.
  static void BlackJackSetSeat(const std::vector<SeatedPlayer>& players);
  static void NiuniuSetSeat(const std::vector<SeatedPlayer>& players);

  static void addChatData(const ChatWordItemData& data) { Ins().chatDatas.push_back(data); }
  static void clearChatData() { Ins().chatDatas.clear(); }
  // Forgets the people and the loaded emote pictures, but not the lines.
  static void dispose();

  // By user id.
  std::map<int, sitePeople> CurrentRoomPeople;
  // The addresses of the emote atlases that have been loaded, by name.
  std::map<std::string, std::string, std::less<>> emojiAtlas;
  std::vector<ChatWordItemData> chatDatas;
};

}  // namespace hall
