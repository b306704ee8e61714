// The window over the NewJinChan sea: the bird window's show of each catch by its multiple, six seats, the
// rainbow of a very large catch, and on the right an arrow that opens the panel of sound and help.
#pragma once

#include "games/fishing/common/birds/window.h"
#include "games/fishing/common/lineage/help.h"

namespace hall {

class Sprite;

class NewJinChanWindow : public BirdWindow {
 public:
  void SoundBtnOnClick();
  void SetBtnOnClick();
  // The tags whose fish are announced when they swim in.
  static bool checkBigFish(int tag);

  static void Describe(Type<NewJinChanWindow>& type);

 protected:
  std::string_view HelpKey() const override { return "NewJinChanHelp"; }
  std::string_view MediatorName() const override { return "NewJinChanWindowMediator"; }
  void OnCreate() override;

 private:
  void ShowSound();

  Ref<Object> soundBtn_, setBtn_, settingHolder_, settingPanel_;
  float holderRest_ = 0;
};

class NewJinChanHelpWindow : public LineageHelpWindow {
 protected:
  bool HasSkillsPage() const override { return true; }
  bool ListsMarkedBuffsOnly() const override { return false; }
};

class NewJinChanFishItem : public LineageFishItem {};

class NewJinChanBuffItem : public LineageInfoItem {};

}  // namespace hall
