/*
 * Takes the player's question, checks its length and sends it by one of two ways.
 * CustomerServiceWindow sends notifications, which the command and proxy carry to the gate, and
 * its mediator brings the replies back to SendSuccess and ShowRecentReply.
 * AutoCustomerServiceWindow posts a web form and handles the answer in its own callback. Both
 * windows use MaySend, which limits how often a button works and refuses short texts.
 */
#include "lobby/social/service/customer_service_window.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/publish.h"
#include "lobby/data/red_point_util.h"
#include "lobby/profile/pictures.h"
#include "lobby/social/service/customer_service_proxy.h"
#include "lobby/social/service/service_rows.h"
#include "protocol/lobby/chat.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace ServiceNoti;

constexpr int kContactText = 2150;
constexpr int kSentText = 2154;
constexpr int kEmptyText = 2156;
constexpr int kTooShortText = 2157;
constexpr int kFeedbackFailedText = 905001;
constexpr int kFeedbackSentText = 905031;

// Counted by WireLength, not in bytes or visible characters.
constexpr size_t kLeastLength = 10;
// Counted from the tap, whether or not a reply has come by then.
constexpr float kLockSeconds = 5;
constexpr float kFormTimeout = 20;

class CustomerServiceMediator : public WindowMediator {
 public:
  explicit CustomerServiceMediator(CustomerServiceWindow& window)
      : WindowMediator("CustomerServiceMediator", window) {
    // Listen is for handlers that take no argument, while Relay hands over the notification's
    // body, here the list of questions and answers.
    Listen(MSGID_SEND_SERVICEMESSAGE_RES, window, &CustomerServiceWindow::SendSuccess);
    Relay(MSGID_SERVICEMESSAGELIST_RES, window, &CustomerServiceWindow::ShowRecentReply);
    Listen(HubNoti::taskStateChange, window, &CustomerServiceWindow::RefreshDot);
  }
};

// As the server counts: in 16-bit units.
size_t WireLength(std::string_view text) {
  size_t length = 0;
  // Characters above U+FFFF take a surrogate pair in UTF-16. Five emoji such as U+1F600 therefore
  // count as 10 and are long enough, while nine Latin letters count as 9 and are not.
  for (const char32_t character : DecodeUtf8(text)) length += character > 0xFFFF ? 2 : 1;
  return length;
}

// Each button rests after any tap, also after one whose text is refused. A pending call is its lock.
bool MaySend(Component& owner, std::string_view button, const std::string& text) {
  if (owner.HasCall(button)) return false;
  // The call does nothing when it runs; what matters is that HasCall finds it until then. Each
  // button has its own name, so writing to the superior does not lock the button for the platform.
  owner.CallLater(button, kLockSeconds, [] {});
  if (WireLength(text) >= kLeastLength) return true;
  ShowToast(text.empty() ? kEmptyText : kTooShortText);
  return false;
}

}  // namespace

void CustomerServiceWindow::Describe(Type<CustomerServiceWindow>& type) {
  using W = CustomerServiceWindow;
  type.Base<ListeningWindow>().Field("bodyBg", &W::bodyBg_).Field("popWindowBg", &W::popWindowBg_);
  type.Field("recentReply", &W::recentReply_)
      .Field("noReplies", &W::noReplies_)
      .Field("redPoint", &W::redPoint_);
  type.Field("feedback", &W::feedback_).Field("input", &W::input_).Field("contactInfo", &W::contactInfo_);
  type.Field("itemPrefab", &W::itemPrefab_).Field("table", &W::table_);
  type.METHOD(W, CloseWindow).METHOD(W, SendMessageLast).METHOD(W, SendMessageServer).METHOD(W, SendSuccess);
  type.METHOD(W, OpenFeedback).METHOD(W, Popwindow).METHOD(W, ShowRecentReply).METHOD(W, ClosePopwindow);
}

void CustomerServiceWindow::OnCreate() {
  for (const Ref<Sprite>& ground : {bodyBg_, popWindowBg_}) ShowPicture(*ground, "initialres", "zhuceBg");
  // Fills the contact line for the first time by the same path as a later change of language.
  OnLanguageChanged();
}

void CustomerServiceWindow::OnLanguageChanged() {
  contactInfo_->SetText(LanUtil::getValue(kContactText, globals().service_QQ, globals().service_PhoneNumber));
}

void CustomerServiceWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // CustomerServiceCommand looks this proxy up for each request, so it must be registered before a
  // button can have an effect.
  roles().AddProxy<CustomerServiceProxy>();
  roles().AddMediator<CustomerServiceMediator>(*this);
  // A window shown again starts with the list hidden and emptied, and with a current red dot.
  ClosePopwindow();
}

void CustomerServiceWindow::SendMessageLast() {
  if (MaySend(*this, "isLastSend", input_->text()))
    facade().SendNotification(MSGID_SEND_LASTMESSAGE_REQ, input_->text());
}

void CustomerServiceWindow::SendMessageServer() {
  if (MaySend(*this, "isServerSend", input_->text()))
    facade().SendNotification(MSGID_SEND_SERVICEMESSAGE_REQ, input_->text());
}

void CustomerServiceWindow::SendSuccess() {
  ShowToast(kSentText);
  // The text is kept until the reply arrives, so a question that was not accepted can be sent
  // again without retyping.
  input_->SetText("");
}

void CustomerServiceWindow::OpenFeedback() { feedback_->SetActive(true); }

void CustomerServiceWindow::Popwindow() {
  facade().SendNotification(MSGID_SERVICEMESSAGELIST_REQ);
  // Hidden while the answer is awaited, because whether there are replies is not known yet.
  // ShowRecentReply decides it.
  noReplies_->SetActive(false);
  recentReply_->SetActive(true);
}

void CustomerServiceWindow::ShowRecentReply(const pb::RecentServiceListes& res) {
  RedPointUtil::Ins().servicePoint = 0;
  // Each reply holds the whole list, so the old rows go first; otherwise opening the list twice
  // would show its rows twice.
  table_->object().DiscardChildren();
  for (const pb::ServiceMessageGroup& group : res.astmessage()) {
    Object& row = itemPrefab_->Clone(&table_->object());
    row.ResetTransform();
    row.Get<RecentReplyItem>().Show(group);
    // The row is filled while still inactive, so it does not appear with the template's texts.
    row.SetActive(true);
  }
  noReplies_->SetActive(res.astmessage().empty());
  // Runs after the loop because RecentReplyItem::Show gives each row a height that depends on its
  // texts.
  table_->Reposition();
}

void CustomerServiceWindow::ClosePopwindow() {
  table_->object().DiscardChildren();
  recentReply_->SetActive(false);
  RefreshDot();
}

void CustomerServiceWindow::RefreshDot() { redPoint_->SetActive(RedPointUtil::IsHaveServicePoint()); }

void AutoCustomerServiceWindow::Describe(Type<AutoCustomerServiceWindow>& type) {
  using W = AutoCustomerServiceWindow;
  type.Field("input", &W::input_).METHOD(W, SendMessage).METHOD(W, CloseWindow);
}

void AutoCustomerServiceWindow::SendMessage() {
  // A copy, because the field may have changed by the time the reply is compared with it.
  const std::string text = input_->text();
  if (!MaySend(*this, "isSend", text)) return;
  Log::Info("ServerCallBack:{}", globals().serverCallBack);
  const FormFields form{{"usrid", std::to_string(AccountUtil::CacheUserId())}, {"content", text}};
  HttpRequest request = HttpRequest::PostForm(globals().serverCallBack, form).WithTimeout(kFormTimeout);
  The<Http>().Send(*this, std::move(request), [this, text](const HttpReply& reply) {
    if (!reply.Ok()) {
      Log::Info("Error:{}", reply.error);
      return ShowToast(kFeedbackFailedText);
    }
    ShowToast(kFeedbackSentText);
    // Text typed while the form was under way is kept. If "first question" was sent and the field
    // now reads "first question, more", nothing is cleared.
    if (input_->text() == text) input_->SetText("");
  });
}

}  // namespace hall
