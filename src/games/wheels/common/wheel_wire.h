// Turns each wheel game's messages into the family's common form and back. The games' messages have the same
// members under their own class names; Wxhh carries amounts as decimal text and draws one card. Whatever
// comes in is checked here: an amount that does not parse is skipped with a log line, and an amount that
// does not fit its field is refused.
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

template <class Area>
concept TextAmounts =
    std::same_as<std::remove_cvref_t<decltype(std::declval<const Area&>().data())>, std::string>;

// A whole decimal number and nothing else.
inline std::optional<int64_t> ParseAmount(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <class Area>
std::optional<int64_t> AmountOf(const Area& area) {
  if constexpr (TextAmounts<Area>) {
    return ParseAmount(area.data());
  } else {
    return area.data();
  }
}

// False, with nothing set, when the amount does not fit the field.
template <class Area>
bool SetAmount(Area& area, int64_t amount) {
  if constexpr (TextAmounts<Area>) {
    area.set_data(std::to_string(amount));
  } else {
    if (amount < INT32_MIN || amount > INT32_MAX) return false;
    area.set_data(static_cast<int32_t>(amount));
  }
  return true;
}

template <class List>
AreaAmounts AmountsOf(const List& list, std::string_view what) {
  AreaAmounts amounts;
  for (const auto& entry : list) {
    const std::optional<int64_t> amount = AmountOf(entry);
    if (!amount) {
      Log::Warn("{}: area {} has no number in its amount", what, entry.areaid());
      continue;
    }
    amounts.push_back({entry.areaid(), *amount});
  }
  return amounts;
}

// False when an amount does not fit.
template <class List>
bool FillAmounts(List& list, const AreaAmounts& amounts) {
  for (const AreaAmount& amount : amounts) {
    auto& entry = *list.Add();
    entry.set_areaid(amount.area);
    if (!SetAmount(entry, amount.amount)) return false;
  }
  return true;
}

template <class Entry>
HistoryEntry HistoryOf(const Entry& entry) {
  HistoryEntry history{.periods = entry.periods()};
  if constexpr (requires { entry.results_size(); }) {
    history.results.assign(entry.results().begin(), entry.results().end());
  } else {
    history.results.push_back(entry.results());
  }
  return history;
}

template <class Entry>
void FillHistory(Entry& entry, const HistoryEntry& history) {
  entry.set_periods(history.periods);
  if constexpr (requires { entry.results_size(); }) {
    for (int value : history.results) entry.add_results(value);
  } else {
    entry.set_results(history.results.empty() ? 0 : history.results.front());
  }
}

template <class Message>
WheelRoomData RoomDataOf(const Message& message) {
  WheelRoomData data;
  data.chipTypes.assign(message.chiptypes().begin(), message.chiptypes().end());
  data.limits = AmountsOf(message.arealimit(), "area limit");
  data.totals = AmountsOf(message.totalbets(), "total bets");
  data.own = AmountsOf(message.ownbets(), "own bets");
  data.multiples = AmountsOf(message.areamultiple(), "area multiple");
  for (const auto& entry : message.historyresult()) data.history.push_back(HistoryOf(entry));
  data.canBet = message.icanbet();
  data.lastTime = message.ilasttime();
  if constexpr (requires { message.curinning(); }) {
    data.inning = message.curinning();
    data.spieltag = message.curspieltag();
  }
  return data;
}

template <class Message>
void FillRoomData(Message& message, const WheelRoomData& data) {
  for (int chip : data.chipTypes) message.add_chiptypes(chip);
  FillAmounts(*message.mutable_arealimit(), data.limits);
  FillAmounts(*message.mutable_totalbets(), data.totals);
  FillAmounts(*message.mutable_ownbets(), data.own);
  FillAmounts(*message.mutable_areamultiple(), data.multiples);
  for (const HistoryEntry& entry : data.history) FillHistory(*message.add_historyresult(), entry);
  message.set_icanbet(data.canBet);
  message.set_ilasttime(data.lastTime);
  if constexpr (requires { message.curinning(); }) {
    message.set_curinning(data.inning);
    message.set_curspieltag(data.spieltag);
  }
}

template <class Message>
WheelGameStart GameStartOf(const Message& message) {
  WheelGameStart start{.time = message.time()};
  if constexpr (requires { message.areamultiple(); }) {
    start.multiples = AmountsOf(message.areamultiple(), "area multiple");
  } else {
    start.inning = message.inning();
    start.spieltag = message.spieltag();
  }
  return start;
}

template <class Message>
void FillGameStart(Message& message, const WheelGameStart& start) {
  message.set_time(start.time);
  if constexpr (requires { message.areamultiple(); }) {
    FillAmounts(*message.mutable_areamultiple(), start.multiples);
  } else {
    message.set_inning(start.inning);
    message.set_spieltag(start.spieltag);
  }
}

template <class Message>
WheelOwnBetReply OwnBetOf(const Message& message) {
  WheelOwnBetReply reply{.ret = message.iret(), .bets = AmountsOf(message.betdata(), "own bet")};
  if (message.has_ichips()) reply.chips = message.ichips();
  return reply;
}

// The result, or none when its win does not parse.
template <class Message>
std::optional<WheelResult> ResultOf(const Message& message) {
  WheelResult result;
  if constexpr (requires { message.results_size(); }) {
    for (const auto& entry : message.results()) result.results.push_back(entry.areaid());
    result.left = message.ileft();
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

template <class Message>
void FillResult(Message& message, const WheelResult& result) {
  if constexpr (requires { message.results_size(); }) {
    for (int value : result.results) {
      auto& entry = *message.add_results();
      entry.set_areaid(value);
      entry.set_odd(value);
    }
    message.set_ileft(result.left);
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
