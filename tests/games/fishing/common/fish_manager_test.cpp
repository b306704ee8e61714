#include "games/fishing/common/view/fish_manager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/record_table.h"
#include "resources/tables/table_file.h"
#include "tests/support/text_format.h"
#include "tests/support/ui_stage.h"

namespace hall {
namespace {

// Notes which fish each view follows in a frame, by the fish that the frame hands it: the one it shows.
class Follower : public FishView {
 public:
  static inline std::map<const Follower*, std::vector<int64_t>>* seen = nullptr;

 protected:
  void OnEntered() override {}
  void Follow(float) override {
    EXPECT_EQ(&followed(), fish());
    (*seen)[this].push_back(followed().gid());
  }
  void OnHit() override {}
  void OnDead(int) override {}
  void setAnimSpeed(float) override {}
  void OnRetired() override {}
};

class Followers : public FishManager {
 protected:
  FishView& AddView(Object& holder) override { return holder.AddComponent<Follower>(); }
};

class FishManagerTest : public UiStage {
 protected:
  FishManagerTest() {
    Follower::seen = &followed;
    RowList rows;
    std::shared_ptr<pb::Message> parsed = NewRow(*FindTable("ZodoZaVedFishTable"));
    ParseText("keyId: 0 iKind: 1", *parsed);
    rows.push_back(parsed);
    fishes.LoadBin(WriteTableFile(*FindTable("ZodoZaVedFishTable"), rows));
    setup.fishes = &fishes;
    manager.Init(setup);
  }
  ~FishManagerTest() override { Follower::seen = nullptr; }

  void Spawn(int64_t gid) {
    auto record = ParseText<pb::CatchFish_SpawnFish>(
        "movePoints { x: 500 y: 300 } movePoints { x: 1500 y: 300 } moveSpeed: 100 playSpeed: 1");
    record.set_ifishgid(gid);
    manager.SpawnFish(record);
  }
  // A caught fish with no death to show leaves at the next update.
  void Catch(int64_t gid) { manager.sea().CatchedFish(gid, 0); }

  // The fish whose views followed them in one update, each view once, by the fish it shows.
  std::vector<int64_t> Update() {
    followed.clear();
    manager.DoUpdate(kFrame);
    std::vector<int64_t> gids;
    for (const auto& [view, fish] : followed) {
      EXPECT_EQ(fish.size(), 1u) << "a view follows once a frame";
      gids.insert(gids.end(), fish.begin(), fish.end());
    }
    std::ranges::sort(gids);
    return gids;
  }

  std::map<const Follower*, std::vector<int64_t>> followed;
  AGame_RecordTable<rows::FishRow> fishes{*FindTable("ZodoZaVedFishTable")};
  FishingSetup setup;
  Followers& manager = Node(root, "Fishes").AddComponent<Followers>();
};

// Fish leave from the middle, the ends and all at once, while others come and take their views again: each
// fish in the sea is followed once a frame, by its own view, and none that has left.
TEST_F(FishManagerTest, EveryFishInTheSeaIsFollowedOnceAFrame) {
  for (int64_t gid = 1; gid <= 6; ++gid) Spawn(gid);
  EXPECT_EQ(Update(), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
  Catch(3);
  Catch(6);
  Catch(1);
  Update();  // in which they leave
  EXPECT_EQ(Update(), (std::vector<int64_t>{2, 4, 5}));
  Spawn(7);
  Spawn(8);
  Catch(5);
  Update();
  EXPECT_EQ(Update(), (std::vector<int64_t>{2, 4, 7, 8}));
  for (const int64_t gid : {2, 4, 7, 8})
    EXPECT_EQ(manager.ViewOf(*manager.sea().GetFish(gid))->fish()->gid(), gid);
  manager.sea().ClearFishes();
  EXPECT_TRUE(Update().empty());
  Spawn(9);
  EXPECT_EQ(Update(), (std::vector<int64_t>{9}));
}

// A view whose object is destroyed is let go of, and its fish goes on unseen.
TEST_F(FishManagerTest, AViewThatIsGoneIsLetGoOf) {
  for (int64_t gid = 1; gid <= 3; ++gid) Spawn(gid);
  manager.ViewOf(*manager.sea().GetFish(1))->object().Destroy();
  Frame();
  EXPECT_EQ(Update(), (std::vector<int64_t>{2, 3}));
  Catch(1);
  Catch(3);
  Update();
  EXPECT_EQ(Update(), (std::vector<int64_t>{2}));
}

}  // namespace
}  // namespace hall
