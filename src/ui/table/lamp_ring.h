// A running light over a ring of slots. Lamp nodes form one chain from the head through `nextNode`; a move
// of the head carries each node to the place its `targetNode` held before the move, so the whole light shifts
// one slot, and the head counts its moves. `LampRing` drives the chain on the clock, not per frame:
//
//   ring.FreeRun(0.02f);                      one move per 0.02 s until `Stop` or `Run`
//   ring.FreeRun(0.02f, 0.5f);                the same, the first move 0.5 s from now
//   ring.Run(16, [this] { ShowResult(); });   12 moves 0.02 s apart, the first at once, then four slowing
//                                             ones followed by 0.2, 0.4, 0.6 and 0.8 s, then the call
//
// A lamp panel finds its stop with `FindOnRing` over the ids its slots carry.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace hall {

class LampNode : public Component {
 public:
  bool iHead = false;
  // On the head: moves since the last `InitialNode`.
  int curStep = 0;
  Vec3 BeforeMovePos{0, 0, 0};
  int areaId = 0;
  Ref<LampNode> targetNode, nextNode;

  void InitialNode();
  // Moves this node and every node after it down the chain.
  void NodeMove();
  // Where a node that follows this one goes.
  Vec3 LastNodePos();
  int GetCurStep() const { return curStep; }

  static void Describe(Type<LampNode>& type);

 protected:
  // After the node has taken its new place.
  virtual void OnMoved() {}
};

class LampRing : public Component {
 public:
  static constexpr float kFastSeconds = 0.02f;
  static constexpr int kSlowMoves = 4;
  static constexpr float kSlowSeconds = 0.2f;

  // In ring order.
  std::vector<Ref<Object>> slots;
  // In chain order; one of them is the head.
  std::vector<Ref<LampNode>> lamps;
  // After each move of the whole chain, for panels that re-picture their lamps.
  Action onMoved;

  LampNode* head() const;
  // The head's moves since the light was placed.
  int steps() const;
  // Shows lamp k on slot `slotOf(k)` and starts the count again.
  template <class SlotOf>
  void Place(SlotOf slotOf) {
    for (size_t k = 0; k < lamps.size(); ++k) {
      const int slot = slotOf(static_cast<int>(k));
      if (!lamps[k] || slot < 0 || slot >= std::ssize(slots) || !slots[static_cast<size_t>(slot)]) continue;
      lamps[k]->object().SetActive(true);
      lamps[k]->object().SetPosition(slots[static_cast<size_t>(slot)]->position());
      lamps[k]->InitialNode();
    }
  }

  void Move();
  // The first move comes after `firstAfter` seconds, or after one period when that is not above 0.
  void FreeRun(float period, float firstAfter = 0);
  bool freeRunning() const { return mode_ == Mode::Free; }
  // Ends the free run; a run keeps going.
  void EndFreeRun();
  // `moves` − 4 fast moves (none when fewer), then the four slow ones, then `done`.
  void Run(int moves, Action done);
  bool running() const { return mode_ == Mode::Counted; }
  // Ends whatever runs; a run's call is dropped.
  void Stop();

  static void Describe(Type<LampRing>& type);

 protected:
  void OnUpdate() override;

 private:
  enum class Mode { Idle, Free, Counted };
  // The wait that follows move `made` (counted from 1) of a run.
  float GapAfter(int made) const;

  Mode mode_ = Mode::Idle;
  float period_ = kFastSeconds;
  float wait_ = 0;
  int fast_ = 0, made_ = 0;
  Action done_;
};

// Where a light is to stop, and the moves that bring its head there.
struct LampStop {
  int slot = 0;
  int moves = 0;
  bool extraTurn = false;  // a stop too near the head, reached after one more turn of the ring
};

// The slot of the `nth` (from 1) slot that carries `id`, scanning from slot `from` onwards round the ring.
std::optional<int> FindOnRing(std::span<const int> ids, int from, int id, int nth = 1);
// The ids that slots carry by their names ("7", "-100"); a name that is no number carries none.
std::vector<int> RingIds(std::span<const Ref<Object>> slots);

}  // namespace hall
