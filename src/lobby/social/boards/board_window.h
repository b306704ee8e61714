// The notice board ("Notice") and the events board ("EventsWindow"): a column of the hub's entries, and the
// text or the picture of the one that is open. Each is a pop-up with a button that leads to the other.
#pragma once

#include <string>
#include <vector>

#include "lobby/social/listening_window.h"
#include "protocol/lobby/board.pb.h"

namespace hall {

class Label;
class ScrollView;
class Sprite;

class BoardWindow : public ListeningWindow {
 public:
  static void Describe(Type<BoardWindow>& type);

  // With any open parameter, the board opens without its sound.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  // Builds the column from the hub's list, unless that is empty, and opens the first entry.
  void ShowNotice();
  void OpenPage(int index);
  void OnBtnEventClick(Object& button);
  void ShowOtherBoard();

 protected:
  // What sets the two apart.
  struct Board;
  static const Board kNotices, kEvents;

  explicit BoardWindow(const Board& board) : board_(board) {}

  // Registers the board's roles. False keeps the board still: no request and no sound.
  virtual bool Begin() = 0;
  bool IsBlank() const { return entries_.empty(); }

 private:
  void FillButton(Object& button, const pb::ActivityAndNoticeConfig& entry);
  void ShowContent(const pb::ActivityAndNoticeConfig& entry);
  void MarkRead(int id) const;
  Routine DownLoadText(std::string path);
  Routine DownLoadPic(std::string path);

  const Board& board_;
  Ref<ScrollView> sr_;
  Ref<Label> text_;
  Ref<Sprite> picture_;
  Ref<Object> btnPrefab_, parent_, emptyNote_;
  std::vector<Ref<Object>> btnEvents_;
  std::vector<pb::ActivityAndNoticeConfig>
      entries_;  // As the column shows them; the hub's list may be newer.
  RoutineHandle download_;
};

class NoticeWindow : public BoardWindow {
 public:
  NoticeWindow();
  static void Describe(Type<NoticeWindow>& type);

  void OpenNoticePage(int index) { OpenPage(index); }
  void OnBtnActiveClick() { ShowOtherBoard(); }
  void CloseWindow() { Close(); }

 private:
  bool Begin() override;
};

class EventsWindow : public BoardWindow {
 public:
  EventsWindow();
  static void Describe(Type<EventsWindow>& type);

  void OpenEventPage(int index) { OpenPage(index); }
  void OnBtnTaskClick() { ShowOtherBoard(); }
  void OnBtnCloseClick() { Close(); }
  // A new list fills an empty board, and otherwise waits for the next opening.
  void OnNewList();

 private:
  bool Begin() override;
};

}  // namespace hall
