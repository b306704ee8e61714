// The usual ways of telling the player something, in one line each.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "protocol/result_code.h"

namespace hall {

// The texts that most dialogs share.
struct CommonText {
  static constexpr int kTimedOut = 2010;
  static constexpr int kTitle = 2011;
  static constexpr int kConfirm = 2013;
  static constexpr int kCancel = 2014;
};

void ShowToast(std::string text);
void ShowToast(int textId);
// A toast for the lobby, once its page shows: what a game that the player left had still to tell him. Several
// show one after another, in the order kept; one of a kind takes the place of the one of that kind before.
void ToastInLobby(std::string text, std::string_view kind = {});
// Shows them, if there are any, and forgets them.
void ShowToastKeptForLobby();

// True for success; any other code is shown as a toast of its text. A server may send any number.
//
//   if (!CheckResult(reply.iresultid())) return;
bool CheckResult(int code, int success = kResultSuccess);

// The dialog with the usual title and one button, or two:
//
//   AskPlayer(LanUtil::getValue(2121), {*this, &Table::Leave});
void TellPlayer(std::string text, Owned<void()> confirmed = {});
void AskPlayer(std::string text, Owned<void()> confirmed, Owned<void()> cancelled = {});

}  // namespace hall
