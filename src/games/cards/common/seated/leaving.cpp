/*
 * Takes a seated table down in a fixed order: sound and the table's routines stop first, and the
 * change to the lobby's scene is asked for last.
 */
#include "games/cards/common/seated/leaving.h"

#include "core/base/app_facade.h"
#include "core/base/noti_const.h"
#include "core/flow/scene_change.h"
#include "core/services/audio_manager.h"
#include "engine/scene/component.h"

namespace hall {

void LeaveToLobby(Component& table, bool closeConnection) {
  AudioManager::Ins().stopAll();
  table.StopAllRoutines();
  if (closeConnection) facade().SendNotification(NotiConst::fightendEvent);
  SceneChange::Ins().GameToLobbyScene();
}

}  // namespace hall
