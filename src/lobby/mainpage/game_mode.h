#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hall {

class ComeBack;
class Grid;
class ModeItemCell;
class ScrollView;
class Sprite;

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
