/*
 * Leads a player who is short of chips to a purchase, judging by the pay information that Init
 * took from HallData. Init must run again when HallData gets new objects, because the pointers
 * kept here still hold the old ones. Its last step asks the hub for the world chat's history.
 */
#include "lobby/mainpage/hall_pop_up_guid.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/base/time_util.h"
#include "engine/animation/tween.h"
#include "lobby/data/hall_data.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "ui/windows/ui_manager.h"

namespace hall {

HallPopUpGuid& HallPopUpGuid::Ins() { return The<HallPopUpGuid>(); }

void HallPopUpGuid::Init() {
  playerData = HallData::Ins().UserBaseData;
  if (!playerData) return;
  payData = HallData::Ins().UserPayInfo;
  if (!payData) return;

  PublicProxy& hub = PublicProxy::Ins();
  // The exchange lowers the flag as it reads it, so a second Init stops here until something
  // raises it again. The early returns above leave it raised, so an Init that came before the data
  // can be repeated.
  if (!std::exchange(hub.isFirstJoinHall, false)) return;
  hub.GetHistroyWorldChatReq();
  isOver = true;
}

void HallPopUpGuid::MoneyNotEnough() {
  const pb::UserPayInfoRes& pay = payData ? *payData : pb::UserPayInfoRes::default_instance();
  // Both fields must be at least 1: a pay of 1 with chips of 0 falls through to the gold pig
  // check.
  if (pay.irecommendpay() >= 1 && pay.irecommendchips() >= 1) {
    UIManager::Ins().Show("RemmRecharge");
  } else if (pay.ishavegoldpig() <= 0) {
    ShowShop();
  }
}

void HallPopUpGuid::delayDo(float time, Action func) {
  if (func) Tween::After(*this, time, std::move(func));
}

std::string HallPopUpGuid::getCurrentTime() const { return LocalTime::Now().Format("MM/dd/yyyy"); }

void HallPopUpGuid::Describe(Type<HallPopUpGuid>& type) {
  type.Single().Static("Ins", [] { return &Ins(); });
  type.FIELD(HallPopUpGuid, playerData).FIELD(HallPopUpGuid, payData).FIELD(HallPopUpGuid, isOver);
  type.METHOD(HallPopUpGuid, Init).METHOD(HallPopUpGuid, MoneyNotEnough);
  type.METHOD(HallPopUpGuid, delayDo).METHOD(HallPopUpGuid, getCurrentTime);
}

void ShowShop() { UIManager::Ins().Show(globals().isrechargeweixin ? "weixinRecharge" : "Recharge"); }

}  // namespace hall
