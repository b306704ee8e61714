/*
 * Builds groups of fish as lists of spawn records, which say what swims, along which points, how
 * fast and after what delay. Draw picks a fish by weight, Crossing gives it a random path, and
 * File turns both into records, which Shoal, Ring and Tide combine into larger shapes. Each record
 * gets its id from the one counter lastGid_, so ids follow the order of creation. Picks and paths
 * come from the shared chance_, so an added or moved draw shifts those after it.
 */
#include "sandbox/games/fishing/common/waves.h"

#include <algorithm>

#include "engine/base/text.h"
#include "games/fishing/common/sea/fish.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall::sandbox {
namespace {

// No real kind may have this value, or Draw would stop filtering by it.
constexpr int kAnyKind = 0;
constexpr float kRingChance = 0.07f;
constexpr int kRingSize = 10;
constexpr float kRingDegreesPerSecond = 32;
// The band that the seats leave free, and how far a path bends out of it.
constexpr float kLowest = 130, kHighest = 620, kBend = 240;
constexpr float kOutOfSight = 110;
constexpr float kTideSpeed = 105;
constexpr int kTideFileLength = 26;

// The body counts as a row of equal circles: radius 20 and 3 circles give 120.
float Length(const rows::FishRow& fish) {
  return 2 * BoundRadius(fish) * static_cast<float>(fish.iboundcount());
}

void Append(Waves::Wave& wave, const Waves::Wave& more) { wave.insert(wave.end(), more.begin(), more.end()); }

}  // namespace

// For a fish that circles, the path is empty and the speed is in degrees per second.
pb::CatchFish_SpawnFish Waves::Record(const rows::FishRow& fish, const std::vector<Vec2>& path, float speed) {
  pb::CatchFish_SpawnFish record;
  record.set_ifishid(fish.iid());
  record.set_ifishgid(++lastGid_);
  record.set_movespeed(speed);
  record.set_playspeed(1);
  record.set_pointcount(static_cast<int>(path.size()));
  for (const Vec2 point : path) {
    pb::CatchFish_FishMovePoint& added = *record.add_movepoints();
    added.set_x(point.x);
    added.set_y(point.y);
  }
  return record;
}

// One pass suffices, as each fish replaces the earlier pick with the chance weight / total so far:
// with weights 3 and 1, the second wins 1 time in 4. The list must not be empty, and its first
// fish is the answer if none matches.
const rows::FishRow& Waves::Draw(int kind) {
  const rows::FishRow* drawn = fishes_.front();
  int total = 0;
  for (const rows::FishRow* fish : fishes_) {
    if (kind != kAnyKind && fish->ikind() != kind) continue;
    // A fish without a readable weight is left out of open draws, but counts as 1 when its kind is
    // asked for.
    const int weight = std::max(ParseInt(fish->szspawnweight()).value_or(0), kind == kAnyKind ? 0 : 1);
    total += weight;
    if (chance_.Range(0, total) < weight) drawn = fish;
  }
  return *drawn;
}

std::vector<Vec2> Waves::Crossing(const rows::FishRow& fish) {
  // Half the length is added because the path guides the middle of the fish: a length of 100
  // starts it 160 outside the sea.
  const float margin = kOutOfSight + Length(fish) / 2;
  const float from = chance_.Range(kLowest, kHighest), to = chance_.Range(kLowest, kHighest);
  std::vector<Vec2> path{{-margin, from},
                         {kSeaSize.x / 3, from + chance_.Range(-kBend, kBend)},
                         {kSeaSize.x * 2 / 3, to + chance_.Range(-kBend, kBend)},
                         {kSeaSize.x + margin, to}};
  if (chance_.Chance(0.5f)) std::ranges::reverse(path);
  return path;
}

Waves::Wave Waves::Next() {
  if (chance_.Chance(kRingChance)) {
    const rows::FishRow& centre = Draw(FishKind::kBig);
    return Ring(centre, chance_.Range(250.0f, 500.0f), centre.fspeed());
  }
  const rows::FishRow& fish = Draw(kAnyKind);
  if (fish.ispawncount() > 2 && chance_.Chance(0.5f)) return Shoal(fish);
  return File(fish, Crossing(fish), std::max(1, fish.ispawncount()),
              fish.fspeed() * chance_.Range(0.85f, 1.15f));
}

// One behind the other.
Waves::Wave Waves::File(const rows::FishRow& fish, const std::vector<Vec2>& path, int count, float speed,
                        float delay) {
  Wave wave;
  for (int place = 0; place < count; ++place) {
    wave.push_back(Record(fish, path, speed));
    // Distance over speed gives the wait, so speed must not be zero: length 86 at speed 50 puts 2
    // s between neighbours.
    wave.back().set_delaytime(delay + static_cast<float>(place) * (Length(fish) + 14) / speed);
  }
  return wave;
}

// A loose wedge behind its leader.
Waves::Wave Waves::Shoal(const rows::FishRow& fish) {
  const std::vector<Vec2> course = Crossing(fish);
  Wave wave;
  for (int place = 0; place < fish.ispawncount(); ++place) {
    // Places 0 to 4 get ranks 0, 1, 1, 2, 2; odd places go to one side and even ones to the other.
    const int rank = (place + 1) / 2;
    const float aside = static_cast<float>(place % 2 == 0 ? rank : -rank) * BoundRadius(fish) * 1.7f;
    std::vector<Vec2> path = course;
    for (Vec2& point : path) point.y += aside + chance_.Range(-14.0f, 14.0f);
    Append(wave, File(fish, path, 1, fish.fspeed(),
                      static_cast<float>(rank) * 0.8f * Length(fish) / fish.fspeed()));
  }
  return wave;
}

// Always to the right, which is the way that circling fish face.
Waves::Wave Waves::Ring(const rows::FishRow& centre, float y, float speed, float delay) {
  // The margin exceeds the radius by 55, so the foremost escort also starts outside the sea.
  const float radius = Length(centre) / 2 + 75, margin = radius + kOutOfSight / 2;
  Wave wave = File(centre, {{-margin, y}, {kSeaSize.x + margin, y}}, 1, speed, delay);
  wave.front().set_tag(FishTag::kCentre);
  const rows::FishRow& escort = Draw(FishKind::kSmall);
  for (int place = 0; place < kRingSize; ++place) {
    pb::CatchFish_SpawnFish member = Record(escort, {}, kRingDegreesPerSecond);
    member.set_tag(FishTag::kCircling);
    // The escorts find their centre by its id, so the centre's record must be made first.
    member.set_array4centerfish(wave.front().ifishgid());
    member.set_array4index(place);
    member.set_array4interval(360.0f / kRingSize);
    member.set_array4radius(radius);
    wave.push_back(member);
  }
  return wave;
}

Waves::Wave Waves::BuffFish() {
  const rows::FishRow& fish = Draw(FishKind::kSmall);
  Wave wave = File(fish, Crossing(fish), 1, fish.fspeed() * 0.7f);
  // The + 1 lets buffTags_ itself be drawn.
  wave.front().set_tag(chance_.Range(FishTag::kWhirlpool, buffTags_ + 1));
  return wave;
}

Waves::Wave Waves::Boss() {
  const rows::FishRow& boss = Draw(FishKind::kBoss);
  return File(boss, Crossing(boss), 1, boss.fspeed());
}

// Two files weave through each other, and rings around the great fish follow between them.
Waves::Wave Waves::Tide() {
  Wave wave;
  for (const float side : {-1.0f, 1.0f}) {
    // The sides swap between near and far: one file goes from 215 above the centre line to 420
    // below it, the other the reverse.
    const float near = kSeaCentre.y + side * 215, far = kSeaCentre.y - side * 420;
    const std::vector<Vec2> weave{
        {kSeaSize.x + kOutOfSight, near}, {900, far}, {430, far}, {-kOutOfSight, near}};
    Append(wave, File(Draw(FishKind::kSmall), weave, kTideFileLength, kTideSpeed * 1.3f));
  }
  float delay = 0;
  for (const int kind : {FishKind::kBig, FishKind::kSpecial, FishKind::kBig}) {
    Append(wave, Ring(Draw(kind), kSeaCentre.y, kTideSpeed, delay));
    // At kTideSpeed, 4.5 s keeps the centres 472.5 apart.
    delay += 4.5f;
  }
  return wave;
}

}  // namespace hall::sandbox
