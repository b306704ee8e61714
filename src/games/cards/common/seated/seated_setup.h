// The constants of a seated card table, where a few players sit round the table and take turns: the window
// that its scene loads from the game's bundle, the background, the number of seats and the range of its
// command ids. Each game gives one.
#pragma once

#include <string_view>

#include "protocol/msg_id.h"

namespace hall {

struct SeatedSetup {
  std::string_view windowAsset;  // the window's template in the bundle
  std::string_view bundle;
  std::string_view background;  // a picture of the bundle, under the window
  int seats = 3;
  MsgID firstId{}, lastId{};     // the commands of its server, both included
  std::string_view offlineName;  // the name of its offline switch
};

// Where a seat sits on the screen: the own seat is place 0, the others follow in the order of seats. An own
// seat outside the table leaves every seat at its own number.
constexpr int ScreenIndex(int seat, int own, int count) {
  if (own < 0 || own >= count) return seat;
  return ((seat - own) % count + count) % count;
}

}  // namespace hall
