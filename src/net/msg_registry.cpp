#include "net/msg_registry.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/registry.h"

namespace hall {

void ANetMsgManager::RegisterMsgHandler(MsgID cmd, MsgInvokeHandler handler) {
  if (ToInt(cmd) <= 0 || !handler) return;
  const auto [list, is_new] = lists_.try_emplace(cmd);
  if (is_new) ids_.push_back(cmd);
  std::erase_if(list->second, [](const Registration& entry) { return !*entry.handler; });
  list->second.push_back({next_serial_++, std::make_shared<const MsgInvokeHandler>(std::move(handler))});
}

void ANetMsgManager::UnregisterMsgHandler(const MsgInvokeHandler& handler) {
  for (const MsgID id : ids_) {
    if (RemoveFirst(lists_[id], handler)) return;
  }
}

void ANetMsgManager::UnregisterMsgHandler(MsgID cmd, const MsgInvokeHandler& handler) {
  if (const auto list = lists_.find(cmd); list != lists_.end()) RemoveFirst(list->second, handler);
}

void ANetMsgManager::UnregisterAll(const Tracked& owner) {
  for (auto& [id, list] : lists_) {
    std::erase_if(list, [&owner](const Registration& entry) { return entry.handler->owner() == &owner; });
  }
}

void ANetMsgManager::DispatchMsgHandler(const Packet& packet) {
  if (packet.Cmd == MsgID::MSGID_FREECHIPS_INFO_RES) Log::Info("1202");
  const auto found = lists_.find(packet.Cmd);
  if (found == lists_.end()) return;

  // Handlers add and remove handlers, so the walk goes by serial number and not by position.
  const Registrations& list = found->second;
  const uint64_t end = next_serial_;
  for (uint64_t next = 0;;) {
    const auto entry = std::ranges::lower_bound(list, next, {}, &Registration::serial);
    if (entry == list.end() || entry->serial >= end) return;
    next = entry->serial + 1;
    if (const auto handler = entry->handler; *handler) (*handler)(packet);
  }
}

std::vector<MsgID> ANetMsgManager::HandledIds() const {
  std::vector<MsgID> handled;
  for (const MsgID id : ids_) {
    if (std::ranges::any_of(lists_.at(id), [](const Registration& entry) { return bool(*entry.handler); }))
      handled.push_back(id);
  }
  return handled;
}

size_t ANetMsgManager::HandlerCount() const {
  size_t count = 0;
  for (const auto& [id, list] : lists_) {
    count += std::ranges::count_if(list, [](const Registration& entry) { return bool(*entry.handler); });
  }
  return count;
}

bool ANetMsgManager::RemoveFirst(Registrations& list, const MsgInvokeHandler& handler) {
  const auto found =
      std::ranges::find_if(list, [&](const Registration& entry) { return *entry.handler == handler; });
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

AGateNetManager& AGateNetManager::Instance() { return The<AGateNetManager>(); }
AGameNetMsgManager& AGameNetMsgManager::Instance() { return The<AGameNetMsgManager>(); }

}  // namespace hall
