// A baccarat card of the table's 3D card area, and what it is worth. `A_Pokers` moves its card between the
// shoe, its place on the table, the middle of the view (where the viewer's side is squeezed) and the side
// view (the other cards of the same squeeze), one stage at a time, each frame; it shows the face without
// corner numbers until the card opens and with them after, keeps the flags the table reads, hands the card
// to the squeezer's touch area once it has arrived, and shows the natural nine's effect. The table that
// decides when each stage begins is its `SqueezeHost`; `Curve` on the same object bends, turns and opens
// the card, and `PokerID` names it.
//
// Card codes run 1 to 52 in four suits of thirteen, ace first; a card's point is its rank up to nine, else 0.
#pragma once

#include <optional>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "games/cards/baccarat/baccarat_restore.h"
#include "games/cards/common/staged_card.h"

namespace hall {

class Animator;
class Curve;

// Which card an object is: its place in its side's hand (0 and 1 the first two, 2 the third), its side, and
// the id the server gave it in this hand (1 to 6; 0 once reset).
class PokerID : public Component {
 public:
  int pokerId = 0;
  bool zhuang = false;
  int serverId = 0;

  static void Describe(Type<PokerID>& type);
};

class A_Pokers;

namespace baccarat {

inline constexpr char kCardBundle[] = "pokercardsres";

// The baccarat point of a card code; none for a code outside 1 to 52.
std::optional<int> PointOf(int code);
// The face picture of a card, with its corner numbers or without, and the two backs.
std::string FacePath(int code, bool numbers);
std::string BackPath(bool rotateHint);

// The table a card reports to: when it has reached a squeeze place, when it starts and ends opening.
class SqueezeHost {
 public:
  virtual void SetTouchForPoker(A_Pokers& card) = 0;
  virtual void DisableTouchSystem(A_Pokers& card) = 0;
  virtual void EnableMask(bool isOpenMask, bool forceCheck) = 0;
  virtual void ReCaculateValue() = 0;
  virtual void ChickEnableAuto() = 0;
  virtual void openPockerCallback() = 0;

  // The table of the running scene, or null. A table holds itself while it lives.
  static SqueezeHost* Current();
  static void Hold(SqueezeHost& host);
  static void Release(const SqueezeHost& host);

 protected:
  ~SqueezeHost() = default;
};

}  // namespace baccarat

class A_Pokers : public StagedCard {
 public:
  // Bit values, as the join's restore names them.
  enum EPokerStage {
    EPokerStage_none = 0,
    EPokerStage_fapai = 1,
    EPokerStage_mipai_stage1 = 2,
    EPokerStage_mipai_stage1_other = 4,
    EPokerStage_mipai_stage2 = 8,
    EPokerStage_mipai_stage3 = 16,
    EPokerStage_shoupai = 32,
    EPokerStage_xiaohui = 64,
  };
  static constexpr float kOpenSeconds = 0.3f, kCentralSeconds = 0.5f, kSettleDelay = 0.4f;

  Ref<MeshRenderer> pokerimage;  // material 0 the face, 1 the back
  Vec3 firPokerPos{149.6f, 102.4f, 450};
  Vec3 firePokcerEuler{58.34f, 11.61f, 42.16f};
  Vec3 firePokerScale{0.1f};
  Vec3 mipaScale{0.18f};
  Vec3 mipaiScaleOther{0.25f};

  // Taken from where the card lies in the scene: its place on the table, and where an opened card returns.
  Vec3 hidePokerPos{0}, hidePokerScale{1}, showPokerPos{0}, showPokerScale{1};
  Quat hideQuat{1, 0, 0, 0}, showQuat{1, 0, 0, 0}, newShowQuat{1, 0, 0, 0};
  Vec3 mipaiPos{0, -35, 135};
  Quat mipaiQuat{1, 0, 0, 0};
  Vec3 mipaiPosOther{0};

  bool isMipai = false;     // brought to a squeeze in this hand
  bool isMidBig = false;    // sent to the middle and not yet sent back
  bool isTurnover = false;  // open
  bool haveShow = false;    // open and back at its place

  int serialNum() const { return serialnum; }
  int realNum() const { return realnum; }
  int GetPokerValue() const { return realnum; }
  bool IsValidPoker() const { return realnum > 0; }
  EPokerStage curPokerStage() const { return stage_; }
  Curve* curve() const;
  const PokerID* pokerId() const { return Id(); }

  // A dealt card: reset, named by the server's id, given its code.
  void SetCardRes(int cardId, int paimian);
  void SetPokerInfo(int value);
  void Reset();
  void HidePoker();

  void Fapai();
  void Mipai1();
  void MipaiOther();
  // Opens by itself; ignored while it opens or once open.
  void Mipai2();
  void Mipai3();
  // Straight into where `stage` leaves the card, for a player who joins in the middle of a hand. The card
  // does not move afterwards.
  void SetPokerStage(baccarat::CardStage stage, int cardId, int paimian);

  // The curve's open animation starts and ends.
  void StartOpenCard();
  void EndOpenCard();

  // At the high graphics level only: the burst and the lasting glow.
  void ShowPoint9FX();
  void HidePoint9Fx();
  bool point9Shown() const;

  void SetRealValue();
  void SetSigns(bool haveNum);
  void SetBackPic(bool haveRotate);
  // The face picture turned round, for a card folded over along its length.
  void SetFaceTurned(bool turned);
  bool faceTurned() const { return faceTurned_; }

  // Driven by an animator and tweens instead of the stages (the single-card model view).
  void InitPokerInfo();
  void PlaySend();
  void PlayTurnOver();
  void PlayBend(float amount);

  static void Describe(Type<A_Pokers>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  PokerID* Id() const;
  void Enter(EPokerStage stage, const Stage& motion, Action done);
  void Arrived();
  static baccarat::SqueezeHost* Host() { return baccarat::SqueezeHost::Current(); }

  int serialnum = 0;
  int realnum = 0;
  EPokerStage stage_ = EPokerStage_none;
  float openStarted_ = 0;
  bool faceTurned_ = false;
  mutable Ref<PokerID> m_pokerId;
  mutable Ref<Curve> m_pokerCurve;
  Ref<Animator> pokerAnima;
  Ref<Object> point9bombFX, point9stayFX;
};

}  // namespace hall
