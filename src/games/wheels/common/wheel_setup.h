// The table of one wheel game: its names, room, bundle, sounds, texts, what it draws, and one flag for each
// behaviour in which the games of the family differ. Each game has one, and everything in common/ reads it.
#pragma once

#include <span>
#include <string>

#include "games/wheels/common/wheel_types.h"
#include "protocol/result_code.h"

namespace hall {

// The ids of the refusals' toasts, read in the player's language; every game of the family shows the same.
struct WheelTexts {
  int cannotOperate = 60101;          // betting is closed
  int tooPoor = kResultShortOfChips;  // the chips do not cover the stake
  int overLimit = 60103;              // an area's limit
  int doubleOverLimit = 60104;        // a double over an area's limit
  int repeatClosed = 60105;           // betting is closed, for the repeat
  int autoNoRepeat = 60106;
  int betNoRepeat = 60107;
  int nothingToRepeat = 60108;
  int cannotLeave = 60119;  // the server refused to let the player go: when they may
  int clearFailed = 60110;
  int betAccepted = 0;  // an own bet the server took; 0 where no toast tells it
  int chooseChip = 0;   // a tap with no chip chosen; 0 where a chip always is
};

// The notifications from the proxy to the window: those of the fifteen-area wheels, which most games of the
// family share, unless a game names its own.
struct WheelNames {
  const char* roomData = "JSSK_RoomData";
  const char* gameStart = "Jssk_GameStart";
  const char* ownBet = "Jssk_OWN_Bet";
  const char* allBet = "JSSK_ALL_BET";
  const char* lottery = "JsskIsTheLottery";
  const char* result = "JsskLotteryResult";
  const char* resultShow = "Jssk_ResultPanel_Show";
  const char* autoBet = "JsskAutoBetShow";
  const char* exitRoom = "JSSK_EXIT_ROOM";
  const char* clearBet = "JSSK_CLEAR_BET";  // empty where there is no clear-bet
  const char* rotateIcon = "";              // empty where there is none
};

// Empty where the game plays none.
struct WheelSounds {
  const char* betting = "";
  const char* normalLottery = "";
  const char* specialLottery = "";
  const char* resultShow = "";
  const char* win = "";
  const char* stopBet = "";  // betting closes; empty where the lottery sounds say it
};

// The chips that fly to a place on the table: how many, from how far around their start (design points), how
// long, and from which label of an area.
struct ChipFlight {
  int fewest, most;
  float left, right, bottom, top;
  float scaleSeconds;  // 0: as long as the move
  bool fromOwnBet;     // from the label of the own bet, else from the area's total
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
  WheelDraw draw = WheelDraw::Areas;

  // The proxy
  // The first limit heard of an area holds for the life of the proxy; else each room data renews them.
  bool keepFirstLimits = false;
  // The history grows by a round at each result; else it keeps the length that the room gave.
  bool historyGrows = false;
  // The result closes betting too, and not only the draw's start.
  bool resultClosesBetting = false;
  // A history entry records the shark (8) and its multiple when the round drew it, else the main result.
  bool sharkHistory = false;

  // The window
  // The table clears when it asks to join; else when the room data comes.
  bool clearsOnJoin = false;
  // The exit button does nothing while the help is open.
  bool exitWaitsForHelp = false;
  // The chat button is shown only while betting is open in the room data.
  bool chatFollowsBetting = false;
  // The draw closes the lobby's windows that lie over the table.
  bool drawClosesLobbyWindows = false;
  // The result hides the betting panels at once, before the show stops.
  bool resultHidesBetting = false;
  // The totals' pulse runs at an even pace; else it eases in and out.
  bool evenTotalPulse = false;
  // The help button closes the help when it is open.
  bool helpButtonCloses = false;

  WheelNames names;
  WheelTexts texts;
  WheelSounds sounds;
  ChipFlight chipFlight;
};

}  // namespace hall
