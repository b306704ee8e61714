// The dialogs of start-up. Most of them come before any language is loaded, so they carry their own texts.
#pragma once

#include <string>

#include "engine/base/event.h"

namespace hall {

enum class EnterGameEmergencyType { Default, ServerError, ErrorVersionNum, HaveNewVersion };

enum class StartUpText {
  Title = 2011,
  Sure = 2013,
  Cancel = 2014,
  CannotConnect = 2016,
  Later = 2035,
  NewerVersion = 2068,
  UpdateNow = 2121,
  AskToQuit = 5010,
  WrongVersion = 10003,
  LineFailed = 900510,  // {0}: the line's number, from 1
  TapToUpdate = 900511,
  DamagedDownload = 900512,
  FaultySettings = 900513,  // {0}: the settings' names
};

// From the loaded language if it has the text, else built in.
std::string TextOf(StartUpText id);

// Replaces any dialog and the waiting screen. The sure button opens the store page for `HaveNewVersion` and
// quits for any other kind; a blank `cancel` leaves that button out.
void ShowStartUpNotice(const std::string& title, const std::string& content, EnterGameEmergencyType kind,
                       const std::string& sure, const std::string& cancel = "");

// Says that the servers cannot be reached, or for `damaged` that what came from them arrived damaged, with
// one button to try again.
void OfferRetry(Owned<void()> retry, bool damaged = false);

}  // namespace hall
