// The client's one modal dialog: a title, a text and one or two buttons. `UIManager::ShowPopUp` opens it.
#pragma once

#include <string>

#include "ui/windows/base_window.h"

namespace hall {

class Label;

struct PopUpRequest {
  std::string showInTitle;
  std::string showInContent;
  std::string showInLeftBtn;   // On the confirm button, or the single one.
  std::string showInRightBtn;  // On the cancel button; blank when there is none.
  Owned<void()> callbackSure;
  Owned<void()> callbackCancel;

  bool IsTwoBtn() const;
  void dispose() { callbackSure = callbackCancel = nullptr; }
};

class PopUpWindow : public BaseWindow {
 public:
  // A `PopUpRequest` replaces the one shown, whose actions never run; any other parameter changes nothing.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Dispose() override;
  // Closes it without an action.
  void PlayHideTween();

  static void Describe(Type<PopUpWindow>& type);

 protected:
  void OnStart() override;

 private:
  void Fill();
  void PlayScale(bool opening);
  void Answer(Owned<void()> action);

  Ref<Label> labelTitle_, labelContent_, sureLab_, cancelLab_, okLabl_;
  Ref<Object> sureBtn_, cancelBtn_, okBtn_;
  PopUpRequest popUpData_;
};

}  // namespace hall
