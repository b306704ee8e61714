/*
 * Runs the notice board and the events board with one body of code, told apart by a constant
 * record of each board's list, sound and neighbour. Showing a board first registers its listeners,
 * then builds the column from the list the hub already holds, and only then asks for a newer one.
 * Opening a page marks its entry as read and shows its text or picture, downloaded if need be.
 * Entry i belongs to button i throughout, and a single download handle serves whichever page is
 * open.
 */
#include "lobby/social/boards/board_window.h"

#include <algorithm>

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/http.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/social/picture_files.h"
#include "ui/windows/ui_manager.h"

namespace hall {

struct BoardWindow::Board {
  int type;  // In a read mark.
  // A pointer to the hub's member, not to a list: each use reads the list as the hub holds it
  // then, and a read mark can be written back to it.
  std::vector<pb::ActivityAndNoticeConfig> PublicProxy::* list;
  bool showsTexts;
  const char* otherKey;
  const char* sound;
  const char* countLine;
};

const BoardWindow::Board BoardWindow::kNotices{
    2, &PublicProxy::noticeList, true, "EventsWindow", "zb_notice", "公告长度："};
const BoardWindow::Board BoardWindow::kEvents{
    1, &PublicProxy::activityList, false, "Notice", "zb_activity", "显示活动长度："};

namespace {

using Entry = pb::ActivityAndNoticeConfig;

constexpr char kNewList[] = "getNoticeRes";
constexpr int kUnread = 0;
constexpr int kRead = 1;
constexpr size_t kMostWithoutScrolling = 3;
// 64 KiB, or 65,536 bytes, for a text; the next limit allows 16 MiB for a picture before it is
// decoded.
constexpr size_t kMostTextBytes = size_t{64} << 10;
constexpr size_t kMostPictureBytes = size_t{16} << 20;
constexpr Color kChosenTitle{254 / 255.f, 245 / 255.f, 224 / 255.f, 1};
constexpr Color kOtherTitle{0, 0, 0, 1};

// Each new list rebuilds the notice column and opens its first entry again; the events board takes
// the same notification through a stricter handler.
class NoticeMediator : public WindowMediator {
 public:
  explicit NoticeMediator(NoticeWindow& window) : WindowMediator("NoticeMediator", window) {
    Listen(kNewList, window, &NoticeWindow::ShowNotice);
  }
};

class EventsMediator : public WindowMediator {
 public:
  explicit EventsMediator(EventsWindow& window) : WindowMediator("EventsMediator", window) {
    Listen(kNewList, window, &EventsWindow::OnNewList);
  }
};

// The hub does the talking; scripts can tell by this name that the board is open.
class EventsProxy : public Proxy {
 public:
  EventsProxy() : Proxy("EventsProxy") {}
};

void ShowFlag(Sprite& flag, int tag) {
  enum Tag { kPlain, kHot, kNew };
  // Buttons are reused for other entries, so a plain one has to clear the flag that an earlier
  // entry may have left.
  if (tag == kPlain) flag.SetPicture(nullptr);
  if (tag == kHot) ShowPicture(flag, kLobbyBundle, "gamehall/hotIcon");
  if (tag == kNew) ShowPicture(flag, kLobbyBundle, "gamehall/newIcon");
}

void Highlight(const Object& button, bool chosen) {
  button.At("imgBtnBg").SetActive(chosen);
  button.At("imgBtnMask").SetActive(!chosen);
  button.At("imgBtnTitle").Get<Label>().SetColor(chosen ? kChosenTitle : kOtherTitle);
}

}  // namespace

void BoardWindow::Describe(Type<BoardWindow>& type) {
  using W = BoardWindow;
  type.Base<ListeningWindow>().Field("sr", &W::sr_).Field("text", &W::text_).Field("picture", &W::picture_);
  type.Field("btnPrefab", &W::btnPrefab_).Field("parent", &W::parent_).Field("emptyNote", &W::emptyNote_);
  type.METHOD(W, ShowNotice).METHOD(W, OnBtnEventClick);
}

void BoardWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // `Begin` registers the mediator before the request goes out, so the board is already listening
  // when the answer arrives.
  if (!Begin()) return;
  // The stored list fills the board at once, without waiting for the request below.
  ShowNotice();
  pb::ActivityAndNoticeConfigC2S request;
  request.set_userid(AccountUtil::UserID());
  PublicProxy::Ins().GetActivetyAndNoticeC2S(request);
  if (openParam.IsNil()) AudioManager::Ins().play(board_.sound);
}

void BoardWindow::Hide(bool isDestroy, const Action& callBack) {
  ListeningWindow::Hide(isDestroy, callBack);
  AudioManager::Ins().stop(board_.sound);
}

void BoardWindow::ShowOtherBoard() {
  UIManager::Ins().Show(board_.otherKey);
  Close();
}

void BoardWindow::ShowNotice() {
  const std::vector<Entry>& list = PublicProxy::Ins().*board_.list;
  Log::Error("{}{}", board_.countLine, list.size());
  // An empty list leaves everything as it was, including a column built earlier and the note for
  // an empty board.
  if (list.empty()) return;
  // A copy, because the hub may replace its list while the column is open, and the buttons'
  // indices must keep matching the entries they were filled from.
  entries_ = list;
  emptyNote_->SetActive(false);
  sr_->SetEnabled(entries_.size() > kMostWithoutScrolling);
  while (btnEvents_.size() < entries_.size()) btnEvents_.emplace_back(btnPrefab_->Clone(parent_));
  // Buttons are only ever added, and spare ones are hidden. After a list of five, a list of three
  // fills buttons 0 to 2 and switches 3 and 4 off.
  for (size_t i = 0; i < btnEvents_.size(); ++i) {
    btnEvents_[i]->SetActive(i < entries_.size());
    if (i < entries_.size()) FillButton(*btnEvents_[i], entries_[i]);
  }
  sr_->SetOffset(Vec2(0));
  // The first page opens by itself, so its entry counts as read as soon as the column is built.
  OpenPage(0);
}

void BoardWindow::FillButton(Object& button, const Entry& entry) {
  button.At("imgBtnTitle").Get<Label>().SetLiteral(entry.title());
  if (entry.readstate() == kUnread || entry.readstate() == kRead) {
    button.At("RedPoint").SetActive(entry.readstate() == kUnread);
  }
  if (const Object* const flag = button.Find("Flag")) ShowFlag(flag->Get<Sprite>(), entry.tag());
  // The handler refers to the object itself, not to its slot in `btnEvents_`, so it stays valid
  // when the vector grows and moves its slots.
  OnTap(*this, button, [this, &button] { OnBtnEventClick(button); });
}

void BoardWindow::OnBtnEventClick(Object& button) {
  // The button's position is the entry's index. An object that is not in the column gives the size
  // of `btnEvents_`, which is at least the number of entries, so `OpenPage` ignores it.
  OpenPage(static_cast<int>(std::ranges::find(btnEvents_, &button, &Ref<Object>::get) - btnEvents_.begin()));
}

void BoardWindow::OpenPage(int index) {
  // Scripts can pass an index as well, so one outside the entries is ignored; on an empty board
  // that is every index.
  if (index < 0 || index >= std::ssize(entries_)) return;
  for (const Ref<Object>& button : btnEvents_) Highlight(*button, button == btnEvents_[index].get());
  ShowContent(entries_[index]);
  Object& dot = btnEvents_[index]->At("RedPoint");
  // The dot doubles as the unread flag. It must be read before it is hidden below; opening the
  // same page again then sends no second mark.
  if (dot.activeSelf()) MarkRead(entries_[index].id());
  dot.SetActive(false);
}

void BoardWindow::MarkRead(int id) const {
  pb::ActivityAndNoticeReadC2S mark;
  mark.set_userid(AccountUtil::UserID());
  mark.set_id(id);
  mark.set_type(board_.type);
  Log::Info("id:{}", id);
  // Only the hub's list is changed here. The column's own copy keeps its old state, and `OpenPage`
  // hides the dot itself.
  PublicProxy::Ins().ActivityAndNoticeMsg(mark);
  // The next opening starts from the hub's list, before a new one has arrived.
  for (Entry& entry : PublicProxy::Ins().*board_.list) {
    if (entry.id() == id) entry.set_readstate(kRead);
  }
}

void BoardWindow::ShowContent(const Entry& entry) {
  // Without this, a slow download for the page just left could still finish and overwrite the new
  // page.
  download_.Stop();
  text_->SetText("");
  const bool isText = board_.showsTexts && !entry.texturl().empty();
  // Text wins over a picture, but only on a board that shows texts. An entry with both addresses
  // shows its text among the notices and its picture among the events; one without a usable
  // address leaves the page blank.
  if (isText || entry.picurl().empty()) {
    picture_->SetPicture(nullptr);
    if (isText) download_ = StartRoutine(DownLoadText(entry.texturl()));
  } else if (PicturePtr cached = getImageiOSAndPC(BoardPictureFile(entry.picurl()))) {
    picture_->SetPicture(std::move(cached));
  } else {
    download_ = StartRoutine(DownLoadPic(entry.picurl()));
  }
}

// The address is taken by value because the routine outlives the call: a rebuilt column replaces
// `entries_`, and a reference into it would dangle across the wait.
Routine BoardWindow::DownLoadText(std::string path) {
  Log::Error("公告文本路径：{}", path);
  const HttpReply reply = co_await Fetch({.url = path, .maxBytes = kMostTextBytes});
  if (!reply.Ok()) co_return;
  text_->SetText(reply.body);
  // The scroll view may still stand where the reader left the previous text, so the new one starts
  // from its beginning.
  text_->object().GetComponentInParent<ScrollView>()->ScrollToStart();
}

Routine BoardWindow::DownLoadPic(std::string path) {
  const HttpReply reply = co_await Fetch({.url = path, .maxBytes = kMostPictureBytes});
  const PicturePtr picture = reply.Ok() ? Picture::Decode(reply.body) : nullptr;
  // A failed request and a body that cannot be decoded both end here with nothing saved, so
  // opening the page again makes a new attempt.
  if (!picture) co_return;
  // Saved under the same name that `ShowContent` looks up, so the next opening of this entry can
  // do without the download.
  SavePicture(BoardPictureFile(path), *picture);
  picture_->SetPicture(picture);
}

NoticeWindow::NoticeWindow() : BoardWindow(kNotices) {}

void NoticeWindow::Describe(Type<NoticeWindow>& type) {
  using W = NoticeWindow;
  type.Base<BoardWindow>().METHOD(W, OpenNoticePage).METHOD(W, OnBtnActiveClick).METHOD(W, CloseWindow);
}

bool NoticeWindow::Begin() {
  roles().AddMediator<NoticeMediator>(*this);
  // The mediator is registered even when this returns false. The window then makes no request of
  // its own, yet a list that arrives later still fills it through `ShowNotice`.
  return !PublicProxy::Ins().noticeList.empty();
}

EventsWindow::EventsWindow() : BoardWindow(kEvents) {}

void EventsWindow::Describe(Type<EventsWindow>& type) {
  using W = EventsWindow;
  type.Base<BoardWindow>().METHOD(W, OpenEventPage).METHOD(W, OnBtnTaskClick).METHOD(W, OnBtnCloseClick);
}

bool EventsWindow::Begin() {
  roles().AddMediator<EventsMediator>(*this);
  roles().AddProxy<EventsProxy>();
  // The events board goes on even with no entries, since its own request may bring the first ones.
  return true;
}

void EventsWindow::OnNewList() {
  // `Show` has already filled the column if the hub held a list, so the answer to its request
  // counts only where nothing was shown. The page being read is not swapped for another.
  if (IsBlank()) ShowNotice();
}

}  // namespace hall
