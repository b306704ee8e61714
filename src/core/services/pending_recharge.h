// What is known of a player's purchase between its order and its verification. It lies in the sealed
// preferences, so that a purchase that was paid for survives a restart.
#pragma once

#include <string>

namespace hall {

class PendingRecharge {
 public:
  enum class Item { PayOrder, ItemId, Receipt, ChannelId };

  explicit PendingRecharge(int userId) : userId_(userId) {}

  bool Has(Item item) const;
  std::string Get(Item item) const;
  void Set(Item item, std::string value) const;
  void Clear() const;

 private:
  std::string Key(Item item) const;

  int userId_;
};

}  // namespace hall
