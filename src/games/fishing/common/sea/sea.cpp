/*
 * Turns spawn records into fish, steps them and retires them. A record passes a check of its
 * numbers, becomes a path moved on to the present, and then a fish that `fishes_` owns and
 * `byGid_` finds; both must change together. A circling fish whose centre is absent is parked in
 * `waiting_` and spawned once the centre is in. Events are sent from inside loops over `fishes_`,
 * which is why listeners may not change the list.
 */
#include "games/fishing/common/sea/sea.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

constexpr float kLargestNumber = 1e6f;
constexpr float kFullCircle = 360;
constexpr float kLongestWait = 30;

bool HasPlausibleNumbers(const pb::CatchFish_SpawnFish& record) {
  const std::array numbers{record.delaytime(), record.movespeed(),    record.elapsed(),
                           record.playspeed(), record.array4radius(), record.array4interval()};
  return std::ranges::all_of(numbers, IsPlausible) && record.elapsed() >= 0 &&
         std::ranges::all_of(record.movepoints(), [](const auto& point) {
           return IsPlausible(point.x()) && IsPlausible(point.y());
         });
}

SeaFish* FirstOf(const std::vector<SeaFish*>& fishes) { return fishes.empty() ? nullptr : fishes.front(); }

}  // namespace

// Something that is not a number fails the comparison too, as does an infinity.
bool IsPlausible(float number) { return std::abs(number) <= kLargestNumber; }

void Sea::SpawnFish(const pb::CatchFish_SpawnFish& record, float lateness, Arrival onArrival) {
  const int64_t gid = record.ifishgid();
  // A record told twice spawns one fish. If both copies were waiting for a centre, the second is
  // dropped here when its turn comes.
  if (byGid_.contains(gid)) return;
  const rows::FishRow* row = findRow_(record.ifishid());
  if (!row) return Log::Error("cant find fish data! ID = {}", record.ifishid());
  if (record.tag() == FishTag::kCircling && !GetFish(record.array4centerfish())) {
    // The record is captured by value, since the caller's may be gone by the time the centre
    // arrives.
    waiting_.push_back({record.array4centerfish(), [=, this] { SpawnFish(record, lateness, onArrival); }});
    return;
  }
  FishPath path = PathOf(record, *row);
  if (!path.action) return Log::Warn("fish {} has no usable path", gid);
  // Speed, start and step all come before the fish is made, because its constructor takes its
  // first place, heading and hittable state from the action.
  path.action->playSpeed = record.playspeed();
  path.action->Start();
  path.action->Step(lateness + record.elapsed());

  SeaFish& fish = *fishes_.emplace_back(std::make_unique<SeaFish>(gid, record.tag(), *row, std::move(path)));
  // Registered before anyone is told, so that listeners, and the circling fish spawned at the end,
  // can find it by its gid.
  byGid_[gid] = &fish;
  entered.Emit(fish);
  // One that comes hurried, as a snapshot during a tide tells it, looks so from the start.
  if (fish.getAction()->playSpeed > 1) hurried.Emit(fish, fish.getAction()->playSpeed);
  if (onArrival) onArrival(fish);
  SpawnThoseWaitingFor(gid);
}

// For a circling record the centre must be in the sea, as `SpawnFish` has made sure; it is
// dereferenced unchecked. An empty path means that the record cannot be used.
FishPath Sea::PathOf(const pb::CatchFish_SpawnFish& record, const rows::FishRow& row) const {
  if (!HasPlausibleNumbers(record)) return {};
  if (record.tag() == FishTag::kCircling) {
    const float startAngle = record.array4interval() * static_cast<float>(record.array4index());
    return {std::make_shared<CFActionRoundBy>(*GetFish(record.array4centerfish()), record.movespeed(),
                                              startAngle, record.array4radius())};
  }
  std::vector<Vec2> points;
  for (const auto& point : record.movepoints()) points.emplace_back(point.x(), point.y());
  return CreateAction(row.ikind(), record.delaytime(), points, record.movespeed());
}

// Those due are taken out of the list before any is spawned: a spawn calls this again for its own
// gid, and may park another record, either of which would upset a walk over `waiting_`.
void Sea::SpawnThoseWaitingFor(int64_t centre) {
  std::vector<Waiting> due;
  std::ranges::copy_if(waiting_, std::back_inserter(due),
                       [&](const Waiting& w) { return w.centre == centre; });
  std::erase_if(waiting_, [&](const Waiting& w) { return w.centre == centre; });
  for (const Waiting& member : due) member.spawn();
}

// `info` holds centre speed, member speed, radius and count, in that order; a part that cannot be
// read counts as 0. With "100,60,150,8" members stand 45 degrees apart, so the third, of index 2,
// starts at 90. The spacing follows the count given there, not the number of records.
void Sea::StartSpawnFishArray4(const pb::CatchFish_SpawnFishRes& reply, float lateness) {
  std::vector<float> info;
  for (const std::string& part : SplitText(reply.info(), ',')) info.push_back(ParseFloat(part).value_or(0));
  const auto centre = std::ranges::find(reply.listfishes(), FishTag::kCentre, &pb::CatchFish_SpawnFish::tag);
  if (info.size() < 4 || info[3] < 1 || centre == reply.listfishes().end()) {
    return Log::Warn("a formation cannot be made of \"{}\"", reply.info());
  }
  const float centreSpeed = info[0], memberSpeed = info[1], radius = info[2], count = info[3];
  int index = 0;
  // Each record is copied, since it is rewritten. Members listed ahead of the centre simply wait
  // for it in `SpawnFish`.
  for (pb::CatchFish_SpawnFish record : reply.listfishes()) {
    const bool isCentre = record.ifishgid() == centre->ifishgid();
    record.set_elapsed(0);
    record.set_playspeed(1);
    record.set_movespeed(isCentre ? centreSpeed : memberSpeed);
    if (!isCentre) {
      record.set_tag(FishTag::kCircling);
      record.set_array4centerfish(centre->ifishgid());
      record.set_array4index(index++);
      record.set_array4interval(kFullCircle / count);
      record.set_array4radius(radius);
    }
    SpawnFish(record, lateness);
  }
}

void Sea::DoUpdate(float dt) {
  std::erase_if(waiting_, [dt](Waiting& member) { return (member.seconds += dt) > kLongestWait; });
  // Retiring erases from `fishes_`, which would shift the indices of the loop below, so the
  // finished are gathered first.
  std::vector<SeaFish*> finished;
  // Each fish leads to its action. A fish's step is short, shorter than a wait for memory on a busy sea:
  // the fish is asked for twice as many turns ahead as usual, and its action half as far.
  for (size_t i = 0; i < fishes_.size(); ++i) {
    if (i + 2 * kPrefetchDistance < fishes_.size()) Prefetch(fishes_[i + 2 * kPrefetchDistance].get());
    if (i + kPrefetchDistance < fishes_.size()) fishes_[i + kPrefetchDistance]->PrefetchAction();
    const auto& fish = fishes_[i];
    if (fish->IsFinished()) {
      finished.push_back(fish.get());
    } else if (fish->UpdateFish(dt)) {
      pathEnded.Emit(*fish);
    }
  }
  for (SeaFish* fish : finished) PutFishInPool(*fish);
}

// The fish is destroyed last: listeners of `retired` can still read it, though `GetFish` no longer
// finds it. The reference is dead once this returns.
void Sea::PutFishInPool(SeaFish& fish) {
  byGid_.erase(fish.gid());
  retired.Emit(fish);
  std::erase_if(fishes_, [&](const auto& other) { return other.get() == &fish; });
}

void Sea::ClearFishes() {
  // Those still waiting never entered, so no `retired` is sent for them.
  waiting_.clear();
  while (!fishes_.empty()) PutFishInPool(*fishes_.back());
}

void Sea::KeepOnly(const std::unordered_set<int64_t>& named) {
  waiting_.clear();
  // `Where` returns a list of its own, so `fishes_` can shrink during the loop.
  for (SeaFish* fish : Where([&](const SeaFish& fish) { return !named.contains(fish.gid()); }))
    PutFishInPool(*fish);
}

void Sea::CatchedFish(int64_t gid, int tag) {
  SeaFish* fish = GetFish(gid);
  // A dying fish stays findable until it is retired, so a second catch is stopped here.
  if (!fish || !fish->isAlive()) return;
  // Must come before `DrawTo`, which only pulls a fish that is already DEAD.
  fish->OnDead();
  if (tag == FishTag::kWhirlpool) fish->DrawTo(kSeaCentre);
  caught.Emit(*fish, tag);
}

void Sea::ChangeAllFishPlaySpeed(float speed) {
  // The end of an event is announced as a speed but is none; the fish keep the speed they have.
  if (speed == SeaSpeed::kEventOver || !IsPlausible(speed)) return;
  Log::Info("ChangeAllFishPlaySpeed {}", speed);
  for (const auto& fish : fishes_) {
    if (!fish->IsMoving() || !fish->getAction()) continue;
    fish->SetPlaySpeed(speed);
    hurried.Emit(*fish, speed);
  }
}

void Sea::SetFishPause(bool pause, float seconds) {
  for (const auto& fish : fishes_) {
    fish->pause = pause;
    // Winds back whether pausing or resuming, and never past the start: 10 s less 3 gives 7, 2 s
    // less 3 gives 0.
    if (CFActionInterval* action = fish->getAction())
      action->elapsed = std::max(0.0f, action->elapsed - seconds);
  }
}

SeaFish* Sea::GetFish(int64_t gid) const {
  const auto found = byGid_.find(gid);
  return found == byGid_.end() ? nullptr : found->second;
}

// Keeps the order of arrival and leaves out no one by status, so the searches built on it also
// find dying fish.
std::vector<SeaFish*> Sea::Where(const std::function<bool(const SeaFish&)>& wanted) const {
  std::vector<SeaFish*> found;
  for (const auto& fish : fishes_) {
    if (wanted(*fish)) found.push_back(fish.get());
  }
  return found;
}

// Takes the id of a table row, which many fish may share, unlike a gid; the earliest arrival wins.
SeaFish* Sea::GetFishById(int id) const {
  return FirstOf(Where([id](const SeaFish& fish) { return fish.data().iid() == id; }));
}

SeaFish* Sea::GetBoss() const {
  return FirstOf(Where([](const SeaFish& fish) { return fish.kind() == FishKind::kBoss; }));
}

std::vector<SeaFish*> Sea::GetBigFish() const {
  return Where([](const SeaFish& fish) { return fish.kind() == FishKind::kBig; });
}

std::vector<SeaFish*> Sea::GetSpecialFish() const {
  return Where([](const SeaFish& fish) { return fish.kind() == FishKind::kSpecial; });
}

std::vector<SeaFish*> Sea::GetBuffFish() const { return Where(&SeaFish::HasBuff); }

}  // namespace hall
