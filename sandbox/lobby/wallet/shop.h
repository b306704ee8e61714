// The shop's side of the gate: the lists of chip packs and diamond offers, diamonds exchanged for chips, and
// purchases. It takes no payment: the device's stand-in store hands out a receipt for the order, and the
// verification of that receipt grants the pack. It lists, too, the desks that take questions about a top-up.
#pragma once

#include <map>
#include <string>

#include "sandbox/feature.h"

namespace hall::pb {
class RechargeDataReq;
class RechargeData;
class SQExchangeDTC;
class RechargeReq;
class RechargeVerReq;
class SQPayPing;
}  // namespace hall::pb

namespace hall::sandbox {

class Players;

class Shop : public Feature {
 public:
  static constexpr int kChipPacks = 2;
  static constexpr int kDiamondOffers = 5;

  explicit Shop(Sandbox& sandbox);

 private:
  struct Order {
    int32_t player = 0;
    int32_t pack = 0;
  };

  void OnList(Client& client, const pb::RechargeDataReq& request);
  void OnExchange(Client& client, const pb::SQExchangeDTC& request);
  void OnOrder(Client& client, const pb::RechargeReq& request);
  void OnVerify(Client& client, const pb::RechargeVerReq& request);
  void OnPayPing(Client& client, const pb::SQPayPing& request);
  void OnServiceDesks(Client& client);
  std::vector<pb::RechargeData> Packs() const;
  std::vector<pb::RechargeData> DiamondOffers() const;

  Players& players_;
  std::map<std::string, Order> orders_;
  std::map<int32_t, bool> bought_;  // players who have bought a pack
  int next_order_ = 1;
};

}  // namespace hall::sandbox
