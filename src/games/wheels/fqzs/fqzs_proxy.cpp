#include "games/wheels/fqzs/fqzs_proxy.h"

#include "core/base/app_facade.h"

namespace hall {
namespace {

constexpr int kBetAccepted = 60113;
constexpr int kChooseChip = 60114;

WheelTexts FqzsTexts() {
  WheelTexts texts = kWheelTexts;
  texts.betAccepted = kBetAccepted;
  texts.chooseChip = kChooseChip;
  return texts;
}

}  // namespace

const WheelSetup& FqzsSetup() {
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
      .names = kAreaWheelNames,
      .texts = FqzsTexts(),
      .sounds = {.betting = "",
                 .normalLottery = "",
                 .specialLottery = "",
                 .resultShow = "",
                 .win = "",
                 .stopBet = "fqzs_stopBet"},
      .chipFlight = {6, 7, -14, 20, -8, 8, 0, false, false},
  };
  return setup;
}

FqzsProxy* FqzsProxy::instance() { return dynamic_cast<FqzsProxy*>(facade().RetrieveProxy(NAME)); }

}  // namespace hall
