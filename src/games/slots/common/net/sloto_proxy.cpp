#include "games/slots/common/net/sloto_proxy.h"

#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/language.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "games/slots/common/slot_util.h"
#include "lobby/data/account_util.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "protocol/result_code.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace SlotNoti;

Ref<SlotoProxy>& Last() { return The<Ref<SlotoProxy>>(); }

}  // namespace

SlotoProxy* SlotoProxy::instances() { return Last().get(); }

// The handlers hear the game connection from the moment the proxy is made.
SlotoProxy::SlotoProxy() : NetProxy(NAME) {
  Last() = this;
  Handle(game(), MsgID::MSGID_ENTER_SLOTO_RES, &SlotoProxy::enterSlotoRes);
  Handle(game(), MsgID::MSGID_SLOTO_SPIN_RES, &SlotoProxy::slotoSpinRes);
  Handle(game(), MsgID::SLOTO_UPDATEROOMMEMBER_RES, &SlotoProxy::slotoUpdateRoomPlayers);
  Handle(game(), MsgID::MSGID_SLOTO_GUESS, &SlotoProxy::slotoGuessRes);
  Handle(game(), MsgID::MSGID_SLOTO_ELM_Fill, &SlotoProxy::ElmFillRes);
  Handle(game(), MsgID::MSGID_SLOTO_FREE_TYPE, &SlotoProxy::GetFree);
  Handle(game(), MsgID::MSGID_SLOTO_FS_SPECIAL_SPIN_RES, &SlotoProxy::FsSpecialSpinAllResult);
  Handle(game(), MsgID::MSGID_SLOTO_FS_COMPARE_RES, &SlotoProxy::FsCompareResult);
}

void SlotoProxy::OnRegister() { Log::Error("注册SlotoProxy。。。。"); }

// The token goes on the wire only: this request is never written to a log.
void SlotoProxy::enterSpinReq() {
  pb::EnterSlotoReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_sztoken(AccountUtil::ServerToken());
  request.set_islotstypeid(globals().current_roomID);
  entry_.SentInstead();
  game().SendMsg(MsgID::MSGID_ENTER_SLOTO_REQ, request);
}

void SlotoProxy::sendSpinReq(const pb::SlotoSpinReq& request) {
  askedSpin_ = request.ispinid();
  game().SendMsg(MsgID::MSGID_SLOTO_SPIN_REQ, request);
}
void SlotoProxy::sendGuessReq(const pb::SQSlotoGuess& request) {
  game().SendMsg(MsgID::MSGID_SLOTO_GUESS, request);
}
void SlotoProxy::ElmFillReq() {
  fill_.SentInstead();
  game().SendMsg(MsgID::MSGID_SLOTO_ELM_Fill, pb::SQSlotoELMFill());
}

// Entering sends again what waited for an answer when the connection went, so an entry that nobody asked for
// (a repeat) would ask it twice.
bool SlotoProxy::enterSlotoRes(std::shared_ptr<const pb::EnterSlotoRes> reply) {
  if (!reply || !entry_.Answered()) return false;
  // A refusal shows its text, and reaches the window too, which leads the player back.
  CheckResult(reply->iresultid());
  facade().SendNotification(SlotNoti::enterSlotoRes, Value(reply));
  return true;
}

bool SlotoProxy::slotoSpinRes(std::shared_ptr<const pb::SlotoSpinRes> reply) {
  if (!reply) return false;
  const bool own = reply->iplayerid() == 0 || reply->iplayerid() == AccountUtil::UserID();
  if (reply->iresultid() != kResultSuccess && !PossibleRefusal(*reply, askedSpin_)) {
    // No refusal, and so no words for the player: the window asks for its spin again.
    Log::Warn("a spin refusal with code {} that names what cannot be is refused", reply->iresultid());
    if (own) facade().SendNotification(SlotNoti::slotoSpinRes, Value(reply));
    return false;
  }
  if (reply->iresultid() != kResultSuccess) {
    // A code that the client has words for says them, in the player's language; any other shows as the code.
    const int code = reply->iresultid();
    UIManager::Ins().ShowAlert(language().texts.contains(code) ? language().Text(code)
                                                               : "Error：" + std::to_string(code));
    // The own refusal reaches the window too, which puts the machine back to idle.
    if (own) facade().SendNotification(SlotNoti::slotoSpinRes, Value(reply));
    return false;
  }
  // The balance is the window's to take, once it has judged the result: one that it refuses, or did not ask
  // for, changes nothing.
  facade().SendNotification(SlotNoti::slotoSpinRes, Value(reply));
  return true;
}

bool SlotoProxy::slotoUpdateRoomPlayers(std::shared_ptr<const pb::UpdateSlotsRoomMenberRes> reply) {
  if (!reply) return false;
  facade().SendNotification(SlotNoti::SLOTO_UPDATEROOMPLAYER, Value(reply));
  return true;
}

bool SlotoProxy::slotoGuessRes(std::shared_ptr<const pb::SASlotoGuess> reply) {
  if (!reply) return false;
  facade().SendNotification(SlotNoti::guessResult, Value(reply));
  return true;
}

// A refill drops into the holes that the last burst left: one that nobody asked for (a repeat) would drop
// into a board already filled.
bool SlotoProxy::ElmFillRes(std::shared_ptr<const pb::SASlotoELMFill> reply) {
  if (!reply || !fill_.Answered()) return false;
  facade().SendNotification(SlotNoti::elmFillData, Value(reply));
  return true;
}

bool SlotoProxy::GetFree(std::shared_ptr<const pb::SlotFreeTypeRes> reply) {
  if (!reply) return false;
  // An answer that grants nothing goes on too: the choice it answers is given back to the player.
  Log::Info("服务器返回的免费次数:{}", reply->ifreecount());
  facade().SendNotification(SlotNoti::WSZB_GetFree, Value(reply));
  return true;
}

bool SlotoProxy::FsSpecialSpinAllResult(std::shared_ptr<const pb::FsSpecialSpinAllResultS2C> reply) {
  SlotUtil::Ins().FsSpeciallAllResutl = reply;
  if (!reply) return false;
  facade().SendNotification(SlotNoti::FSZ_SpeciallAllResult);
  return true;
}

bool SlotoProxy::FsCompareResult(std::shared_ptr<const pb::FsCompareRes> reply) {
  if (!reply) return false;
  facade().SendNotification(SlotNoti::FSZ_CompareResult);
  return true;
}

void SlotoCommand::Register() {
  facade().RegisterCommand<SlotoCommand>(enterSlotoReq);
  facade().RegisterCommand<SlotoCommand>(slotoSpinReq);
}

void SlotoCommand::Execute(const Notification& notification) {
  auto* proxy = dynamic_cast<SlotoProxy*>(facade().RetrieveProxy(SlotoProxy::NAME));
  if (notification.name.empty() || !proxy) return;
  if (notification.name == enterSlotoReq) return proxy->enterSpinReq();
  if (notification.name != slotoSpinReq) return;
  if (const auto* request = notification.body.Get<pb::SlotoSpinReq>()) proxy->sendSpinReq(*request);
}

}  // namespace hall
