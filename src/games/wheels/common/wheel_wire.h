// Turns each wheel game's messages into the family's common form and back. The games' messages have the same
// members under their own class names; where they differ, the game's `Wire` says how, in its `kShape`:
//
//   static constexpr wheel::WireShape kShape = {.amounts = wheel::WireAmounts::Text,
//                                               .draw = wheel::WireDraw::OneValue, ...};
//
// and every adapter here first checks, at compile time, that the messages have the fields that the shape
// names and none that it leaves out, so that a field of another name is an error and not another branch
// taken. Whatever comes in is checked here: an amount that does not parse is skipped with a log line, and an
// amount that does not fit its field is refused.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/log.h"
#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/common/wheel_types.h"

namespace hall::wheel {

// An area's `data`: a 32-bit number, or decimal text.
enum class WireAmounts { Numbers, Text };

// A result lists its areas (`results`, each with its `areaId`), the side the wheel stops on (`iLeft`) and the
// win in thousandths (`userWin`), and a history entry its areas (repeated `results`); or a result is one
// value (`result`) with its win as decimal text (`iswin`), and a history entry one value (`results`); or a
// round's end lists its ids (repeated `results`), the gold shark's multiple (`multiple`) and the win in
// thousandths (`userWin`), and a history entry one value (`results`) with its `multiple`.
enum class WireDraw { Areas, OneValue, GameOver };

struct WireShape {
  WireAmounts amounts = WireAmounts::Numbers;
  WireDraw draw = WireDraw::Areas;
  bool roomRound = false;      // the room data tells the session and round (`curInning`, `curSpieltag`)
  bool startMultiples = true;  // the start of a round carries the areas' multiples (`areaMultiple`)
  bool startRound = false;     // and the session and round (`inning`, `spieltag`)
  bool drawSpecial = true;     // the start of the draw says whether it is special (`iSpecial`)
  // An own bet may repeat the last round's (`iContinue`), and its reply tells the balance (`iChips`).
  bool betExtras = true;
  bool wholeStake = false;  // an own-bet reply lists the player's whole stake of the round
  bool typed = false;       // a result and a history entry carry a prize pattern (`Type`)
};

// What a game's `Wire` derives from: the commands that some games lack, absent until the game names its own
// messages for them (and their id).
struct WireBase {
  using ClearBetC2S = void;  // clearing the round's bets, `kClearBet`
  using ClearBetS2C = void;
  using SitC2S = void;  // the list of the players without a seat, `kNoSit`
  using SitS2C = void;
};

template <class Wire>
inline constexpr bool kHasClearBet = !std::is_void_v<typename Wire::ClearBetC2S>;
template <class Wire>
inline constexpr bool kHasStanding = !std::is_void_v<typename Wire::SitC2S>;

template <class Message>
using AreaOf = std::remove_cvref_t<decltype(*std::declval<const Message&>().betdata().begin())>;

template <class Wire>
struct WireCheck {
  static constexpr WireShape kShape = Wire::kShape;
  using Area = AreaOf<typename Wire::OwnBetC2S>;
  using Room = typename Wire::RoomDataS2C;
  using Entry = std::remove_cvref_t<decltype(*std::declval<const Room&>().historyresult().begin())>;
  using Start = typename Wire::GameStartS2C;
  using Result = typename Wire::ResultS2C;

  static constexpr bool kTextData = requires(const Area& area) {
    { area.data() } -> std::same_as<const std::string&>;
  };
  static constexpr bool kNumberData = requires(const Area& area) {
    { area.data() } -> std::same_as<int32_t>;
  };
  static_assert(
      kShape.amounts == WireAmounts::Text ? kTextData : kNumberData,
      "the wire's amounts are not what its shape says: an area's data() is text or a 32-bit number");

  static constexpr bool kAreaResult = requires(const Result& result) {
    result.results().begin()->areaid();
    result.ileft();
    { result.userwin() } -> std::integral;
  } && requires(const Entry& entry) { entry.results_size(); };
  static constexpr bool kValueResult = requires(const Result& result) {
    { result.result() } -> std::integral;
    { result.iswin() } -> std::same_as<const std::string&>;
  } && requires(const Entry& entry) {
    { entry.results() } -> std::integral;
  };
  static constexpr bool kOverResult = requires(const Result& result) {
    { *result.results().begin() } -> std::convertible_to<int>;
    { result.multiple() } -> std::integral;
    { result.userwin() } -> std::integral;
  } && requires(const Entry& entry) {
    { entry.results() } -> std::integral;
    { entry.multiple() } -> std::integral;
  };
  static_assert(kShape.draw == WireDraw::Areas      ? kAreaResult
                : kShape.draw == WireDraw::OneValue ? kValueResult
                                                    : kOverResult,
                "the wire's result or history entry is not what its shape says (areas, one value, or ids and "
                "the shark's multiple)");

  static_assert(
      kShape.roomRound == requires(const Room& room) {
        room.curinning();
        room.curspieltag();
      }, "the room data's session and round (curInning, curSpieltag) are not what the wire's shape says");
  static_assert(
      kShape.startMultiples == requires(const Start& start) { start.areamultiple(); },
      "the start of a round's multiples (areaMultiple) are not what the wire's shape says");
  static_assert(
      kShape.startRound == requires(const Start& start) {
        start.inning();
        start.spieltag();
      }, "the start of a round's session and round (inning, spieltag) are not what the wire's shape says");
  static_assert(
      kShape.drawSpecial == requires(const typename Wire::LotteryS2C& push) { push.ispecial(); },
      "the start of the draw's flag (iSpecial) is not what the wire's shape says");
  static_assert(
      kHasClearBet<Wire> == !std::is_void_v<typename Wire::ClearBetS2C> && kHasClearBet<Wire> == requires {
        Wire::kClearBet;
      }, "a clear-bet command has a request, a reply and an id, or none of them");
  static_assert(
      kHasStanding<Wire> == !std::is_void_v<typename Wire::SitS2C> && kHasStanding<Wire> == requires {
        Wire::kNoSit;
      }, "the list of the players without a seat has a request, a reply and an id, or none of them");
  static_assert(
      kShape.betExtras ==
          requires(const typename Wire::OwnBetS2C& reply, const typename Wire::OwnBetC2S& bet) {
            reply.ichips();
            reply.icontinue();
            bet.icontinue();
          },
      "an own bet's iContinue and iChips are not what the wire's shape says");
  static_assert(
      kShape.typed == requires(const Result& result, const Entry& entry) {
        { result.type() } -> std::integral;
        { entry.type() } -> std::integral;
      }, "the prize pattern (Type) of a result and a history entry is not what the wire's shape says");

  static constexpr bool kChecked = true;
};

template <class Wire>
inline constexpr bool kWireChecked = WireCheck<Wire>::kChecked;

// A whole decimal number and nothing else.
inline std::optional<int64_t> ParseAmount(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <class Wire, class Area>
std::optional<int64_t> AmountOf(const Area& area) {
  static_assert(kWireChecked<Wire>);
  if constexpr (Wire::kShape.amounts == WireAmounts::Text) {
    return ParseAmount(area.data());
  } else {
    return area.data();
  }
}

// False, with nothing set, when the amount does not fit the field.
template <class Wire, class Area>
bool SetAmount(Area& area, int64_t amount) {
  static_assert(kWireChecked<Wire>);
  if constexpr (Wire::kShape.amounts == WireAmounts::Text) {
    area.set_data(std::to_string(amount));
  } else {
    if (amount < INT32_MIN || amount > INT32_MAX) return false;
    area.set_data(static_cast<int32_t>(amount));
  }
  return true;
}

template <class Wire, class List>
AreaAmounts AmountsOf(const List& list, std::string_view what) {
  AreaAmounts amounts;
  for (const auto& entry : list) {
    const std::optional<int64_t> amount = AmountOf<Wire>(entry);
    if (!amount) {
      Log::Warn("{}: area {} has no number in its amount", what, entry.areaid());
      continue;
    }
    amounts.push_back({entry.areaid(), *amount});
  }
  return amounts;
}

// False when an amount does not fit.
template <class Wire, class List>
bool FillAmounts(List& list, const AreaAmounts& amounts) {
  for (const AreaAmount& amount : amounts) {
    auto& entry = *list.Add();
    entry.set_areaid(amount.area);
    if (!SetAmount<Wire>(entry, amount.amount)) return false;
  }
  return true;
}

template <class Wire, class Entry>
HistoryEntry HistoryOf(const Entry& entry) {
  HistoryEntry history{.periods = entry.periods()};
  if constexpr (Wire::kShape.typed) history.type = entry.type();
  if constexpr (Wire::kShape.draw == WireDraw::Areas) {
    history.results.assign(entry.results().begin(), entry.results().end());
  } else {
    history.results.push_back(entry.results());
  }
  if constexpr (Wire::kShape.draw == WireDraw::GameOver) history.multiple = entry.multiple();
  return history;
}

template <class Wire, class Entry>
void FillHistory(Entry& entry, const HistoryEntry& history) {
  entry.set_periods(history.periods);
  if constexpr (Wire::kShape.typed) entry.set_type(history.type);
  if constexpr (Wire::kShape.draw == WireDraw::Areas) {
    for (int value : history.results) entry.add_results(value);
  } else {
    entry.set_results(history.results.empty() ? 0 : history.results.front());
  }
  if constexpr (Wire::kShape.draw == WireDraw::GameOver) {
    if (history.multiple != 0) entry.set_multiple(history.multiple);
  }
}

template <class Wire>
WheelRoomData RoomDataOf(const typename Wire::RoomDataS2C& message) {
  static_assert(kWireChecked<Wire>);
  WheelRoomData data;
  data.chipTypes.assign(message.chiptypes().begin(), message.chiptypes().end());
  data.limits = AmountsOf<Wire>(message.arealimit(), "area limit");
  data.totals = AmountsOf<Wire>(message.totalbets(), "total bets");
  data.own = AmountsOf<Wire>(message.ownbets(), "own bets");
  data.multiples = AmountsOf<Wire>(message.areamultiple(), "area multiple");
  for (const auto& entry : message.historyresult()) data.history.push_back(HistoryOf<Wire>(entry));
  data.canBet = message.icanbet();
  data.lastTime = message.ilasttime();
  if constexpr (Wire::kShape.roomRound) {
    data.inning = message.curinning();
    data.spieltag = message.curspieltag();
  }
  return data;
}

template <class Wire>
void FillRoomData(typename Wire::RoomDataS2C& message, const WheelRoomData& data) {
  static_assert(kWireChecked<Wire>);
  for (int chip : data.chipTypes) message.add_chiptypes(chip);
  FillAmounts<Wire>(*message.mutable_arealimit(), data.limits);
  FillAmounts<Wire>(*message.mutable_totalbets(), data.totals);
  FillAmounts<Wire>(*message.mutable_ownbets(), data.own);
  FillAmounts<Wire>(*message.mutable_areamultiple(), data.multiples);
  for (const HistoryEntry& entry : data.history) FillHistory<Wire>(*message.add_historyresult(), entry);
  message.set_icanbet(data.canBet);
  message.set_ilasttime(data.lastTime);
  if constexpr (Wire::kShape.roomRound) {
    message.set_curinning(data.inning);
    message.set_curspieltag(data.spieltag);
  }
}

template <class Wire>
WheelGameStart GameStartOf(const typename Wire::GameStartS2C& message) {
  static_assert(kWireChecked<Wire>);
  WheelGameStart start{.time = message.time(), .hasMultiples = Wire::kShape.startMultiples};
  if constexpr (Wire::kShape.startMultiples) {
    start.multiples = AmountsOf<Wire>(message.areamultiple(), "area multiple");
  }
  if constexpr (Wire::kShape.startRound) {
    start.inning = message.inning();
    start.spieltag = message.spieltag();
  }
  return start;
}

template <class Wire>
void FillGameStart(typename Wire::GameStartS2C& message, const WheelGameStart& start) {
  static_assert(kWireChecked<Wire>);
  message.set_time(start.time);
  if constexpr (Wire::kShape.startMultiples)
    FillAmounts<Wire>(*message.mutable_areamultiple(), start.multiples);
  if constexpr (Wire::kShape.startRound) {
    message.set_inning(start.inning);
    message.set_spieltag(start.spieltag);
  }
}

template <class Wire>
WheelOwnBetReply OwnBetOf(const typename Wire::OwnBetS2C& message) {
  static_assert(kWireChecked<Wire>);
  WheelOwnBetReply reply{.ret = message.iret(),
                         .bets = AmountsOf<Wire>(message.betdata(), "own bet"),
                         .whole = Wire::kShape.wholeStake};
  if constexpr (Wire::kShape.betExtras) {
    if (message.has_ichips()) reply.chips = message.ichips();
  }
  return reply;
}

template <class Wire>
bool SpecialOf(const typename Wire::LotteryS2C& message) {
  static_assert(kWireChecked<Wire>);
  if constexpr (Wire::kShape.drawSpecial) {
    return message.ispecial();
  } else {
    return false;
  }
}

// The result, or none when its win does not parse.
template <class Wire>
std::optional<WheelResult> ResultOf(const typename Wire::ResultS2C& message) {
  static_assert(kWireChecked<Wire>);
  WheelResult result;
  if constexpr (Wire::kShape.draw == WireDraw::Areas) {
    for (const auto& entry : message.results()) result.results.push_back(entry.areaid());
    result.left = message.ileft();
    result.userWin = message.userwin();
    if constexpr (Wire::kShape.typed) result.type = message.type();
  } else if constexpr (Wire::kShape.draw == WireDraw::GameOver) {
    result.results.assign(message.results().begin(), message.results().end());
    result.multiple = message.multiple();
    result.userWin = message.userwin();
  } else {
    result.results.push_back(message.result());
    // The win is read as a real number of thousandths.
    double win = 0;
    const std::string& text = message.iswin();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), win);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(win) ||
        std::fabs(win) > 1e15) {
      Log::Warn("a result's win is not a number: {}", text);
      return std::nullopt;
    }
    result.userWin = std::llround(win);
  }
  return result;
}

template <class Wire>
void FillResult(typename Wire::ResultS2C& message, const WheelResult& result) {
  static_assert(kWireChecked<Wire>);
  if constexpr (Wire::kShape.draw == WireDraw::Areas) {
    for (int value : result.results) {
      auto& entry = *message.add_results();
      entry.set_areaid(value);
      entry.set_odd(value);
    }
    message.set_ileft(result.left);
    message.set_userwin(static_cast<int32_t>(result.userWin));
    if constexpr (Wire::kShape.typed) message.set_type(result.type);
  } else if constexpr (Wire::kShape.draw == WireDraw::GameOver) {
    for (int value : result.results) message.add_results(value);
    if (result.multiple != 0) message.set_multiple(result.multiple);
    message.set_userwin(static_cast<int32_t>(result.userWin));
  } else {
    message.set_result(result.results.empty() ? 0 : result.results.front());
    message.set_iswin(std::to_string(result.userWin));
  }
}

template <class List>
std::vector<StandingRow> StandingOf(const List& list) {
  std::vector<StandingRow> rows;
  for (const auto& row : list)
    rows.push_back({row.iplayerid(), row.sznickname(), row.szfaceicon(), row.ichips()});
  return rows;
}

}  // namespace hall::wheel
