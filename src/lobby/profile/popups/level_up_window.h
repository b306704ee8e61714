// Announces a new level with its reward. Open it with the level that the player had before; its callback runs
// when it closes, by the collect button or after six seconds.
#pragma once

#include "ui/effects/ui_fx.h"
#include "ui/windows/base_window.h"

namespace hall {

class Label;
class Sprite;
class UINumberChange;

class LevelUpWindow : public BaseWindow {
 public:
  static constexpr char kKey[] = "LevelUp";

  static void Describe(Type<LevelUpWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Dispose() override;

 private:
  void OnCreate() override;
  void showContent();
  void closeHandler();

  Ref<UINumberChange> num;
  Ref<Label> level;
  Ref<Sprite> bg;
  Action CallBack;
  int lastLevel = 0;
  HeldEffect levelupFX;
};

}  // namespace hall
