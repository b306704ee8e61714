// The table of one wheel game: its names, room, bundle, sounds, texts and the few true differences between
// the games of the family. Each game has one, and everything in common/ reads it.
#pragma once

#include <span>
#include <string>

namespace hall {

// The ids of the refusals' toasts, read in the player's language.
struct WheelTexts {
  int cannotOperate;    // betting is closed
  int tooPoor;          // the chips do not cover the stake
  int overLimit;        // an area's limit
  int doubleOverLimit;  // a double over an area's limit
  int repeatClosed;     // betting is closed, for the repeat
  int autoNoRepeat;
  int betNoRepeat;
  int nothingToRepeat;
  int cannotLeave;  // the server refused to let the player go
  int clearFailed;
};

struct WheelNames {
  const char* roomData;
  const char* gameStart;
  const char* ownBet;
  const char* allBet;
  const char* lottery;
  const char* result;
  const char* resultShow;
  const char* autoBet;
  const char* exitRoom;
  const char* clearBet;    // empty where there is no clear-bet
  const char* rotateIcon;  // empty where there is none
};

struct WheelSounds {
  const char* betting;
  const char* normalLottery;
  const char* specialLottery;
  const char* resultShow;
  const char* win;
  const char* stopBet;  // betting closes; empty where the lottery sounds say it
};

// The chips that fly to a place on the table: how many, from how far around their start (design points), how
// long, and from which label of an area.
struct ChipFlight {
  int fewest, most;
  float left, right, bottom, top;
  float scaleSeconds;  // 0: as long as the move
  bool fromOwnBet;     // Wxhh flies from the own bet, the others from the area's total
  bool cubic;          // the ease in: cubic, or else exponential
};

struct WheelSetup {
  const char* game;  // for logs, and the name of its offline switch
  const char* proxyName;
  const char* mediatorName;
  const char* windowKey;
  const char* bundle;
  int roomType;
  int areaCount;
  int firstChip;  // whole chips, until the room offers its own
  // Mfbs and Wxhh keep the first limit they hear of an area for the life of the proxy.
  bool keepFirstLimits;
  // Wxhh's history grows by a round at each result; the others keep the length the room gave.
  bool historyGrows;
  // The lottery push closes betting in every game; in Jssk and Wxhh the result does too.
  bool resultClosesBetting;
  // Jssk's undo tab clears all own bets; Mfbs's steps back.
  bool undoClears;
  // Jssk clears its room when it asks to join; Mfbs and Wxhh when the room data comes.
  bool clearsOnJoin;
  // Mfbs: the exit waits while the help is open, the chat button follows betting, the draw closes the lobby's
  // windows over the table, and the result hides the betting panels at once.
  bool mfbsManners = false;
  // Where a refreshed balance comes from after a result: Jssk and Mfbs ask for the short data. Wxhh did not,
  // and so checked bets against stale chips; it asks too.
  bool asksShortData = true;
  WheelNames names;
  WheelTexts texts;
  WheelSounds sounds;
  ChipFlight chipFlight;
};

// The notifications of Jssk, which Mfbs keeps.
extern const WheelNames kAreaWheelNames;
// The toasts of the three games.
extern const WheelTexts kWheelTexts;

}  // namespace hall
