// The window of a table where two hands meet (red-black, dragon-tiger) on the banker core: three areas (0
// the lucky area or the tie, 1 and 2 the hands'), six seats and no banker. Its own besides the core: the
// hands dealt face down when betting opens and turned at the result with their type pictures, the winner's
// effects, the round's banners and the celebration of a win, the table's strip of the server's record and
// the button of the trend window. Each game gives its `DuelSetup`, its proxy and its record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/base/global_variable.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/banker_table.h"
#include "games/cards/common/banker/duel_proxy.h"
#include "games/cards/common/banker/duel_trend.h"
#include "ui/chips/chip_rows.h"

namespace hall {

class Label;
class Sprite;

struct DuelSounds {
  const char* start = "hhdz_start";
  const char* bannerVoice = "voice_kaishixiazhu";  // with the start banner, when betting opens
  const char* hand = "f_hhdz";                     // followed by the hand's type
  // The round's winner, by its code in the record (0 the tie); none where the table has no ties.
  std::array<const char*, 3> won{};
};

// Both tables' areas, seats and chip flights: three areas from 0, six seats from 0 and no banker, with the
// chips' landings and homes where the tables' common layout puts them.
inline constexpr BankerLayout kDuelLayout{
    .firstArea = 0,
    .areas = 3,
    .firstSeat = 0,
    .lastSeat = 5,
    .bankerSeat = -1,
    .dealerOwner = -1,
    .scatter = {.min = {-140, -50}, .limit = {140, 30}, .seeds = 50},
    .standing = {-540, 250},
    .ownHome = {-55, -308},
    .collect = {0, 270},
};

// How soon a leaving player is in the lobby: after his leave request, and after his own leave record.
struct DuelLeaving {
  float leave = 0.6f;
  float ownLeft = 1;
};

// Both tables' settlement, quicker than the banker core's.
constexpr BankerTimes DuelTimes(DuelLeaving leaving = {}) {
  return {.firstTurn = 0.6f,
          .turnStep = 0.9f,
          .collect = 2.4f,
          .balance = 2.4f,
          .settling = 8,
          .leave = leaving.leave,
          .ownLeft = leaving.ownLeft};
}

struct DuelSetup {
  // The record and its trend window; with ties, area 0 is the tie, else it is the lucky area. The strip's
  // hand-type items have the grounds of the window's record list.
  DuelTrendSetup trend;
  bool celebrateReturn = false;  // a win is the stakes back and the net, not the net alone
  bool multipleInfo = false;     // the room's payout texts show on the table
  bool leaveOnReturn = false;    // back from the background, the player goes to the lobby
  int repeatCopies = 1;          // how many times each chip of another player's repeat flies
  DuelSounds sounds;
};

// An item of a record list: its ground, and the hand type's name where the table has hand types.
class TrendRecordItem : public Component {
 public:
  Ref<Sprite> img_bg;
  Ref<Label> txt_cardType;

  // The hand type's name is text 80000 + its type; a type of 0 or less shows none.
  void setRecordItem(const std::string& img, int type = 0);

  static void Describe(Type<TrendRecordItem>& type);
};

// The room's chips in the room's order; an id without a row leaves a gap.
ChipList RoomChipRows(int room);

// The ground under a two-hand table and its frame; it keeps the room's chips, in which the chip widgets look
// up a chip by its value while the table's scene runs (`RoomChips`).
template <class Self>
class DuelBackground : public CardBackground<Self> {
 public:
  Ref<Sprite> bg, frameBg;
  ChipList RoomChipsInfo;

  // The chips of the live ground's room, for `ChipRows::RoomList`.
  static ChipList RoomChips() {
    const Self* ground = Self::Instance();
    return ground ? ground->RoomChipsInfo : ChipList{};
  }

 protected:
  void OnCreate() override {
    CardBackground<Self>::OnCreate();
    RoomChipsInfo = RoomChipRows(globals().current_roomID);
    if (bg) bg->SetSpriteName(Self::Ground(globals().current_roomType));
    if (frameBg) frameBg->SetSpriteName(Self::kFrame);
  }
};

class DuelTable : public BankerTable {
 public:
  // The hand-type pictures of the two hands; the winner's effects on its hand and its area, and area 0's.
  std::array<Ref<Sprite>, 2> cardTypes;
  Ref<Object> blankWinCardFx, redWinCardFx, blankWinDeskFx, redWinDestFx, heWinDestFx;
  // The round's start, the banners that slide in at its start and its end, the own win and the big win.
  Ref<Object> tip_Start, tip_overing, winAni;
  Ref<Label> txt_multipleInfo;
  Ref<Object> btn_openTrand;
  // The table's strip of the record: a cell for each of the newest results, and its items.
  std::vector<Ref<Sprite>> TrandItemList;
  std::vector<Ref<TrendRecordItem>> TrandCardTypeList;

  void OpenTrandHandler();
  // Fills the table's strip from the record.
  void GetCompleteTrand();
  const DuelSetup& duel() const { return duel_; }

  // The picture of a hand type; none for a type the table does not show.
  static std::string GetCardTypeImgName(int type);

  static void Describe(Type<DuelTable>& type);

 protected:
  DuelTable(const BankerSetup& setup, const CardTableSetup& card, const DuelSetup& duel);

  // The game's requests, and its record as the server last sent it.
  virtual const DuelRequests& requests() const = 0;
  virtual const pb::SAGetHHDZCompleteTrend& Record() const = 0;
  // The picture of a result of the record, on the strip and in the trend window.
  virtual std::string ResultPicture(int code) const = 0;
  // Whether area 0 lights for the round's hands (red-black's lucky lamp).
  virtual bool AreaZeroLit(const banker::RoundResult& result) const { return false; }

  void SendJoinRequest() override;
  void ListenTo(CardMediator& mediator) override;
  void SendBets(const std::vector<banker::Bet>& bets, bool repeat) override;
  void SendExit() override;
  void SendSit(int seat) override;
  void SendStandingList() override;
  void OnCreate() override;
  void OnRoundStarted() override;
  void ClearHands() override;
  void OpenHands(const std::vector<banker::Hand>& entries) override;
  void ShowBadge(int hand, int type) override;
  // The picture of the hand's type, where the table has one.
  Sprite* Badge(int hand) const;
  void ShowRoundEnd(const banker::RoundResult& result, int64_t staked, int64_t net) override;
  // Players without a seat bet from the standing list's button.
  Vec3 StandingPoint() const override;
  std::vector<std::pair<banker::Bet, float>> RepeatFlights(
      const std::vector<banker::Bet>& breakdown) override;

 private:
  void ShowRoom(const pb::SAHHDZGetRoomData& room);
  void ShowOver(const pb::SQHHDZOverGame& over);
  void ShowWinner();
  void ShowWinnerOf(const std::vector<int64_t>& nets);
  void Slide(Object* banner, float hold);
  void DealFaceDown();
  void ShowEffects(bool shown);

  const DuelSetup& duel_;
  bool awaitingWinner_ = false;  // the round's winner shows when the server's record tells it
  bool luckyLit_ = false;
};

}  // namespace hall
