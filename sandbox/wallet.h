// Every account and its balances, in memory. Balances change only through the wallet, which books the
// opposite of each change to the house, so the sums always add up.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace hall::sandbox {

// Chips and Bank count thousandths of a shown chip.
enum class Currency { Chips, Diamonds, Bank, Points };
inline constexpr size_t kCurrencyCount = 4;

// One shown chip.
inline constexpr int64_t kChip = 1000;

// Thousandths as the decimal text of whole chips, as the games' results travel: -12500 is "-12.5".
std::string ChipsText(int64_t thousandths);

// What every feature knows of a player. A feature keeps whatever else it needs in a map by `id`.
class Account {
 public:
  int32_t id = 0;
  std::string name;
  std::string head;   // avatar reference
  std::string token;  // proves the player's identity to the gate and the games
  int32_t vip = 0;
  int32_t level = 1;
  bool house = false;  // played by the sandbox

  int64_t balance(Currency currency) const { return balances_[static_cast<size_t>(currency)]; }
  int64_t chips() const { return balance(Currency::Chips); }
  int64_t diamonds() const { return balance(Currency::Diamonds); }
  int64_t bank() const { return balance(Currency::Bank); }
  int64_t points() const { return balance(Currency::Points); }

 private:
  friend class Wallet;
  std::array<int64_t, kCurrencyCount> balances_{};
};

class Wallet {
 public:
  using Listener = std::function<void(Account& account, Currency currency, int64_t change)>;

  static constexpr int32_t kFirstPlayerId = 100001;
  static constexpr int64_t kOpeningChips = 100'000 * kChip;
  static constexpr int64_t kOpeningDiamonds = 100;

  // Starts with the house players.
  Wallet();

  // A new player with the opening balances. Accounts live as long as the wallet and never move.
  Account& Open(std::string name = {});

  Account* Find(int32_t id);
  std::deque<Account>& accounts() { return accounts_; }
  const std::vector<Account*>& house_players() const { return house_players_; }

  // False, with nothing changed, when the amount is negative or more than the account holds.
  [[nodiscard]] bool Take(Account& account, int64_t amount, Currency currency = Currency::Chips);
  void Give(Account& account, int64_t amount, Currency currency = Currency::Chips);
  void Set(Account& account, int64_t balance, Currency currency = Currency::Chips);

  // What the house has taken, less what it has given: the negative of all balances together.
  int64_t house_balance(Currency currency) const { return house_[static_cast<size_t>(currency)]; }

  // Called after every change of a balance.
  void OnChange(Listener listener) { listeners_.push_back(std::move(listener)); }

  // A round of a game that the player had a stake in, as it is settled; what counts play listens.
  using PlayListener = std::function<void(Account& account, bool won)>;
  void Played(Account& account, bool won) {
    for (const PlayListener& listener : play_listeners_) listener(account, won);
  }
  void OnPlayed(PlayListener listener) { play_listeners_.push_back(std::move(listener)); }

 private:
  void Book(Account& account, Currency currency, int64_t change);

  std::deque<Account> accounts_;
  std::vector<Account*> house_players_;
  std::array<int64_t, kCurrencyCount> house_{};
  std::vector<Listener> listeners_;
  std::vector<PlayListener> play_listeners_;
  int32_t next_player_id_ = kFirstPlayerId;
};

}  // namespace hall::sandbox
