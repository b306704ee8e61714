// The blackjack cards: `BLACK_Poker` is one card on the table, which knows what it counts and animates
// itself through four stages (dealt from the shoe, turned up, moved to a split hand, collected); `BlackFight`
// is the card table that holds them, the spare ones and the seven grids of the hands.
//
// The shoe and the collecting point are places in the card table's own frame.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "games/cards/blackjack/rules.h"
#include "games/cards/common/staged_card.h"
#include "ui/helpers/moveble_model.h"

namespace hall {

class BlackFight;

class BLACK_Poker : public StagedCard {
 public:
  // Bit values, so that a stage can be tested among several.
  enum EPokerStage {
    EPokerStage_none = 0,
    EPokerStage_fapai = 1,
    EPokerStage_kaipai = 2,
    EPokerStage_shoupai = 4,
    EPokerStage_movepai = 8,
    EPokerStage_xiaohui = 16,
  };

  Ref<MeshRenderer> pokerimage;
  int index = 0;
  Vec3 sendStartPos{200, 190, 450};
  Vec3 sendStartEuler{-75, 105, -15};
  Vec3 sendStartScale{0.1f};
  Vec3 sendEndScale{0.25f};
  Vec3 openScale{0.25f};
  Vec3 moveScale{0.25f};
  Vec3 backPokerPos{-190, 190, 450};
  Vec3 backPokerScale{0.1f};
  Vec3 backPokerEuler{270, 110, 0};

  int iswho = 0;
  int realnum = 0;
  int secondreal = 0;
  BLACK_POKER_TYPE pokerType = BLACK_POKER_TYPE::BLACK_UNKONW;

  int serialNum() const { return serialnum_; }
  // Also derives the kind, the value and the face.
  void SetserialNum(int card);
  void SetPokerType();
  void SetRealValue();
  void SetSigns();
  void SetBackPic();
  void SetPokerInfo(int value, int playerid);
  bool IsValidPoker() const { return realnum > 0; }
  bool IS_A() const { return pokerType == BLACK_POKER_TYPE::BLACK_A; }
  bool IS_TEN() const { return pokerType == BLACK_POKER_TYPE::BLACK_TEN; }
  EPokerStage curPokerStage() const { return stage_; }

  // Each replaces a running stage and its action, which runs once when the new one ends.
  void Fapai(Vec3 epos, Vec3 euler, Vec3 scale, Action callback);
  void OpenCard(Action callback);
  void MoveToPos(Vec3 pos, Action callback);
  void BackCard();
  // Back to the shoe, hidden, with no stage.
  void HidePoker();
  void Reset();
  void SetPokersParent(Object& parent) { object().SetParent(&parent); }

  static void Describe(Type<BLACK_Poker>& type);

 protected:
  // The table's frame, in which the shoe and the collecting point lie.
  Object* Frame() const override;

 private:
  void PutAtShoe();
  // The stage, whose action runs once it ends.
  void Enter(EPokerStage stage, const Stage& motion, Action callback);

  int serialnum_ = 0;
  EPokerStage stage_ = EPokerStage_none;
};

class BlackFight : public Component {
 public:
  Ref<MovebleModel> bankergrid, mypokergrid, mypokergrid1, leftplayergrid, leftplayergrid1, rightplayergrid,
      rightplayergrid1;
  Ref<Object> pokerBox;
  std::vector<Ref<BLACK_Poker>> PokerMods_Desk;
  std::vector<Ref<BLACK_Poker>> PokerMods_Box;

  void ResetAllPoker();
  void ResetPokerParent();
  // The index-th of the cards in use that belong to `who`, in the order they were taken; 0 is the banker.
  BLACK_Poker* GetPokerModel(int who, int index) const;
  // Slides the grid of a seat's hand (seat -1 is the banker's) to keep its cards together.
  void RepositionPokerByID(int seatindex, int first);
  // The grid of a seat's first hand (`first` below 1) or second hand; null for an unknown seat.
  MovebleModel* GridOf(int seatindex, int first) const;

  static void Describe(Type<BlackFight>& type);

 protected:
  void OnStart() override;
};

}  // namespace hall
