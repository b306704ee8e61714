// The pieces of the video poker machine and its double-or-nothing window: the pay table, the card that
// flies, turns and rises on its own, the hold button under it, the win pop-up and the higher-card sign.
#pragma once

#include <string>

#include "engine/animation/tween_components.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/effects/ui_fx.h"

namespace hall {

struct VPResut {
  std::string name;  // empty for no win
  int odds = 0;
};

struct VideoPokerUtil {
  static constexpr int kResultTypes = 10;

  // The hand's name in the current language and what it pays per chip staked.
  static VPResut GetResultInfo(int type);
  static int OddsOf(int type) { return GetResultInfo(type).odds; }

  static void Describe(Type<VideoPokerUtil>& type);
};

class VP_Poker : public Component {
 public:
  enum class PokerType { None, FaPai, HuanPai, DoublePai };
  enum EPokerStage {
    EPokerStage_none,
    EPokerStage_fapai,
    EPokerStage_shoupai,
    EPokerStage_opencard,
    EPokerStage_huanpai,
    EPokerStage_selected,
    EPokerStage_unselected,
  };
  enum class Huase { HeiTao = 1, HongTao, MeiHua, Fangkuai, SKing, BKing };

  static constexpr float kTurnSeconds = 0.2f;

  Ref<MeshRenderer> pokerimage;
  PokerType curPokerType = PokerType::FaPai;
  int Index = 0;
  int realnum = 0;
  Vec3 firePokerPos{0, 200, 300};
  Vec3 firePokcerEuler{0};
  Vec3 firePokerScale{0.05f};
  float finalPokerScale = 0.54f, showPokerScale = 0.54f, SelectedPokerScale = 0.58f;

  int serialNum() const { return serialnum_; }
  bool IsSelected() const { return isselected_; }
  void SetIsSelected(bool selected) { isselected_ = selected; }
  bool isCorrect() const { return iscorrect_; }
  void SetIsCorrect(bool correct) { iscorrect_ = correct; }
  bool isTurnover() const { return isTurnover_; }
  bool huanpaiFinish = false;
  EPokerStage curPokerStage() const { return stage_; }

  void SetPokerInfo(int face);
  // Value 2 to 14 (14 the ace) in a suit.
  void SetPokerByValue(int value, int suit);
  void SetBackPic(bool rotated = false);
  void Reset();
  void Fapai();
  void Huanpai();
  void ShouPai();
  void OpenCard();
  void SelectPai();
  void UnSelectPai();
  void PutPokerOnDesk();
  // Lays a card that lies on the desk raised at once, as a held card ends.
  void PutRaised();

  static void Describe(Type<VP_Poker>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct Pose {
    Vec3 position{0};
    Vec3 scale{1};
    Quat rotation{1, 0, 0, 0};
  };

  void Begin(EPokerStage stage);
  // One frame towards the pose; true when neither place nor scale moved.
  bool Step(const Pose& pose, float share, float near, float scaleShare, float scaleNear, bool turn);
  void EndOpenCard();
  void Finished();

  int serialnum_ = 0;
  bool isselected_ = false;
  bool iscorrect_ = false;
  bool isTurnover_ = false;
  EPokerStage stage_ = EPokerStage_none;
  float stageStart_ = 0;
  Quat startQuat_{1, 0, 0, 0};
  Pose fire_, final_, show_, selected_;
};

class Btn_VP_Poker : public Component {
 public:
  static constexpr int kHoldEffect = 1093;

  int pokerIndex = 0;
  Ref<Sprite> HoldSign;
  Ref<Object> clickbox;

  bool isSelected() const { return HoldSign && HoldSign->object().activeSelf(); }
  void ShowHoldSign();
  void HideHoldSign();
  // Whether a tap reaches it.
  void SetClickable(bool clickable);

  static void Describe(Type<Btn_VP_Poker>& type);

 protected:
  void OnCreate() override;
};

class VP_Pop_Win : public Component {
 public:
  Ref<Sprite> mask, fixbg;
  Ref<Label> winType, winTimes, winTips;
  Ref<Label> winChips;  // What the hand won: the bet times the multiplier.
  Ref<ScaleTween> tweenSc;
  Ref<Object> shareFriends, shareTimeline;
  std::string resBundleName;

  void SetWinInfo(const std::string& name, int times, int64_t bet);
  void ShowPopWindow();

  static void Describe(Type<VP_Pop_Win>& type);

 protected:
  void OnCreate() override;
};

class WinSigh : public Component {
 public:
  static constexpr int kSignEffect = 1051;

  static WinSigh* m_instance();

  Ref<Sprite> leftWinSign, rightWinSign;

  void ShowWinSign(bool isleft, bool iscorrect);
  void HideWinSign();

  static void Describe(Type<WinSigh>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  HeldEffect leftwinFX_, rightwinFX_;
};

}  // namespace hall
