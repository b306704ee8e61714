/*
 * Holds the fixed settings that set Fqzs apart within the wheel family, and finds its proxy among
 * the registered ones.
 */
#include "games/wheels/fqzs/fqzs_proxy.h"

#include "core/base/app_facade.h"

namespace hall {
const WheelSetup& FqzsSetup() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const WheelSetup setup = {
      .game = "Fqzs",
      .proxyName = FqzsProxy::NAME,
      .mediatorName = "FqzsMediator",
      .windowKey = "FqzsWindow",
      .bundle = "fqzsgameres",
      .roomType = 200006,
      .areaCount = 11,
      .firstChip = 1000,
      .draw = WheelDraw::Areas,
      .keepFirstLimits = true,
      .sharkHistory = true,
      .evenTotalPulse = true,
      .helpButtonCloses = true,
      .texts = {.betAccepted = 60113, .chooseChip = 60114},
      .sounds = {.stopBet = "fqzs_stopBet"},
      .chipFlight = {6, 7, -14, 20, -8, 8, 0, false, false},
  };
  return setup;
}

// The cast also gives null for a registered proxy of another type.
FqzsProxy* FqzsProxy::instance() { return dynamic_cast<FqzsProxy*>(facade().RetrieveProxy(NAME)); }

}  // namespace hall
