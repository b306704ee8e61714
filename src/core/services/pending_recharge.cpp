/*
 * Stores four facts about a purchase under keys that end in the user's id, so that accounts on one
 * device keep separate records.
 */
#include "core/services/pending_recharge.h"

#include "engine/base/registry.h"
#include "engine/platform/preferences.h"

namespace hall {
namespace {

// Indexed by `Item`, so the order must match the enum's.
constexpr const char* kPrefixes[] = {"Recharge.payorder", "Recharge.itemID", "Recharge.provide",
                                     "Recharge.channelId"};

}  // namespace

bool PendingRecharge::Has(Item item) const { return The<SealedPreferences>().HasKey(Key(item)); }
std::string PendingRecharge::Get(Item item) const { return The<SealedPreferences>().GetString(Key(item)); }

void PendingRecharge::Set(Item item, std::string value) const {
  The<SealedPreferences>().SetString(Key(item), std::move(value));
}

void PendingRecharge::Clear() const {
  // A new `Item` has to be added to this list too, or its value outlives the purchase.
  for (const Item item : {Item::PayOrder, Item::ItemId, Item::Receipt, Item::ChannelId}) {
    The<SealedPreferences>().DeleteKey(Key(item));
  }
}

std::string PendingRecharge::Key(Item item) const {
  // For user 42, `PayOrder` gives "Recharge.payorder42".
  return kPrefixes[static_cast<int>(item)] + std::to_string(userId_);
}

}  // namespace hall
