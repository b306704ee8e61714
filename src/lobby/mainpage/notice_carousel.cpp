/*
 * Shows one of three notices at a time, as a label's text with a card, and moves on after three
 * seconds or on a drag. InitNotice has to run first: it hooks up the pointer, shows the first
 * notice and starts the timer. The timer and OnDragEnd both lead to SetNoticeRoll, which advances
 * curNoticeIndex_, slides the notices and restarts the timer; Settle then puts labels, cards and
 * light in their resting places. The index advances as a slide starts, so it already names the
 * incoming notice while things move.
 */
#include "lobby/mainpage/notice_carousel.h"

#include "core/base/deployment.h"
#include "core/base/lua/lua_mgr.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/device.h"
#include "engine/widgets/label.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

enum Notice { kOfficialSite, kSevenDay, kWheel, kNoticeCount };

constexpr float kShowSeconds = 3;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSettleSeconds = 0.02f;
constexpr float kSlideWidth = 270;
constexpr float kLabelY = -6;
constexpr Vec2 kLightPoints[kNoticeCount] = {{-45, -80}, {-5, -80}, {35, -80}};
constexpr int kCopySiteText = 903010;
constexpr int kSevenDayText = 903011;
constexpr int kWheelText = 903012;
constexpr int kCopiedText = 903013;

}  // namespace

std::string NoticeCarousel::NoticeContent(int index) {
  switch (index) {
    case kOfficialSite: return deployment().officialSite + "  \n" + LanUtil::getValue(kCopySiteText);
    case kSevenDay: return LanUtil::getValue(kSevenDayText);
    default: return LanUtil::getValue(kWheelText);
  }
}

void NoticeCarousel::InitNotice() {
  PointerListener& mask = PointerListener::Of(*noticeMask_);
  mask.onClick.Set(*this, &NoticeCarousel::OnTapped);
  mask.onDragBegin.Set(*this, [this, &mask] { dragStartPoint_ = mask.pointer().pressPosition; });
  mask.onDragEnd.Set(*this, [this, &mask] { OnDragEnd(mask.pointer().position); });

  curNoticeIndex_ = kOfficialSite;
  slide_.Kill();
  Settle();
  StartTimer();
}

// Killing the pending tween keeps a single countdown, so a drag restarts the wait. The three
// seconds include the slide of 0.52, which leaves about 2.5 at rest.
void NoticeCarousel::StartTimer() {
  noticeTween_.Kill();
  noticeTween_ = Tween::After(*this, kShowSeconds, [this] { SetNoticeRoll(false); });
}

// Each notice's card goes with its words, so that a title never stands over another notice's text.
void NoticeCarousel::SetNoticeRoll(bool iLeft) {
  slide_.Complete();
  Object& leaving = *noticeAnims_.at(curNoticeIndex_);
  // Both directions advance to the next notice: 0, 1, 2, then (2 + 1) % 3 = 0. The direction only
  // chooses the side: with iLeft, way is -270, so the old notice leaves to -270 and the new one
  // starts at +270.
  curNoticeIndex_ = (curNoticeIndex_ + 1) % kNoticeCount;
  Object& coming = *noticeAnims_.at(curNoticeIndex_);
  Label &outgoing = *noticeTxts_.at(0), &incoming = *noticeTxts_.at(1);
  const float way = iLeft ? -kSlideWidth : kSlideWidth;
  incoming.SetLiteral(NoticeContent(curNoticeIndex_));
  incoming.object().SetLocalXY({-way, kLabelY});
  coming.SetLocalX(-way);
  coming.SetActive(true);
  slide_ = Tween::Sequence(*this)
               .Append(Tween::LocalMoveX(*this, outgoing, way, kSlideSeconds).Ease(Ease::Linear))
               .Join(Tween::LocalMoveX(*this, incoming, 0, kSlideSeconds).Ease(Ease::Linear))
               .Join(Tween::LocalMoveX(*this, leaving, way, kSlideSeconds).Ease(Ease::Linear))
               .Join(Tween::LocalMoveX(*this, coming, 0, kSlideSeconds).Ease(Ease::Linear))
               .AppendInterval(kSettleSeconds)
               .OnComplete([this] { Settle(); });
  StartTimer();
}

void NoticeCarousel::Settle() {
  noticeIsMove_ = false;
  // The first label takes over the text that the second brought in, so each slide can start again
  // with label 0 as the outgoing one.
  noticeTxts_.at(0)->SetLiteral(NoticeContent(curNoticeIndex_));
  noticeTxts_.at(0)->object().SetLocalXY({0, kLabelY});
  noticeTxts_.at(1)->SetText("");
  lightPoint_->SetLocalXY(kLightPoints[curNoticeIndex_]);
  for (int i = 0; i < std::ssize(noticeAnims_); ++i) {
    noticeAnims_[i]->SetLocalX(0);
    noticeAnims_[i]->SetActive(i == curNoticeIndex_);
  }
}

void NoticeCarousel::RefreshLanguage() {
  if (noticeTxts_.size() < 2) return;
  if (!slide_.IsActive()) return noticeTxts_[0]->SetLiteral(NoticeContent(curNoticeIndex_));
  // Mid-slide, the one going out shows the notice before.
  noticeTxts_[0]->SetLiteral(NoticeContent((curNoticeIndex_ + kNoticeCount - 1) % kNoticeCount));
  noticeTxts_[1]->SetLiteral(NoticeContent(curNoticeIndex_));
}

void NoticeCarousel::OnDragEnd(Vec2 point) {
  if (noticeIsMove_) return;
  SetNoticeRoll(point.x <= dragStartPoint_.x);
  // Set after the roll, because finishing an earlier slide in there can run Settle, which clears
  // the flag. A slide started by the timer leaves it false, so a drag may cut that one short.
  noticeIsMove_ = true;
}

void NoticeCarousel::OnTapped() {
  if (curNoticeIndex_ != kOfficialSite) {
    return LuaMgr::LuaShowUI(curNoticeIndex_ == kSevenDay ? "SevenDayWindow" : "RotatePlateWindow");
  }
  The<Device>().SetClipboard(deployment().officialSite);
  UIManager::Ins().ShowAlert(LanUtil::getValue(kCopiedText));
}

void NoticeCarousel::Describe(Type<NoticeCarousel>& type) {
  using Self = NoticeCarousel;
  type.Field("noticeTxts", &Self::noticeTxts_).Field("noticeAnims", &Self::noticeAnims_);
  type.Field("lightPoint", &Self::lightPoint_).Field("noticeMask", &Self::noticeMask_);
  type.Computed("curNoticeIndex", [](const Self& carousel) { return carousel.curNoticeIndex_; });
  type.Method("InitNotice", &Self::InitNotice);
}

}  // namespace hall
