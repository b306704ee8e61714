// The window "Service", in which the player writes to the platform or to their superior and reads the
// answers, and its feedback panel, which posts a web form instead.
#pragma once

#include <string>

#include "lobby/social/listening_window.h"

namespace hall {

namespace pb {
class RecentServiceListes;
}

class InputField;
class Label;
class Layout;
class Sprite;

class CustomerServiceWindow : public ListeningWindow {
 public:
  static void Describe(Type<CustomerServiceWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void OnLanguageChanged() override;

  void CloseWindow() { Close(); }
  void SendMessageLast();
  void SendMessageServer();
  void SendSuccess();
  void OpenFeedback();

  // The list of recent questions.
  void Popwindow();
  void ShowRecentReply(const pb::RecentServiceListes& res);
  void ClosePopwindow();
  void RefreshDot();

 protected:
  void OnCreate() override;

 private:
  Ref<Sprite> bodyBg_, popWindowBg_;
  Ref<Object> recentReply_, noReplies_, redPoint_, feedback_;
  Ref<InputField> input_;
  Ref<Label> contactInfo_;
  Ref<Object> itemPrefab_;
  Ref<Layout> table_;
};

class AutoCustomerServiceWindow : public Component {
 public:
  static void Describe(Type<AutoCustomerServiceWindow>& type);

  // The text stays until the form has been accepted.
  void SendMessage();
  void CloseWindow() { object().SetActive(false); }

 private:
  Ref<InputField> input_;
};

}  // namespace hall
