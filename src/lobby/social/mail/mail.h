// One row of the mail window.
#pragma once

#include "engine/scene/component.h"
#include "protocol/lobby/mail.pb.h"

namespace hall {

class Label;
class Sprite;

class Mail : public Component {
 public:
  static void Describe(Type<Mail>& type);

  const pb::MailItem& mailInfo() const { return mailInfo_; }
  void SetMailInfo(const pb::MailItem& mail);
  void UpdateMailInfo();
  // Greys the texts of a mail that has been read.
  void SetState(bool read);
  // Shows the time that the mail has left.
  void refreshTime(const pb::MailItem& mail);

  void OnClickRead();
  void OnClickGet();
  void OnClickDelete();
  void OnClickCancle();

  // With the mail's id, whenever the row shows that its time is up.
  Event<int64_t> expired;

 private:
  bool HasUncollected() const { return mailInfo_.iattachtype() != pb::NONE && mailInfo_.irewardstate() < 1; }

  Ref<Label> senderName_, shortContent_, date_, txt_time_;
  Ref<Sprite> btnGet_;
  Ref<Object> btnCancle_;
  pb::MailItem mailInfo_;
};

}  // namespace hall
