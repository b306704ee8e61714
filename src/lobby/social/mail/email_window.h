// The window "Emails", which lists the mails that the gate keeps for the player, and "SendEmail", which shows
// to whom a letter would go.
#pragma once

#include <set>
#include <vector>

#include "lobby/social/listening_window.h"
#include "protocol/lobby/mail.pb.h"

namespace hall {

class AlphaTween;
class AScrollWrapper;
class Label;
class Mail;
class ScaleTween;
class Sprite;

class EmailWindow : public ListeningWindow {
 public:
  static void Describe(Type<EmailWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void GetDataList(const pb::EmailDataListRes* reply);
  void OperateEmailRes(const pb::OperateMailRes& reply);
  void cancelTrade(int64_t mailId);
  // While the detail is open, this closes it instead.
  void ShowDetailContent(const std::string& text);
  void CloseDetailContent();

  // One second passes for every mail.
  void TickTime();
  // Whether a mail is unread.
  bool CheckRedPoint() const;
  // Null when no row shows that mail.
  Mail* GetItemUIByID(int64_t id) const;
  void OnEmailItemUpdate(Object& row, int index);

 protected:
  void OnCreate() override;

 private:
  void ShowList();
  void Refill(const pb::MailItem& mail) const;
  void OnExpired(int64_t id);
  void PlayDetail(float from, float to, Action finished);
  void AnnounceDot() const;

  Ref<Sprite> bgTexture_, titleBg_;
  Ref<ScaleTween> popDitail_;
  Ref<AlphaTween> popBg_;
  Ref<Label> detailContent_, m_noEmailLab_;
  Ref<AScrollWrapper> ascrollwrapper_;
  std::vector<pb::MailItem> mailItemInfoList_;
  std::set<int64_t> expiring_;  // Whose deletion has been asked for.
  bool isShow_ = false;         // The detail is fully open.
};

class SendEmailWindow : public BaseWindow {
 public:
  static void Describe(Type<SendEmailWindow>& type);

  // With a `FriendInfo` or a pb::FriendItem.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

 private:
  Ref<Label> receiver_;
};

}  // namespace hall
