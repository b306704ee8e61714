/*
 * Registers the wheel's component types in one call and offers the switch for the offline
 * simulator under the name RotatePlate.
 */
#include "lobby/profile/wheel/register.h"

#include "core/base/register.h"
#include "engine/base/type.h"
#include "lobby/profile/wheel/rotate_history_item.h"
#include "lobby/profile/wheel/rotate_plate_test.h"
#include "lobby/profile/wheel/rotate_plate_window.h"

namespace hall {

void RegisterWheel(Types& types) {
  types.Add<RotateHistoryItem, RotatePlateCountDown, RotatePlateTest, RotateWheel, RotatePlateWindow>();
  OfferOfflineSwitch(types, "RotatePlate");
}

}  // namespace hall
