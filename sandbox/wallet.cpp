/*
 * Creates accounts, finds them by id and changes their balances. Take, Give and Set check the
 * amount and pass a signed change to Book, the one place that writes balances. Book moves the
 * opposite amount to the house before it calls the listeners, so they see both sides already
 * settled.
 */
#include "sandbox/wallet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace hall::sandbox {
namespace {

struct HousePlayer {
  const char* name;
  int32_t vip;
  int32_t level;
  int64_t shown_chips;
};

constexpr int32_t kFirstHouseId = 900001;
constexpr HousePlayer kHousePlayers[] = {
    {"Lucky Lin", 6, 42, 8'860'000}, {"Marco", 3, 18, 1'250'000},     {"小金鱼", 5, 33, 3'688'000},
    {"Ruby", 2, 12, 640'000},        {"Old Chen", 8, 57, 12'400'000}, {"Nadia", 1, 7, 215'000},
    {"好运来", 4, 26, 2'080'000},    {"Theo", 0, 3, 98'000},
};

}  // namespace

std::string ChipsText(int64_t thousandths) {
  const int64_t whole = std::abs(thousandths) / kChip, part = std::abs(thousandths) % kChip;
  // The sign is written apart from the number, because whole is 0 for -500, which must read
  // "-0.5".
  std::string text = fmt::format("{}{}", thousandths < 0 ? "-" : "", whole);
  if (part == 0) return text;
  // Padding keeps the place value: 5 becomes "005" and 500 becomes "5" after the zeros are
  // dropped. part is not 0 here, so a digit always remains.
  std::string decimals = fmt::format("{:03}", part);
  while (decimals.back() == '0') decimals.pop_back();
  return text + "." + decimals;
}

Wallet::Wallet() {
  for (const HousePlayer& player : kHousePlayers) {
    Account& account = accounts_.emplace_back();
    // The size is read before the push below, so the first house player gets id 900001 and head
    // "2", the next 900002 and "3".
    account.id = kFirstHouseId + static_cast<int32_t>(house_players_.size());
    account.name = player.name;
    account.head = std::to_string(house_players_.size() + 2);
    account.vip = player.vip;
    account.level = player.level;
    account.house = true;
    house_players_.push_back(&account);
    Give(account, player.shown_chips * kChip);
  }
}

Account& Wallet::Open(std::string name) {
  Account& account = accounts_.emplace_back();
  account.id = next_player_id_++;
  account.name = name.empty() ? fmt::format("Guest{}", account.id) : std::move(name);
  account.head = "1";
  Give(account, kOpeningChips);
  Give(account, kOpeningDiamonds, Currency::Diamonds);
  return account;
}

Account* Wallet::Find(int32_t id) {
  const auto found = std::ranges::find(accounts_, id, &Account::id);
  return found == accounts_.end() ? nullptr : &*found;
}

bool Wallet::Take(Account& account, int64_t amount, Currency currency) {
  // A negative amount would otherwise add to the balance.
  if (amount < 0 || amount > account.balance(currency)) return false;
  Book(account, currency, -amount);
  return true;
}

void Wallet::Give(Account& account, int64_t amount, Currency currency) {
  if (amount < 0) throw std::invalid_argument(fmt::format("cannot give {}", amount));
  Book(account, currency, amount);
}

void Wallet::Set(Account& account, int64_t balance, Currency currency) {
  if (balance < 0) throw std::invalid_argument(fmt::format("a balance cannot be {}", balance));
  // Booked as a difference: setting 300 to 100 books -200, and the house gains 200.
  Book(account, currency, balance - account.balance(currency));
}

void Wallet::Book(Account& account, Currency currency, int64_t change) {
  // Listeners are not called when nothing changes, as when Set repeats the current balance.
  if (change == 0) return;
  account.balances_[static_cast<size_t>(currency)] += change;
  house_[static_cast<size_t>(currency)] -= change;
  for (const Listener& listener : listeners_) listener(account, currency, change);
}

}  // namespace hall::sandbox
