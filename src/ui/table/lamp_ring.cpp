/*
 * Moves a chain of lamps, each to the place its target had before, and times those moves. LampRing
 * finds the head lamp and has it walk the chain; its update drives this either freely at a fixed
 * period or as a counted run that slows down and then calls an action. Run overrides a free run,
 * and FreeRun is ignored during a counted one. The functions at the end read slot numbers from
 * object names and search them around the ring.
 */
#include "ui/table/lamp_ring.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "engine/base/type.h"
#include "engine/time/time.h"

namespace hall {
namespace {

constexpr int kNoId = std::numeric_limits<int>::min();

}  // namespace

void LampNode::InitialNode() {
  curStep = 0;
  BeforeMovePos = object().position();
}

void LampNode::NodeMove() {
  // Walks the chain without recursion, so that a long ring costs no stack.
  for (LampNode* node = this; node; node = node->nextNode.get()) {
    // Recorded before the node moves, because a follower later in the walk asks for this place
    // through LastNodePos.
    node->BeforeMovePos = node->object().position();
    if (node->targetNode) node->object().SetPosition(node->targetNode->LastNodePos());
    if (node->iHead) ++node->curStep;
    node->OnMoved();
    // Ends a closed ring. The links must either run out or lead back to the node where the walk
    // began.
    if (node->nextNode.get() == this) break;
  }
}

Vec3 LampNode::LastNodePos() {
  // A node without a successor reports where it stands at the moment of asking, not the place from
  // its last move.
  if (!nextNode) BeforeMovePos = object().position();
  return BeforeMovePos;
}

void LampNode::Describe(Type<LampNode>& type) {
  type.Field("iHead", &LampNode::iHead).Field("curStep", &LampNode::curStep);
  type.Field("areaId", &LampNode::areaId);
  type.Field("targetNode", &LampNode::targetNode).Field("nextNode", &LampNode::nextNode);
  type.Method("InitialNode", &LampNode::InitialNode).Method("NodeMove", &LampNode::NodeMove);
  type.Method("GetCurStep", &LampNode::GetCurStep);
}

LampNode* LampRing::head() const {
  for (const Ref<LampNode>& lamp : lamps) {
    if (lamp && lamp->iHead) return lamp.get();
  }
  return nullptr;
}

int LampRing::steps() const {
  const LampNode* const lead = head();
  return lead ? lead->curStep : 0;
}

void LampRing::Move() {
  if (LampNode* const lead = head()) lead->NodeMove();
  if (onMoved) onMoved();
}

void LampRing::FreeRun(float period, float firstAfter) {
  if (mode_ == Mode::Counted) return;
  period_ = period > 0 ? period : kFastSeconds;
  // A ring that already runs freely keeps its current wait, so repeated calls change the period
  // without putting off the next move.
  if (mode_ != Mode::Free) wait_ = firstAfter > 0 ? firstAfter : period_;
  mode_ = Mode::Free;
}

void LampRing::EndFreeRun() {
  if (mode_ == Mode::Free) mode_ = Mode::Idle;
}

void LampRing::Run(int moves, Action done) {
  mode_ = Mode::Counted;
  // With kSlowMoves + 10 moves, fast_ is 10. Fewer than kSlowMoves still make kSlowMoves, as the
  // end is tested against fast_ + kSlowMoves.
  fast_ = std::max(moves - kSlowMoves, 0);
  made_ = 0;
  done_ = std::move(done);
  Move();
  made_ = 1;
  wait_ = GapAfter(made_);
}

void LampRing::Stop() {
  mode_ = Mode::Idle;
  done_ = nullptr;
}

float LampRing::GapAfter(int made) const {
  // After the fast moves the gaps grow evenly: one, two, three times kSlowSeconds.
  return made <= fast_ ? kFastSeconds : kSlowSeconds * static_cast<float>(made - fast_);
}

void LampRing::OnUpdate() {
  if (mode_ == Mode::Idle) return;
  wait_ -= Time::Delta();
  if (mode_ == Mode::Free) {
    // A long frame can owe several moves. The mode is tested again each time because onMoved may
    // have stopped the ring.
    while (wait_ <= 0 && mode_ == Mode::Free) {
      Move();
      wait_ += period_;
    }
    return;
  }
  while (wait_ <= 0 && mode_ == Mode::Counted) {
    if (made_ == fast_ + kSlowMoves) {
      mode_ = Mode::Idle;
      // The mode and the action are cleared before the call, so the action can start another run
      // without having it undone here.
      if (Action done = std::exchange(done_, nullptr)) done();
      return;
    }
    Move();
    // Adding to the wait, not replacing it, carries the overshoot into the next gap.
    wait_ += GapAfter(++made_);
  }
}

void LampRing::Describe(Type<LampRing>& type) {
  type.Field("slots", &LampRing::slots).Field("lamps", &LampRing::lamps);
  type.Method("Move", &LampRing::Move).Method("FreeRun", &LampRing::FreeRun);
  type.Method("EndFreeRun", &LampRing::EndFreeRun).Method("Stop", &LampRing::Stop);
  type.Computed("steps", &LampRing::steps);
}

std::optional<int> FindOnRing(std::span<const int> ids, int from, int id, int nth) {
  const int count = static_cast<int>(ids.size());
  if (count == 0 || nth < 1) return std::nullopt;
  // Brings a start outside the ring back into it, a negative one too: -1 of 4 becomes 3.
  const int start = (from % count + count) % count;
  for (int k = 0; k < count; ++k) {
    const int slot = (start + k) % count;
    // The starting slot counts as well. In {7, 3, 7, 5} from slot 1, the second 7 is slot 0, after
    // the first at slot 2.
    if (ids[static_cast<size_t>(slot)] == id && --nth == 0) return slot;
  }
  return std::nullopt;
}

std::vector<int> RingIds(std::span<const Ref<Object>> slots) {
  std::vector<int> ids;
  ids.reserve(slots.size());
  for (const Ref<Object>& slot : slots) {
    int id = kNoId;
    if (slot) {
      const std::string& name = slot->name();
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
      // The whole name must be a number: "12a" parses as 12 but stops early, so it counts as no
      // id. Each slot still gets an entry, which keeps the indexes in step with the slots.
      if (error != std::errc() || end != name.data() + name.size()) id = kNoId;
    }
    ids.push_back(id);
  }
  return ids;
}

}  // namespace hall
