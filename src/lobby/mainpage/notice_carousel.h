// The main page's three short notices, which take turns by themselves or by a drag.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace hall {

class Label;

class NoticeCarousel : public Component {
 public:
  static void Describe(Type<NoticeCarousel>& type);

  void InitNotice();
  // The words on show in the current language, as the cards' headings are at once.
  void RefreshLanguage();

 private:
  static std::string NoticeContent(int index);

  void StartTimer();
  // Brings in the next notice, moving to the left or to the right.
  void SetNoticeRoll(bool iLeft);
  void Settle();
  void OnDragEnd(Vec2 point);
  void OnTapped();

  std::vector<Ref<Label>> noticeTxts_;  // The one on show, and the one that comes in.
  std::vector<Ref<Object>> noticeAnims_;
  Ref<Object> lightPoint_;
  Ref<Object> noticeMask_;
  int curNoticeIndex_ = 0;
  bool noticeIsMove_ = false;
  Vec2 dragStartPoint_{0};
  Tween noticeTween_;
  Tween slide_;
};

}  // namespace hall
