#include "engine/scene/pools.h"

#include <gmock/gmock.h>
#include <time.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/world.h"

namespace hall {
namespace {

void Step(int frames = 1) {
  while (frames-- > 0) The<World>().Step(0.02f);
}

Object& Prototype(const char* name) {
  Object& prototype = Object::Create(name);
  prototype.SetActive(false);
  return prototype;
}

// Of each prototype, the oldest that rests goes out first, whatever came back when; one that went while it
// rested is passed over; only what is out comes back, each once, and a kind keeps no more resting than its
// limit.
TEST(Pools, HandOutTheOldestRestingOfItsKindAndTakeBackOnlyWhatIsOut) {
  Object& shell = Prototype("Shell");
  Object& pearl = Prototype("Pearl");
  SpawnPool& pool = SpawnPool::Named("sea");
  pool.Stock(shell, 4);
  pool.Stock(shell, 9);  // known already: nothing more is made
  EXPECT_EQ(pool.object().ChildCount(), 4);
  const std::vector<Object*> stocked = pool.object().Children();

  Object& holder = Object::Create("Holder");
  std::vector<Object*> out;
  for (int i = 0; i < 3; ++i) out.push_back(&pool.Spawn(shell, &holder));
  EXPECT_THAT(out, testing::ElementsAre(stocked[0], stocked[1], stocked[2]));
  EXPECT_TRUE(out[0]->activeSelf());
  EXPECT_EQ(out[2]->parent(), &holder);
  EXPECT_TRUE(pool.IsSpawned(*out[1]));
  EXPECT_FALSE(pool.IsSpawned(*stocked[3]));
  EXPECT_FALSE(pool.Despawn(*stocked[3]));
  EXPECT_FALSE(pool.Despawn(holder));

  EXPECT_TRUE(pool.Despawn(*out[2]));
  EXPECT_TRUE(pool.Despawn(*out[0]));
  EXPECT_FALSE(pool.Despawn(*out[0]));
  EXPECT_FALSE(out[0]->activeSelf());
  EXPECT_EQ(out[0]->parent(), &pool.object());
  // The shells resting now are the first, third and fourth; the first of them has gone meanwhile.
  out[0]->Destroy();
  Step();
  EXPECT_EQ(&pool.Spawn(shell), stocked[2]);
  EXPECT_EQ(&pool.Spawn(shell), stocked[3]);
  Object& made = pool.Spawn(shell);
  EXPECT_THAT(stocked, testing::Not(testing::Contains(&made)));
  EXPECT_EQ(made.name(), "Shell");

  // Another kind never takes a shell.
  Object& first = pool.Spawn(pearl);
  EXPECT_EQ(first.name(), "Pearl");
  EXPECT_TRUE(pool.Despawn(made));
  EXPECT_NE(&pool.Spawn(pearl), &made);
  EXPECT_TRUE(pool.Despawn(first));
  EXPECT_EQ(&pool.Spawn(pearl), &first);

  // No more than two rest: the third to come back is destroyed, unless one of those resting went meanwhile.
  Object& bead = Prototype("Bead");
  pool.Stock(bead, 0, 2);
  std::vector<Ref<Object>> beads;
  for (int i = 0; i < 3; ++i) beads.emplace_back(&pool.Spawn(bead));
  EXPECT_TRUE(pool.Despawn(*beads[0]) && pool.Despawn(*beads[1]));
  beads[1]->Destroy();
  Step();
  EXPECT_TRUE(pool.Despawn(*beads[2]));
  Step();
  EXPECT_TRUE(beads[2]);
  EXPECT_EQ(&pool.Spawn(bead), beads[0].get());
  EXPECT_EQ(&pool.Spawn(bead), beads[2].get());
  beads.emplace_back(&pool.Spawn(bead));
  for (const size_t i : {0, 2, 3}) EXPECT_TRUE(pool.Despawn(*beads[i]));
  Step();
  EXPECT_TRUE(beads[0] && beads[2]);
  EXPECT_FALSE(beads[3]);
}

// A later return is called off when the object came back sooner, even if it went out again since; and
// everything out comes back at once.
TEST(Pools, ReturnLaterOnlyWhatIsStillOutOnTheSameOuting) {
  Object& shell = Prototype("Shell");
  SpawnPool& pool = SpawnPool::Named("sea");
  Object& one = pool.Spawn(shell);
  Object& two = pool.Spawn(shell);
  pool.DespawnLater(one, 0.1f);
  pool.DespawnLater(two, 0.1f);
  pool.Despawn(one);
  EXPECT_EQ(&pool.Spawn(shell), &one);
  Step(10);
  EXPECT_TRUE(pool.IsSpawned(one));
  EXPECT_FALSE(pool.IsSpawned(two));
  pool.Spawn(shell);
  pool.DespawnAll();
  EXPECT_FALSE(pool.IsSpawned(one) || pool.IsSpawned(two));
  EXPECT_EQ(pool.object().ChildCount(), 2);
}

// The least time of a few tries at `cycles` of taking one out and putting it back, by the thread's clock.
double LeastSeconds(SpawnPool& pool, const Object& prototype, Object& holder, int cycles) {
  double least = std::numeric_limits<double>::max();
  for (int attempt = 0; attempt < 5; ++attempt) {
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (int i = 0; i < cycles; ++i) pool.Despawn(pool.Spawn(prototype, &holder));
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    least = std::min(least, static_cast<double>(end.tv_sec - start.tv_sec) +
                                static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9);
  }
  return least;
}

// A busy table has thousands out of one pool at once: taking one out and putting it back costs what it costs
// with a few out.
TEST(Pools, TakeOutAndPutBackInTheSameTimeWithThousandsOut) {
  const auto costWith = [](int out) {
    Object& shell = Prototype("Shell");
    SpawnPool& pool = SpawnPool::Named("sea");
    // Spread over many holders, so that no list of children grows long.
    for (int i = 0; i < out;) {
      Object& holder = Object::Create("Holder");
      for (int j = 0; j < 64 && i < out; ++j, ++i) pool.Spawn(shell, &holder);
    }
    pool.Stock(shell, 1);
    pool.Despawn(pool.Spawn(shell));
    Object& holder = Object::Create("Holder");
    const double seconds = LeastSeconds(pool, shell, holder, 400);
    pool.object().Destroy();
    Step();
    return seconds;
  };
  const double few = costWith(64);
  const double many = costWith(16384);
  EXPECT_LT(many, 5 * few) << few << " s with 64 out, " << many << " s with 16,384";
}

}  // namespace
}  // namespace hall
