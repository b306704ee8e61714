// The window "chatWorld" of the lobby: the lines that the hub has gathered, and a field for the player's own.
#pragma once

#include "lobby/social/listening_window.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class SQChatWorld;
}

class LoopScrollView;
class MyUIInput;

class ChatWordProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "ChatWordProxy";

  ChatWordProxy() : NetProxy(NAME) {}
  // Null while the window is closed; sending needs none.
  static ChatWordProxy* instances() { return facade().RetrieveProxy<ChatWordProxy>(); }
  static void Describe(Type<ChatWordProxy>& type);

  static void SendChatWord(const pb::SQChatWorld& line);
};

class ChatWorldWindow : public ListeningWindow {
 public:
  static void Describe(Type<ChatWorldWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void OnLanguageChanged() override;

  void closeHandler() { Close(); }
  void OnSendChat();
  // Follows a new line only while the list is at its end.
  void RefreshItems();
  void BindIdHandle();

 protected:
  void OnCreate() override { OnLanguageChanged(); }

 private:
  void initItemDataList();
  bool ShowsLastLine() const;
  bool IsAtEnd() const;
  Routine ScrollToEnd();

  Ref<MyUIInput> ipt_Content_;
  Ref<LoopScrollView> scrollview_;
  RoutineHandle scrolling_;
};

}  // namespace hall
