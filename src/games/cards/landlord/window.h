// The landlord table: three seats, the three bottom cards in the middle, the base stake and multiple labels,
// the bid, double and play bars, and the exit, help, share, settings and shop buttons. It follows the deal
// push by push, from the room data through the deal, the bids, the landlord's choice, the doubles and the
// turns to the settlement, and rebuilds a deal under way from room data at any time.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "games/cards/common/seated/seated_table.h"
#include "games/cards/landlord/card_types.h"
#include "protocol/games/landlord.pb.h"
#include "ui/effects/ui_fx.h"

namespace hall {

class ClipPlayer;
class FightLandlordGame;
class FightLandlordPlayer;
class Label;
class LandlordSendPokerAnim;
class LandlordSettlement;
class Sprite;

class FightLandlordWindow : public SeatedTable {
 public:
  static constexpr int kSeats = 3;
  static constexpr int kBidButtons = 4;

  FightLandlordWindow();

  std::map<int, Ref<FightLandlordPlayer>> userIdForPlayer;
  std::map<int, Ref<FightLandlordPlayer>> seatIdForPlayer;
  std::vector<Ref<FightLandlordPlayer>> players;
  Ref<Object> buYaoBtn, tipBtn, chuPaiBtn;
  Ref<Object> exitBtn, exitPanel, cancelExitBtn, sureExitBtn;
  Ref<Object> helpBtn, exitHelpBtn, helpView;
  Ref<Object> shareBtn, setBtn, shopBtn;
  Ref<Object> unBuYaoObj, unChuPaiObj, unYaoBuQiTip, waittingObj;
  std::vector<Ref<Sprite>> robBankBtns;
  std::vector<Ref<Object>> iMultipleBtns;
  Ref<Label> curMultipleTxt, baseScoreTxt;
  Ref<LandlordSendPokerAnim> sendPokerAnim;
  // The configured effects: a card type's value and its clip, pair by pair.
  std::vector<int> dbEffectKeys;
  std::vector<Ref<ClipPlayer>> dbEffectAnims;
  std::map<int, Ref<ClipPlayer>> dbEffectDict;
  Ref<LandlordSettlement> settlement;
  std::vector<Ref<Sprite>> landlordPoker;

  // The server's replies and pushes.
  void GetRoomDataEvent(const pb::LandlordsGetRoomDataS2C* data);
  void HasPlayerJoinRoom(const pb::LandlordsPlayerData* data);
  void GameStartEvent(const pb::LandlordsGameStartS2C* package);
  void PlayerOperateResultHandler(const pb::LandlordsPlayerOperateS2C* package);
  void RobLandlordEnd(int userId);
  void PlayerAllowOperateHandler(const pb::LandlordsAllowOperateS2C* data);
  void JudgeIsAllowPlayPoker();
  void PlayerPlayPokerHandler(const pb::LandlordsPlayerPlayPokerS2C* data);
  void GameOverHandler(const pb::LandlordsGameOverS2C* data);
  void UpdateCurrentMultipleHandler(int multiple);
  void ExitRoomHandler(int userId);
  void ContinueGameHandler() {}
  void JoinRoomRequest();
  void PlayerOnlineStatu(const pb::LandlordsPlayerStatusS2C* buff);

  // The buttons.
  void RobBankBtnOnClick(int index);
  void MultipleBtnOnClick(int index);
  void BuYaoBtnOnClick();
  void TipChuPaiBtnOnClick(bool iPopUp);
  void ChuPaiBtnOnClick();
  void ExitGameBtnOnClick();
  void SureExitBtnOnClick();
  void CancelExitBtnOnClick();
  void HelpBtnOnClick();
  void ExitHelpBtnOnClick();
  void ShareBtnOnClick();
  void SetBtnOnClick();
  void GotoShop();

  void ClearDesk();
  void RobBankSetting(int curMax);
  static void PokerTypeAudio(const LandlordTypeResult& result);
  // A bid button's picture and its label, white while it may be pressed, grey while not.
  static void TintBidButton(Sprite& button, const Color& color);
  FightLandlordPlayer* own() const;
  LandlordPlayPokerMgr& hints() { return hints_; }

  static void Describe(Type<FightLandlordWindow>& type);

 protected:
  void SendJoinRequest() override;
  void ShowUserData(const pb::CGameShortDataRes& data) override;
  void AddProxies() override;
  void ListenTo(CardMediator& mediator) override;
  void OnCreate() override;
  void RefreshLanguage() override;

 private:
  FightLandlordPlayer* SeatOf(int userId) const;
  // The room's base stake, after its label in the player's language.
  void ShowBaseBet();
  // `badged`: whether the seat shows its landlord or farmer badge, as it does once the deal's landlord is
  // known.
  void SeatWidget(int index, const pb::LandlordsPlayerData& record, bool badged);
  void ShowBottomCards(bool faceUp, const std::vector<int>& cards);
  void PlayEffect(int key);
  void ShowBar(const Object* button, bool shown);

  // What the deal in play lets happen once: the seats whose turn it is, whose bid or play the server tells
  // once (another copy comes when the turn has passed), those that have doubled, whether the landlord is
  // known, and whether the deal still plays (its start and its end are told once).
  static constexpr int kBidTurn = 1, kDoubleTurn = 2, kPlayTurn = 3;  // what a turn allows
  bool TakeTurn(int userId, int kind);
  int turnKind_ = 0;
  std::set<int> turns_, doubled_;
  bool landlordKnown_ = false, dealing_ = false;
  // The bids made in the deal: once every seat has bid and no landlord came, nobody bid, and the deal is
  // dealt again with no end of its own, so the next start is a new deal's.
  int bidsMade_ = 0;
  bool NobodyBid() const { return !landlordKnown_ && bidsMade_ >= kSeats; }
  // A deal's end that was told, and the own result that it names, while its settlement has not shown yet;
  // that result once the settlement shows on the way back to the table.
  std::shared_ptr<const pb::LandlordsGameOverS2C> overUnshown_;
  std::optional<int64_t> ownResult_, shownAway_;
  // The players at that end as the seats showed them, by user id: the settlement shown on the way back names
  // them, and while it shows, the seats of those whom the room no longer seats show them beside it.
  std::map<int, pb::LandlordsPlayerData> playersAtEnd_;
  void SeatPlayersAtEnd(int ownSeat);
  void SayDealEndedAway(int64_t brought);
  // The cards that the own seat was dealt in the deal in play, as its start or the room data told them.
  std::vector<int> dealt_;
  // A deal that the table knew under way as it went away, whose end it did not hear: the own cards dealt in
  // it and the bottom cards, and whether the landlord was known. Room data that shows no deal, or another
  // one, tells that it ended meanwhile; what it brought is not told, and the seat shows the server's chips.
  struct DealLeft {
    std::vector<int> hand, bottom;
    bool landlordKnown = false;
  };
  static bool StillPlays(const DealLeft& left, const pb::LandlordsGetRoomDataS2C& data);

  LandlordPlayPokerMgr hints_;
  std::vector<HeldEffect> gleams_;
  std::string baseBet_;
};

}  // namespace hall
