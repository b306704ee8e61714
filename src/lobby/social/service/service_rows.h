// The rows of customer service's lists.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class ServiceMessageGroup;
}

class Label;
class Sprite;
class Widget;

// A question with its answer.
class RecentReplyItem : public Component {
 public:
  static void Describe(Type<RecentReplyItem>& type);

  void Show(const pb::ServiceMessageGroup& group);

 private:
  Ref<Sprite> bg_;
  Ref<Label> question_, reply_;
};

// A post on a message board, for scripts to fill.
class LeaveWordCell : public Component {
 public:
  static void Describe(Type<LeaveWordCell>& type);

  // Grows down to `currentReplyY`.
  void setHeight();
  // A tap on the post is the script's to answer.
  void replyMsgHandle() {}

  Ref<Widget> cellWidget;
  Ref<Sprite> BgSprite, headImage, userGender;
  Ref<Label> userName, time, messageLabel, repllyLabel;
  Ref<Object> moreBtn, replyGo;
  std::vector<Ref<Label>> replyList;
  int CurrentIndex = 0;
  int currentReplyY = 0;
  int replyLabCount = 0;
  int replyCount = 0;

 protected:
  void OnStart() override;
};

}  // namespace hall
