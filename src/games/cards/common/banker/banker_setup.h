// The table of one banker game: its areas and seats, where chips fly from and to, its texts and sounds, and
// what the room row gives. Each game has one, and everything in banker/ reads it.
#pragma once

#include "engine/base/math.h"
#include "games/cards/common/banker/rules/flights.h"
#include "protocol/result_code.h"

namespace hall {

// The ids of the table's texts, read in the player's language.
struct BankerTexts {
  int tooPoor = kResultShortOfChips;  // a chip dearer than the player's chips
  int overMultiple = 70004;           // {0} is the room's multiple
  int overLimit = 31007;              // an area's limit
  int nothingToRepeat = 31005;        // no earlier round to repeat
  int bankerShort = 60025;            // the banker could not cover the area
  // What a refused bet says, by the server's code: the betting limit (`noMoney`), the banker's short cover,
  // a table's own reason when it has one, and the plain refusal (none where 0) for every other code.
  int refused = 10001;
  int noMoney = 10022;
  int ownReason = 0, ownReasonText = 0;
  int cannotSit = 70006;
  int leaveWithBet = 70012;
  int limit = 30029;  // before the area limit's figure
  int rules = 10005;  // the row of the rules panel

  int Refusal(int code) const {
    if (code == noMoney) return noMoney;
    if (code == bankerShort) return bankerShort;
    if (ownReason != 0 && code == ownReason) return ownReasonText;
    return refused;
  }
};

struct BankerSounds {
  const char* music;
  const char* won;
  const char* lost;
  const char* deal = "effect_fapai";
  const char* chipOut = nullptr;  // what every chip flying onto an area plays; none for the chip's own
  // What betting's opening says; none at a table whose start banner says it.
  const char* bettingOpens = "voice_kaishixiazhu";
};

// When the steps of a settlement come, in seconds from the result.
struct BankerTimes {
  float firstTurn = 1.2f;  // the first hand turns
  float turnStep = 0.6f;   // and each next one after the one before
  float collect = 4.2f;    // the losing areas' chips go to the dealer
  float balance = 7.2f;    // the balance shows
  float settling = 12;     // the settling badge counts down
  float leave = 0.6f;      // from the player's leave request to the lobby
  float ownLeft = 1;       // from the player's own leave record to the lobby
};

// The table's areas and seats, and where its chips fly.
struct BankerLayout {
  int firstArea = 1;
  int areas = 4;
  int firstSeat = 1;
  int lastSeat = 8;
  int bankerSeat = 0;   // -1 at a table without one
  int dealerOwner = 1;  // the owner of the chips that the banker pays out
  banker::Scatter scatter;
  Vec2 standing{-460, 250};  // where chips of a player without a seat go
  Vec2 ownHome{-55, -308};   // where the player's withdrawn chips go
  Vec2 collect{0, 270};      // where the losing chips go at a table without a dealer figure

  int LastArea() const { return firstArea + areas - 1; }
  bool IsArea(int area) const { return area >= firstArea && area <= LastArea(); }
  // The index of `area` in every per-area list.
  int Slot(int area) const { return area - firstArea; }
};

struct BankerSetup {
  const char* window;          // the window's key
  const char* mediator;        // the name its mediator registers under
  const char* rulesSeen;       // the preference that the rules were shown once
  const char* chipPreference;  // the selected chip, followed by the room id
  const char* bundle;
  BankerLayout layout;
  // The countdown badge's pictures while betting and while settling.
  const char* bettingBadge = "image/niuniu/niuniu_bar_niudi3.png";
  const char* settlingBadge = "image/niuniu/niuniu_bar_niudi2.png";
  // A tap on a taken seat opens that player's card.
  bool seatCards = true;
  // The room's limit bounds a repeat's total instead of each area; an area the server gives no limit has
  // none.
  bool rowLimitBoundsRepeat = false;
  // A snapshot's own bets lie as the player's chips and count for the checks and the repeat.
  bool countSnapshotOwn = false;
  // A snapshot taken while betting starts its countdown this many seconds later, that much shorter.
  float snapshotCountdownAfter = 0;
  // A repeat that the player's chips cannot cover opens the not-enough-money guide after its toast.
  bool poorRepeatGuides = false;
  BankerTexts texts;
  BankerSounds sounds;
  BankerTimes times;

  int LastArea() const { return layout.LastArea(); }
  bool IsArea(int area) const { return layout.IsArea(area); }
  int Slot(int area) const { return layout.Slot(area); }
};

}  // namespace hall
