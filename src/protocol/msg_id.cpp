/*
 * Expands msg_id.inc into a constant table of ids and their spelled-out names, and searches it in
 * either direction.
 */
#include "protocol/msg_id.h"

#include <algorithm>

namespace hall {
namespace {

constexpr NamedMsgID kNamedIds[] = {
#define HALL_MSG_ID(name, value) {MsgID::name, #name},
#include "protocol/msg_id.inc"
#undef HALL_MSG_ID
};
// MsgIDName's binary search relies on this order. Equal ids would still pass, and the first name
// would win.
static_assert(std::ranges::is_sorted(kNamedIds, {}, &NamedMsgID::id));

}  // namespace

std::span<const NamedMsgID> AllMsgIDs() { return kNamedIds; }

std::string_view MsgIDName(MsgID id) {
  const auto* found = std::ranges::lower_bound(kNamedIds, id, {}, &NamedMsgID::id);
  return found != std::end(kNamedIds) && found->id == id ? found->name : std::string_view();
}

std::optional<MsgID> MsgIDFromName(std::string_view name) {
  const auto* found = std::ranges::find(kNamedIds, name, &NamedMsgID::name);
  if (found == std::end(kNamedIds)) return std::nullopt;
  return found->id;
}

}  // namespace hall
