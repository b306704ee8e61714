/*
 * Keeps a short trail of scene names in one shared object and answers questions about it. The
 * answers depend on how many names have been added since the last dispose.
 */
#include "lobby/mainpage/enter_scene_locus.h"

#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "lobby/mainpage/hall_pop_up_guid.h"

namespace hall {
namespace {

constexpr size_t kTrailLength = 3;

std::vector<std::string>& Trail() { return The<EnterSceneLocus>().sceneList; }

}  // namespace

void EnterSceneLocus::Add(const std::string& scenename) {
  // The oldest name goes before the new one is added, so the trail never grows past three through
  // this call.
  if (Trail().size() >= kTrailLength) Trail().erase(Trail().begin());
  Trail().push_back(scenename);
}

// True for zero, one or two recorded scenes; from the third on it stays false until dispose
// empties the trail.
bool EnterSceneLocus::isLogin() { return Trail().size() < kTrailLength; }

bool EnterSceneLocus::isInLobby() { return !Trail().empty() && Trail().back() == NotiConst::Lobby_Scene; }

bool EnterSceneLocus::isCanBeShowPigTips() { return HallPopUpGuid::Ins().isOver && isLogin(); }

void EnterSceneLocus::dispose() {
  Trail().clear();
  HallPopUpGuid::Ins().isOver = false;
}

void EnterSceneLocus::Describe(Type<EnterSceneLocus>& type) {
  using Self = EnterSceneLocus;
  type.Single().FIELD(Self, sceneList).OFFER(Self, Add).OFFER(Self, isLogin).OFFER(Self, isInLobby);
  type.OFFER(Self, isCanBeShowPigTips).OFFER(Self, dispose);
}

}  // namespace hall
