// A small message bus inside the client, keyed by number, which scripts use. The core object owns it and
// drains its queue each frame. Its ids have nothing to do with the command ids of the network.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/value.h"

namespace hall {

class IListenerBase : public Tracked {
 public:
  static void Describe(Type<IListenerBase>& type);

  // The result is ignored.
  virtual bool OnTriggerMsg(uint32_t key, const Value::List& parameters) = 0;

  // For the listener's own bookkeeping; the bus never calls them.
  virtual void RegisterMsg() {}
  virtual void UnregisterMsg() {}
};

struct GameEvent {
  static void Describe(Type<GameEvent>& type);

  uint32_t GetMsgID() const { return key; }
  Value GetObject1() const { return param1; }
  Value GetObject2() const { return param2; }

  uint32_t key = 0;
  Value param1;
  Value param2;
};

class AMessageManager : public Tracked {
 public:
  static void Describe(Type<AMessageManager>& type);

  // A listener is an IListenerBase, or a script's function (key, parameters). It is subscribed at most once
  // to an id; id 0 and nil are ignored.
  void RegisterMessageListener(const Value& listener, uint32_t id);
  void UnRegisterMessageListener(const Value& listener, uint32_t id);

  // Both deliver at once and return false; the second holds the lock meanwhile. What a listener throws ends
  // the delivery and goes to the caller.
  bool TriggerMessage(uint32_t id, const Value::List& parameters);
  bool SendSyncMessage(uint32_t id, const Value::List& parameters);

  // Queues the message for Update. Safe on any thread.
  void SendAsynMessage(uint32_t id, Value param1, Value param2);

  // Delivers what is queued, and what listeners queue meanwhile.
  void Update();

  // Forgets every subscription; queued messages stay.
  void Clear();

 private:
  std::map<uint32_t, Value::List> listeners_;
  std::recursive_mutex mutex_;
  std::deque<GameEvent> queue_;
};

// Lists of objects that scripts keep by number.
struct AMessagePool {
  static void Describe(Type<AMessagePool>& type);
  static AMessagePool& Instance();

  std::map<int32_t, std::vector<Value>> mesDic;
};

// Offers the bus and its id constants to scripts.
void RegisterLocalMessages(Types& types);

}  // namespace hall
