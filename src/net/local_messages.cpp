#include "net/local_messages.h"

#include <algorithm>

#include "engine/base/type.h"

namespace hall {
namespace {

// Only scripts name these ids. Each class numbers its constants upwards from the start of its block.
struct ACoreMessageDefs {};
struct ASystemMessageDefs {};
struct SoundEventDefs {};
struct NetEventDefs {};
struct FightingMsgDefs {};
struct DebugicMessageDefs {};

template <class Block>
void DeclareIds(Types& types, std::string_view block, uint32_t first,
                std::initializer_list<const char*> names) {
  Type<Block> type = types.Declare<Block>(block).Single();
  for (const char* name : names) type.Computed(name, [id = first++](Block&) { return id; });
}

auto Is(const Value& listener) {
  return [&listener](const Value& other) { return other.Same(listener); };
}

}  // namespace

void IListenerBase::Describe(Type<IListenerBase>& type) {
  type.Method("OnTriggerMsg", &IListenerBase::OnTriggerMsg)
      .Method("RegisterMsg", &IListenerBase::RegisterMsg)
      .Method("UnregisterMsg", &IListenerBase::UnregisterMsg);
}

void GameEvent::Describe(Type<GameEvent>& type) {
  type.Constructible()
      .Field("key", &GameEvent::key)
      .Field("param1", &GameEvent::param1)
      .Field("param2", &GameEvent::param2)
      .Method("GetObject1", &GameEvent::GetObject1)
      .Method("GetObject2", &GameEvent::GetObject2)
      .Method("GetMsgID", &GameEvent::GetMsgID);
}

void AMessageManager::Describe(Type<AMessageManager>& type) {
  type.Method("RegisterMessageListener", &AMessageManager::RegisterMessageListener)
      .Method("UnRegisterMessageListener", &AMessageManager::UnRegisterMessageListener)
      .Method("TriggerMessage", &AMessageManager::TriggerMessage)
      .Method("SendSyncMessage", &AMessageManager::SendSyncMessage)
      .Method("SendAsynMessage", &AMessageManager::SendAsynMessage)
      .Method("Update", &AMessageManager::Update)
      .Method("Clear", &AMessageManager::Clear);
}

void AMessageManager::RegisterMessageListener(const Value& listener, uint32_t id) {
  if (listener.IsNil() || id == 0) return;
  Value::List& list = listeners_[id];
  if (std::ranges::none_of(list, Is(listener))) list.push_back(listener);
}

void AMessageManager::UnRegisterMessageListener(const Value& listener, uint32_t id) {
  if (const auto list = listeners_.find(id); list != listeners_.end())
    std::erase_if(list->second, Is(listener));
}

bool AMessageManager::TriggerMessage(uint32_t id, const Value::List& parameters) {
  // Listeners change the table, so it is read anew before every call.
  for (size_t position = 0;; ++position) {
    const auto list = listeners_.find(id);
    if (list == listeners_.end() || position >= list->second.size()) return false;
    const Value listener = list->second[position];
    if (listener.kind() == Value::Kind::Function) {
      const Value arguments[] = {id, parameters};
      listener.Call(arguments);
    } else if (auto* object = listener.Get<IListenerBase>()) {
      object->OnTriggerMsg(id, parameters);
    }
  }
}

bool AMessageManager::SendSyncMessage(uint32_t id, const Value::List& parameters) {
  std::scoped_lock lock(mutex_);
  return TriggerMessage(id, parameters);
}

void AMessageManager::SendAsynMessage(uint32_t id, Value param1, Value param2) {
  std::scoped_lock lock(mutex_);
  queue_.push_back({id, std::move(param1), std::move(param2)});
}

void AMessageManager::Update() {
  for (;;) {
    std::scoped_lock lock(mutex_);
    if (queue_.empty()) return;
    const GameEvent event = std::move(queue_.front());
    queue_.pop_front();
    SendSyncMessage(event.key, {event.param1, event.param2});
  }
}

void AMessageManager::Clear() { listeners_.clear(); }

void AMessagePool::Describe(Type<AMessagePool>& type) {
  type.Single().Field("mesDic", &AMessagePool::mesDic);
}

AMessagePool& AMessagePool::Instance() { return The<AMessagePool>(); }

void RegisterLocalMessages(Types& types) {
  types.Add<IListenerBase, GameEvent, AMessageManager, AMessagePool>();
  DeclareIds<ACoreMessageDefs>(types, "ACoreMessageDefs", 10000,
                               {"CORE_MESSAGE_START", "APPLICATION_PAUSE", "APPLICATION_PAUSE_RESUME"});
  DeclareIds<ASystemMessageDefs>(types, "ASystemMessageDefs", 20000, {"SYSTEM_MESSAGE_START"});
  DeclareIds<SoundEventDefs>(types, "SoundEventDefs", 40000,
                             {"SOUND_MESSAGE_START", "Voice_Begin", "Voice_End"});
  DeclareIds<NetEventDefs>(types, "NetEventDefs", 50000,
                           {"NET_MESSAGE_START", "Connect_Success", "Connect_Failed", "Connect_TimeOut",
                            "Connect_Lost", "Message_TimeOut"});
  DeclareIds<FightingMsgDefs>(
      types, "FightingMsgDefs", 60000,
      {"SYNC_RANK_TOP_10_EVENT", "SYNC_ADD_PLAYER_EVENT", "SYNC_ALL_PLAYER_EVENT", "FIGHTING_START_EVENT",
       "FIGHTING_END_EVENT", "PLAYER_DIE_EVENT", "PLAYER_RELIVE_EVENT", "SYNC_CURRENT_RANK_EVENT",
       "SYNC_UPDATE_SCENE", "SYNC_TIME_EVENT", "SYNC_TEAM_RANK_TOP_10_EVENT", "TEAM_FIGHTING_END_EVENT"});
  types.Declare<DebugicMessageDefs>("DebugicMessageDefs");
}

}  // namespace hall
