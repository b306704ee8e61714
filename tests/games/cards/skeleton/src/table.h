// A skeleton card game, for a new card game to start from: copy this folder to src/games/cards/<game>/ (its
// content to content/games/cards/<game>/, its server to sandbox/games/cards/<game>/), rename, and give the
// game its own messages in src/protocol/games/. It shows what a card table must give its family's base and
// nothing more: a join, one request and its reply, the balance on its background, and the way out.
//
// The table: a bet of ten chips deals five cards face up; a hand with an ace pays twice the bet. Its wire
// borrows the video poker machine's messages, so that nothing of it needs a message of its own.
#pragma once

#include <array>

#include "games/cards/common/card_table.h"

namespace hall {

namespace pb {
class VP_JoinRes;
class VP_ChipsRes;
}  // namespace pb

class Label;
class Sprite;

namespace CardSkeletonNoti {
inline constexpr char JOIN_REQ[] = "CARDSKELETON_JOIN_REQ";
inline constexpr char BET_REQ[] = "CARDSKELETON_BET_REQ";

inline constexpr char JOIN_RES[] = "CARDSKELETON_JOIN_RES";
inline constexpr char BET_RES[] = "CARDSKELETON_BET_RES";
}  // namespace CardSkeletonNoti

// Opens the table when its scene starts.
class CardSkeletonGame : public Component {
 protected:
  void OnCreate() override;
};

// The ground under the table, with the player's chips.
class CardSkeletonBG : public CardBackground<CardSkeletonBG> {
 public:
  Ref<Label> chips;

  void ShowChips(int64_t chips);

  static void Describe(Type<CardSkeletonBG>& type);
};

class CardSkeletonProxy : public CardProxy<CardSkeletonProxy> {
 public:
  static constexpr char NAME[] = "CardSkeletonProxy";

  static void RegisterRequests();

 protected:
  void Listen() override;
};

class CardSkeletonWindow : public CardTable {
 public:
  static constexpr int kBet = 10000;  // ten chips

  Ref<Object> returnBtn, btnSetting, dealBtn;
  std::array<Ref<Sprite>, 5> cards;
  Ref<Label> tip;

  CardSkeletonWindow();

  void JoinGameSuccess(const pb::VP_JoinRes* reply);
  void BetSuccess(const pb::VP_ChipsRes* reply);
  void QuitRoomReq() override { StopJoining(); }
  void OnClickDeal();

  static void Describe(Type<CardSkeletonWindow>& type);

 protected:
  void SendJoinRequest() override;
  void AddProxies() override;
  void ListenTo(CardMediator& mediator) override;
  void ShowUserData(const pb::CGameShortDataRes& data) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowChips(int64_t chips);
  void Tell(const std::string& text);

  int64_t chips_ = 0;
  bool dealing_ = false;
};

}  // namespace hall
