// The lobby's small rewards: free chips, VIP gifts, the login streak, achievements and promotions.
#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "lobby/data/achievement_data_mgr.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/data/window_params.h"
#include "lobby/profile/ranks/free_chips.h"
#include "lobby/signin/hub/requests.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/agent.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "protocol/lobby/reward.pb.h"
#include "protocol/lobby/task.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/ui_manager.h"

namespace hall {

using namespace hub;

// Asks for the lobby's small rewards, shows what was granted and keeps the announced amounts. A
// claim of chips follows one pattern: check the result, show the reward, then ask for the short
// figures, because no handler here adds to the balance itself. A successful claim of free chips
// also asks for the free chips' information again. The VIP amounts and the login streak wait in
// HallData, and the VIP ones return to 0 once claimed.
void PublicProxy::RequestFreeInfo() {
  Send(MsgID::MSGID_FREECHIPS_INFO_REQ, FromPlayer<pb::FreeChipsInfoReq>());
}

void PublicProxy::RecieveFreeChipsInfo(const pb::FreeChipsInfoRes& reply) {
  // Stored before publishing, so that listeners find the new waiting time and amount.
  FreeChipUtil::SetFreeInfo(reply.ilefttime(), reply.ichipscount());
  Publish(HubNoti::MAIN_RECIEVE_FREECHIPINFO, reply);
}

void PublicProxy::GetFreeChipsReq() {
  Send(MsgID::MSGID_GET_FREECHIPS_REQ, FromPlayer<pb::GetFreeChipsReq>());
}

void PublicProxy::RecieveFreeChipsGet(const pb::GetFreeChipsRes& reply) {
  // Closed before the result is checked, so the window goes after a refusal too.
  UIManager::Ins().Hide("CanGetFreeChips", true);
  if (!CheckResult(reply.iresultid())) return;
  facade().SendNotification(HubNoti::MAIN_RECIEVE_FREECHIPGET, reply);
  ShowChipReward(reply.ichipscount());
  sendShortDataReq();
  RequestFreeInfo();
}

void PublicProxy::GiveChipsReq() {
  pb::GetVipGiveChips request;
  request.set_iplayerid(AccountUtil::UserID());
  Send(MsgID::MSGID_GETVIPCHIPS_REQ, request);
}

// The amount shown is the one that the pay information announced.
void PublicProxy::VipGiveChipsRes(const pb::ResVipGiveChips& reply) {
  if (CheckResult(reply.iresultid())) {
    // Read before the reset below, or the window would show 0 chips.
    ShowChipReward(HallData::PayInfo().ivipgivechip());
    sendShortDataReq();
    if (const auto& info = HallData::Ins().UserPayInfo) info->set_ivipgivechip(0);
  }
  // Stands outside the condition, so a refusal closes the window as well.
  UIManager::Ins().Hide("VipGiveChips", true);
}

void PublicProxy::VIPextraChipsRes(const pb::VipExtraRewardsRes& push) {
  // A push of 0 is ignored, so an amount already announced stays until GetVipExtraChipsRes clears
  // it.
  if (push.ichipscount() > 0) HallData::Ins().VipExtraChips = push.ichipscount();
}

void PublicProxy::VipExtraChipsReq() {
  Send(MsgID::MSGID_GETVIP_EXTRAREWARDS_REQ, FromPlayer<pb::GetVipExtraRewardsReq>());
}

void PublicProxy::GetVipExtraChipsRes(const pb::GetVipExtraRewardsRes& reply) {
  // A refusal leaves both the window and the announced amount, so the player can try again.
  if (!CheckResult(reply.iresultid())) return;
  ShowChipReward(reply.ichipscount());
  UIManager::Ins().Hide("VipExtraChips", true);
  sendShortDataReq();
  HallData::Ins().VipExtraChips = 0;
}

void PublicProxy::ContinusLoginRes(const pb::ContinuesLoginRes& push) {
  // Both figures must be positive: day 3 with 0 chips is dropped whole, and the earlier day and
  // chips stay.
  if (push.idayindex() <= 0 || push.ichips() <= 0) return;
  HallData::Ins().ContinusLoginDay = push.idayindex();
  HallData::Ins().ContinusLoginChips = push.ichips();
}

void PublicProxy::AchievementDoneRes(const pb::AchievementDoneRes& push) {
  // During a game the achievement is only recorded, so that no window opens over the game.
  if (globals().IsGameMode()) {
    AchievementDataMgr::getInstance().AddPopWindowRecord(push.iachievementid());
  } else {
    UIManager::Ins().Show(NotiConst::M_AchievementGet, push.iachievementid());
  }
  const auto& record = HallData::Ins().UserBaseData;
  // The stored record follows only when the push carries a 1 here, and only once the base data has
  // been loaded.
  if (push.iisautochange() == 1 && record) record->set_iuserachievementid(push.iachievementid());
}

void PublicProxy::SendTaskCompleteReq(int taskid) {
  auto request = FromPlayer<pb::TaskCompleteReq>();
  request.set_itaskid(taskid);
  Send(MsgID::MSGID_COMPLETETASK_REQ, request);
}

void PublicProxy::GetPopularizeReq() { Send(MsgID::MSGID_POPULARIZE_REQ, pb::PopularizeC2S()); }

void PublicProxy::GetRewardDrawReq() { Send(MsgID::MSGID_REWARD_DRAW_REQ, pb::RewardDrawC2S()); }

void PublicProxy::PopularizeRewardDrawHandler(const pb::RewardDrawS2C& reply) {
  // Only a granted draw reaches Lua; a refusal ends here without a message.
  if (reply.iret() == kResultSuccess) LuaMgr::SendNotification("POPULARIZE_GET_REWARD", reply);
}

// The answer comes back under this same id and is relayed to Lua as GET_INVITE_BOUNS.
void PublicProxy::SendInviteBonusReq() { Send(MsgID::MSGID_INVITE_BOUNS, pb::InviteBounsC2S()); }

}  // namespace hall
