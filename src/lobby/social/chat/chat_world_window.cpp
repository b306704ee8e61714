/*
 * Shows the world chat's lines in a list that reuses its cells, and sends the player's own. The
 * hub's notification rebuilds the list from the shared hall data, and the view then follows to the
 * end only if it was resting there. A line to be sent passes the objections, then the word filter,
 * then the gate. Sending does not add it to the list here; the list changes only when it is
 * rebuilt from the hall data.
 */
#include "lobby/social/chat/chat_world_window.h"

#include "core/base/global_variable.h"
#include "core/base/illegal_words.h"
#include "core/base/offer.h"
#include "engine/base/wall_clock.h"
#include "engine/widgets/panel.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/social/chat/chat_word_item.h"
#include "protocol/lobby/chat.pb.h"
#include "protocol/lobby/player.pb.h"
#include "ui/controls/my_ui_input.h"
#include "ui/language/lan_util.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using ChatRow = LoopItem<pb::SQChatWorld>;

constexpr int kEmptyText = 30030;
constexpr int kPlaceholderText = 30032;
constexpr int kTooSoonText = 30035;
constexpr int kTooPoorText = 33002;

constexpr int64_t kPauseMilliseconds = 10'000;
constexpr int64_t kLeastChips = 10'000;
constexpr float kEndTolerance = 15;

class ChatWorldMediator : public WindowMediator {
 public:
  explicit ChatWorldMediator(ChatWorldWindow& window) : WindowMediator("ChatWorldMediator", window) {
    Listen(HubNoti::recieveChatWorldRes, window, &ChatWorldWindow::RefreshItems);
  }
};

// The text that says why the line may not be sent now.
std::optional<int> Objection(const std::string& line, int64_t now) {
  // A clock that was set back must not silence the player.
  const int64_t elapsed = now - globals().lastChatWorldTime;
  // With the last line sent at 50,000, a try at 55,000 is refused and one at 60,000 passes this
  // test. If the clock now says 40,000, the difference is negative and passes too.
  if (elapsed >= 0 && elapsed < kPauseMilliseconds) return kTooSoonText;
  // The field's value can be the placeholder itself, which must not go out as a message.
  if (line.empty() || line == LanUtil::getValue(kPlaceholderText)) return kEmptyText;
  // A balance of exactly 10,000 is enough.
  if (HallData::Player().stuserchips().ilongvalue() < kLeastChips) return kTooPoorText;
  return std::nullopt;
}

void FillRow(LoopItemObject& item, LoopItemData& record) {
  item.Get<ChatWordItem>().SetItemInfo(record.As<ChatRow>().data);
}

}  // namespace

void ChatWordProxy::Describe(Type<ChatWordProxy>& type) {
  type.OFFER(ChatWordProxy, instances).OFFER(ChatWordProxy, SendChatWord);
}

void ChatWordProxy::SendChatWord(const pb::SQChatWorld& line) {
  gate().SendMsg(MsgID::MSGID_CHAT_WORLD, line);
}

void ChatWorldWindow::Describe(Type<ChatWorldWindow>& type) {
  using W = ChatWorldWindow;
  type.Base<ListeningWindow>().Field("ipt_Content", &W::ipt_Content_).Field("scrollview", &W::scrollview_);
  type.METHOD(W, closeHandler).METHOD(W, OnSendChat).METHOD(W, RefreshItems).METHOD(W, BindIdHandle);
}

void ChatWorldWindow::OnLanguageChanged() {
  ipt_Content_->setStartValue(LanUtil::getValue(kPlaceholderText));
}

void ChatWorldWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // The proxy and the mediator are added as roles of this window, and before the list is first
  // filled, so that later lines reach it.
  roles().AddProxy<ChatWordProxy>();
  roles().AddMediator<ChatWorldMediator>(*this);
  initItemDataList();
  scrolling_ = StartRoutine(ScrollToEnd());
}

void ChatWorldWindow::initItemDataList() {
  scrollview_->Init(LoopItemsOf<ChatRow>(HallData::Ins().chatWorldList), {*this, FillRow});
}

void ChatWorldWindow::RefreshItems() {
  Log::Debug("chatwordRefreshItems");
  // Asked before the list is rebuilt, since added lines would make the old end look like the
  // middle. A scroll still under way needs no second one: its loop reads the list's size afresh at
  // each step and so takes in the new lines.
  const bool follow = scrolling_.IsDone() && IsAtEnd();
  initItemDataList();
  if (follow) scrolling_ = StartRoutine(ScrollToEnd());
}

bool ChatWorldWindow::ShowsLastLine() const {
  const auto& cells = scrollview_->itemsList();
  // Indices start at 0: with 40 lines, the last cell must hold index 39. No cells count as 0,
  // which matches only an empty list.
  return (cells.empty() ? 0 : cells.back().dataIndex + 1) == std::ssize(scrollview_->datasList);
}

bool ChatWorldWindow::IsAtEnd() const {
  if (!ShowsLastLine()) return false;
  if (scrollview_->itemsList().empty()) return true;
  const ScrollView& view = *scrollview_->scrollView;
  const Vec3 corner = scrollview_->itemsList().back().widget->WorldCorners().front();
  // The corner is brought into the view's own space to be compared with the clip's lower edge.
  // With that edge at -200, a corner at -210 still counts as the end and one at -220 does not.
  return view.object().InverseTransformPoint(corner).y > view.panel().ClipRect().Min().y - kEndTolerance;
}

// The list makes one cell a step, and only next to those in view, so the way to its end leads through every
// line.
Routine ChatWorldWindow::ScrollToEnd() {
  co_await NextFixedStep();
  ScrollView& view = *scrollview_->scrollView;
  // The bound ends the loop even if the last line never gets a cell: 40 lines allow at most 41
  // rounds.
  for (size_t step = 0; step <= scrollview_->datasList.size() && !ShowsLastLine(); ++step) {
    view.ScrollToEnd();
    scrollview_->Validate();
  }
  // The loop stops as soon as the last cell exists, before the view has moved to it, so one more
  // scroll is needed.
  view.ScrollToEnd();
}

void ChatWorldWindow::OnSendChat() {
  const int64_t now = The<WallClock>().UnixMilliseconds();
  // The clock is read once, so the moment that is checked is also the one stored below. A refused
  // line returns here, keeps the player's text in the field and does not restart the pause.
  if (const std::optional<int> text = Objection(ipt_Content_->value(), now)) return ShowToast(*text);
  pb::SQChatWorld line;
  line.set_szplayername(HallData::Player().szusername());
  line.set_szcontent(IllegalWordDetection::Filter(ipt_Content_->value(), "*"));
  line.set_type(0);
  ChatWordProxy::SendChatWord(line);
  // Kept in the global state, so closing and reopening the window does not shorten the pause.
  globals().lastChatWorldTime = now;
  ipt_Content_->SetValue("");
}

void ChatWorldWindow::BindIdHandle() { Publish("bindHandler"); }

}  // namespace hall
