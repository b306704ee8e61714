// Small components of the lobby that stand apart from the main page's own code.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

class ComeBack;
class Grid;
class ModeItemCell;
class PositionTween;
class ScrollView;
class Sprite;

// The main page's column of buttons, which one toggle folds away and brings back.
class RightButtonsScroll : public Component {
 public:
  static void Describe(Type<RightButtonsScroll>& type);

  void infoHandle();

 protected:
  void OnStart() override;

 private:
  enum State { kAtHome, kGathered };

  Ref<Sprite> scrollSprite_;
  Ref<Object> scrollBtn_;
  std::vector<Ref<PositionTween>> tweenPostion_;
  std::vector<Vec3> btnPostion_;
  Vec3 targetPositon_{0};
  int currentState_ = kAtHome;
};

// The last three scenes that the Lua side has recorded. One for the client.
class EnterSceneLocus : public Tracked {
 public:
  static void Describe(Type<EnterSceneLocus>& type);

  static void Add(const std::string& scenename);
  static bool isLogin();
  static bool isInLobby();
  static bool isCanBeShowPigTips();
  static void dispose();

  std::vector<std::string> sceneList;  // Oldest first.
};

// A button for developers: with `GlobalVariable::TestCodePort` set, the way into a game leads to its scene.
class TestEntry : public Component {
 public:
  static void Describe(Type<TestEntry>& type);
  // The one set up last, while it lives.
  static TestEntry* Instance();

  void SelfOnClick();
  std::string GetTestScreenName() const { return screenName; }

  std::string screenName = "Game_HorseRacking";
  int roomId = 630001;
  int iGameId = 1001;
  std::vector<std::string> bundles = {"fightlandlordres", "sounds"};

 protected:
  void OnCreate() override;
};

// A page of four game cells, for scenes that choose a game without the main page.
class GameMode : public Component {
 public:
  enum class GameModeType { MAINHALL, BACCARATHALL, BLACKJACKHALL, SLOTSHALL, VIDEOPOKERHALL };

  static void Describe(Type<GameMode>& type);

  void CreateModeList();
  bool isShow() const { return modeContent->activeSelf(); }
  void SetActive(bool bol) { modeContent->SetActive(bol); }
  // Every hall has the same content.
  void SetModeContent(GameModeType) {}

  Ref<Sprite> bg;
  Ref<ComeBack> returnBtn;
  Ref<Object> modeContent;
  std::vector<Ref<ModeItemCell>> ModeCellList;
  Ref<Object> modeItem;
  Ref<Grid> contentGrid;
  Ref<ScrollView> contenScrollview;

 protected:
  void OnCreate() override;
};

// A component without behaviour, which scene data may name.
class MainMode : public Component {};

}  // namespace hall
