// "SystemSetting": the one settings panel of the lobby and of every game. It slides in from above, and talks
// to no server.
#pragma once

#include "ui/windows/base_window.h"

namespace hall {

class PositionTween;
class Sprite;
class UITextureTab;

class SettingWindow : public BaseWindow {
 public:
  static void Describe(Type<SettingWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  // Closes it as the player does: after sliding out, or at once while the sub-panel shows.
  void OnClosethiswindow() { HideThisWindow(); }
  void refreshButtonUI();

 private:
  void OnCreate() override;
  void ShowThisWindow();
  void HideThisWindow();
  void Slide(float fromY, float toY, Action finished);
  void OnClickOpenSetPanel();
  void OnCloseSetPanel();

  void SetMusic(bool on);
  void SetSound(bool on);
  void refreshMusicUI();
  void refreshSoundUI();
  void ChooseLanguage(int language);
  void MarkLanguage(int language);

  void Leave(const char* window);
  void OnChat();
  void OnClickQuit();

  Ref<PositionTween> twepos;
  Ref<Object> SetPanel;
  Ref<Object> btnChangeAccount, btnBindAccount;
  Ref<Object> serviceRedPoint, chatRedPoint;
  Ref<Sprite> musicBg, soundBg;
  Ref<UITextureTab> chineseSimplified, english;
};

}  // namespace hall
