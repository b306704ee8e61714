// The chip transfers that other players have sent, waiting to be announced one after the other by the banner
// "RecieveTradeChips". The hub queues them as their notices arrive; the chips themselves come by mail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/ref.h"

namespace hall {

struct RecieveInfo {
  static void Describe(Type<RecieveInfo>& type);

  std::string user_name{};
  int64_t chips_count = 0;  // Thousandths of a shown chip.
};

struct RecieveTradeChipsUtil : Tracked {
  static RecieveTradeChipsUtil& Ins();
  static void Describe(Type<RecieveTradeChipsUtil>& type);

  // Queues the transfer and shows the banner.
  static void SetInfo(const std::string& name, int64_t chipcount);
  // Shows the banner, or takes it away for good once nothing waits.
  static void ShowTradeChipWindow();

  // Oldest first; the banner takes the first when the player has tapped it.
  std::vector<RecieveInfo> RecieveList;
};

}  // namespace hall
