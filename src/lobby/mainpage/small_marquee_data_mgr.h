// What the games' two marquees show: on top the latest record of each type, below the last ten wins. The hub
// fills it, and the Lua side draws it. Games go by their mode id. One for the client.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace hall {

namespace pb {
class BottomSmallMarqueeRes;
class SmallMarquee;
class TopSmallMarqueeRes;
}  // namespace pb

class SmallMarqueeDataMgr : public Tracked {
 public:
  using Records = std::vector<std::shared_ptr<pb::SmallMarquee>>;

  // Where the parts of a game's top marquee lie.
  struct Offsets {
    Vec3 background{0};
    Vec3 normalLabel{0};
    Vec3 bitmapLabel{0};
  };

  static constexpr size_t maxMessageCount = 10;
  static constexpr char bgPath[] = "gamehall/";

  static SmallMarqueeDataMgr& getInstance();
  static void Describe(Type<SmallMarqueeDataMgr>& type);

  // Each posts its "START_…_SMALL_MARQUEE" with the mode id, unless the game has no such list.
  void SetTopMarqueeData(const pb::TopSmallMarqueeRes& res);
  void SetBottomMarqueeData(const pb::BottomSmallMarqueeRes& res);
  void ClearAll();

  // Null for a game without that list.
  Records* GetTopSmallMarqueeList(int modeId);
  Records* GetBottomSmallMarqueeList(int modeId);
  bool IsHasTopMarqueeRecord(int modeId);
  bool IsHasBottomMarqueeRecord(int modeId);
  // Zero for a game without a rate or offsets of its own.
  int GetTopSmallMarqueePlayRate(int modeId) const;
  int GetBottomSmallMarqueePlayRate(int modeId) const;
  Offsets GetTopMarqueeOffsets(int modeId) const;

  // `state` is true for the lit look, false for the dark one.
  std::string getTopMarqueeBgPath(int type, bool state) const;
  std::string GetTopSmallMarqueeParam(const pb::SmallMarquee& marquee, bool state) const;
  std::string GetBottomSmallMarqueeInfo(const pb::SmallMarquee& marquee) const;

  // Three records for the video poker's top marquee, to try a display with.
  void MakeFakeData();

 private:
  // By the game's prefix.
  std::map<std::string, Records, std::less<>> top_, bottom_;
};

}  // namespace hall
