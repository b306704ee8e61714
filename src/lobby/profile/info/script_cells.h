// Two parts of the profile that only scripts fill: a row of a fishing record, and the messages tab.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

struct LoadReturn;
class Label;
class LoopScrollView;
class Sprite;

class InfoFightCell : public Component {
 public:
  static void Describe(Type<InfoFightCell>& type);

  // Shows the loaded picture, when there is one.
  void LoadTexture(const LoadReturn& loaded);

  Ref<Sprite> headImage;
  Ref<Label> nickname, rank, weight, devourNum, survivaltime, time;
  Ref<Sprite> bg;
  int a = 0;
  double Time = 0, TimeNow = 0;
};

class TabMessages : public Component {
 public:
  static void Describe(Type<TabMessages>& type);

  Ref<LoopScrollView> loopScrollView;
};

}  // namespace hall
