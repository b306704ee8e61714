/*
 * Keeps its own sorted copy of the player's mails, draws it through reusable rows and counts down
 * the time each mail has left. `Show` registers the roles and asks for the list, which comes back
 * through the mediator to `GetDataList`. A click in a row leaves as a request, and only its reply,
 * in `OperateEmailRes` or `cancelTrade`, changes the list. Rows hold copies, so a change is made
 * in `mailItemInfoList_` first and then drawn with `Refill` or `ShowList`. The smaller window at
 * the end only writes a receiver's name.
 */
#include "lobby/social/mail/email_window.h"

#include <algorithm>

#include "core/base/offer.h"
#include "engine/animation/tween_components.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_data_mgr.h"
#include "lobby/data/red_point_util.h"
#include "lobby/data/window_params.h"
#include "lobby/profile/pictures.h"
#include "lobby/social/mail/email_proxy.h"
#include "lobby/social/mail/mail.h"
#include "protocol/lobby/friend.pb.h"
#include "ui/language/lan_util.h"
#include "ui/lists/scroll_wrapper.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace EmailNoti;

constexpr int kHornsText = 2205;
constexpr char kTick[] = "TickTime";

class EmailMediator : public WindowMediator {
 public:
  explicit EmailMediator(EmailWindow& window) : WindowMediator("EmailMediator", window) {
    // `Listen` and not `Relay`, since `Relay` passes over a missing body while `GetDataList` has a
    // use for null.
    Listen(EMAIL_RECIEVEDATALIST_RES, window,
           [&window](const Value& body) { window.GetDataList(body.Get<pb::EmailDataListRes>()); });
    Relay(EMAIL_OPERATEEMAIL_RES, window, &EmailWindow::OperateEmailRes);
    Listen(EMAIL_SHOWDETAILWINDOW, window,
           [&window](const Value& body) { window.ShowDetailContent(body.Or<std::string>({})); });
    Listen(EMAIL_CANCEL_TRADE, window,
           [&window](const Value& body) { window.cancelTrade(body.Or<int64_t>(0)); });
  }
};

// Must see the mail before it is marked as collected. With 500 chips and reward state 0 it shows a
// reward of 500; once the state is 1 it shows nothing.
void PresentAttachment(const pb::MailItem& mail) {
  if (mail.iattachcounts() <= 0 || mail.irewardstate() > 0) return;
  if (mail.iattachtype() == pb::CHIPS) ShowChipReward(mail.iattachcounts());
  if (mail.iattachtype() == pb::HORN) ShowToast(LanUtil::getValue(kHornsText, mail.iattachcounts()));
}

}  // namespace

void EmailWindow::Describe(Type<EmailWindow>& type) {
  using W = EmailWindow;
  type.Base<ListeningWindow>().Field("bgTexture", &W::bgTexture_).Field("titleBg", &W::titleBg_);
  type.Field("popDitail", &W::popDitail_)
      .Field("popBg", &W::popBg_)
      .Field("detailContent", &W::detailContent_);
  type.Field("m_noEmailLab", &W::m_noEmailLab_).Field("ascrollwrapper", &W::ascrollwrapper_);
  type.METHOD(W, GetDataList).METHOD(W, OperateEmailRes).METHOD(W, cancelTrade).METHOD(W, ShowDetailContent);
  type.METHOD(W, CloseDetailContent).METHOD(W, TickTime).METHOD(W, CheckRedPoint).METHOD(W, GetItemUIByID);
}

void EmailWindow::OnCreate() {
  ShowPicture(*bgTexture_, kConfigImageBundle, "publicres/image/frame_systembox");
  ShowPicture(*titleBg_, kLobbyBundle, "gamehall/bg_road_a");
}

void EmailWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // Both roles have to be in place before the request is posted: without the proxy `EmailCommand`
  // drops it, and without the mediator the reply reaches nobody.
  roles().AddProxy<EmailProxy>();
  roles().AddMediator<EmailMediator>(*this);
  pb::EmailDataListReq request;
  request.set_iplayerid(AccountUtil::UserID());
  facade().SendNotification(MSGID_EMAIL_LIST_REQ, request);
  // Cancelling first keeps a second `Show` without a `Hide` from leaving two tickers, which would
  // take two seconds off each mail per second.
  CancelCalls(kTick);
  CallEvery(kTick, 0, 1, [this] { TickTime(); });
}

void EmailWindow::Hide(bool isDestroy, const Action& callBack) {
  ListeningWindow::Hide(isDestroy, callBack);
  CancelCalls(kTick);
}

void EmailWindow::GetDataList(const pb::EmailDataListRes* reply) {
  // Without a reply the mails already held stay in place, and only the label is brought into line
  // with them.
  if (!reply) return m_noEmailLab_->object().SetActive(mailItemInfoList_.empty());
  mailItemInfoList_.assign(reply->astemaildatalist().begin(), reply->astemaildatalist().end());
  // Descending by date text, then by id: of two mails with the same date, id 7 comes before id 3.
  // Dates are compared as text, so the order is right only while they share one format that sorts
  // by time.
  std::ranges::sort(mailItemInfoList_, std::greater(), [](const pb::MailItem& mail) {
    return std::pair(std::string_view(mail.szmaildate()), mail.imailid());
  });
  // A new list starts afresh: a mail that is still in it with no time left may have its deletion
  // asked for again.
  expiring_.clear();
  ShowList();
}

// Needed whenever mails are added or removed, since rows are bound by index and the count changes.
// For a change within one mail `Refill` is enough.
void EmailWindow::ShowList() {
  m_noEmailLab_->object().SetActive(mailItemInfoList_.empty());
  ascrollwrapper_->BindDataSource({}, static_cast<int>(mailItemInfoList_.size()),
                                  {*this, &EmailWindow::OnEmailItemUpdate});
}

void EmailWindow::OnEmailItemUpdate(Object& row, int index) {
  if (index < 0 || index >= std::ssize(mailItemInfoList_)) return;
  row.SetName(fmt::format("EmailItem{}", index));
  Mail& view = row.Get<Mail>();
  // Set before the mail is filled in, because `SetMailInfo` ends in `refreshTime`, which emits
  // `expired` at once for a mail with no time left.
  view.expired.Set(*this, &EmailWindow::OnExpired);
  view.SetMailInfo(mailItemInfoList_[index]);
}

void EmailWindow::OperateEmailRes(const pb::OperateMailRes& reply) {
  const auto mail = std::ranges::find(mailItemInfoList_, reply.imailid(), &pb::MailItem::imailid);
  if (mail != mailItemInfoList_.end()) {
    switch (reply.ioperatetype()) {
      case pb::GETREWARDS:
        // Comes before the state is set to 1, or `PresentAttachment` would take the mail for one
        // already collected. The fall through then marks a collected mail as read too.
        PresentAttachment(*mail);
        mail->set_irewardstate(1);
        [[fallthrough]];
      case pb::READ:
        mail->set_ireadstate(1);
        Refill(*mail);
        break;
      case pb::DELETE:
        mailItemInfoList_.erase(mail);
        ShowList();
        break;
      default: break;
    }
  }
  AnnounceDot();
}

void EmailWindow::cancelTrade(int64_t mailId) {
  std::erase_if(mailItemInfoList_, [mailId](const pb::MailItem& mail) { return mail.imailid() == mailId; });
  ShowList();
  AnnounceDot();
}

void EmailWindow::Refill(const pb::MailItem& mail) const {
  if (Mail* const row = GetItemUIByID(mail.imailid())) row->SetMailInfo(mail);
}

// Inactive rows are skipped, as they may still hold a mail they showed earlier. A mail without a
// row needs no redraw: it is read from the list when a row is next bound to it.
Mail* EmailWindow::GetItemUIByID(int64_t id) const {
  for (Mail* row : ascrollwrapper_->object().GetComponentsInChildren<Mail>()) {
    if (row->object().activeSelf() && row->mailInfo().imailid() == id) return row;
  }
  return nullptr;
}

// Counts in the list and not in the rows, so mails without a row age as well; the count stops at
// 0. `refreshTime` may run `OnExpired` inside this loop, so that path must not erase from the
// list. It only posts a request, and the mail goes when the reply is handled.
void EmailWindow::TickTime() {
  for (pb::MailItem& mail : mailItemInfoList_) {
    if (mail.ilasttime() > 0) mail.set_ilasttime(mail.ilasttime() - 1);
    if (Mail* const row = GetItemUIByID(mail.imailid())) row->refreshTime(mail);
  }
}

void EmailWindow::OnExpired(int64_t id) {
  // A row at 0 emits `expired` on each tick. `insert` reports true only for a new id, so the
  // deletion is asked for once and not every second.
  if (expiring_.insert(id).second) RequestMailOperation(id, pb::DELETE);
}

bool EmailWindow::CheckRedPoint() const {
  return std::ranges::any_of(mailItemInfoList_,
                             [](const pb::MailItem& mail) { return mail.ireadstate() < 1; });
}

// The flag is stored before `Announce`, so that listeners who read it then find the new value.
void EmailWindow::AnnounceDot() const {
  RedPointUtil::Ins().emailPoint = CheckRedPoint() ? RedPointUtil::kLit : 0;
  RedPointUtil::Announce();
}

void EmailWindow::ShowDetailContent(const std::string& text) {
  if (isShow_) return CloseDetailContent();
  detailContent_->SetLiteral(text);
  popBg_->object().SetActive(true);
  popDitail_->object().SetActive(true);
  detailContent_->object().GetComponentInParent<ScrollView>()->ScrollToStart();
  // `isShow_` turns true only when the opening has finished, so `CloseDetailContent` does nothing
  // while the detail is still growing.
  PlayDetail(0, 1, [this] { isShow_ = true; });
}

void EmailWindow::CloseDetailContent() {
  if (!isShow_) return;
  // The objects are switched off in the finishing action, since hiding them at once would cut off
  // the closing animation.
  PlayDetail(1, 0, [this] {
    popBg_->object().SetActive(false);
    popDitail_->object().SetActive(false);
    isShow_ = false;
  });
}

void EmailWindow::PlayDetail(float from, float to, Action finished) {
  popDitail_->from = Vec3(from);
  popDitail_->to = Vec3(to);
  // The action hangs on the scale tween alone, so it is not run a second time for the fade.
  popDitail_->SetOnFinished(*this, std::move(finished));
  popDitail_->Restart();
  popBg_->from = from;
  popBg_->to = to;
  popBg_->Restart();
}

void SendEmailWindow::Describe(Type<SendEmailWindow>& type) {
  type.Base<BaseWindow>().Field("receiver", &SendEmailWindow::receiver_);
}

void SendEmailWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  const FriendInfo* const row = openParam.Get<FriendInfo>();
  // A `FriendInfo` is tried first, then a bare `FriendItem`. If neither is given, or the
  // `FriendInfo` has no item, the label keeps its text. Nickname Ann with id 42 shows as
  // "Ann(42)".
  if (const pb::FriendItem* const player = row ? row->itemInfo.get() : openParam.Get<pb::FriendItem>()) {
    receiver_->SetLiteral(fmt::format("{}({})", player->sznickname(), player->iusrid()));
  }
}

}  // namespace hall
