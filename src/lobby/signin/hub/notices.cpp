// Broadcasts, the rooms' marquees, the notice board and the red dots.
#include <stdexcept>

#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/red_point_util.h"
#include "lobby/mainpage/small_marquee_data_mgr.h"
#include "lobby/signin/hub/requests.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/board.pb.h"
#include "protocol/lobby/marquee.pb.h"
#include "protocol/lobby/notice.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "ui/labels/rich_text_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace hub;

// Stores what the gate sends for broadcasts, marquees, the notice board and the red dots, and then
// tells the screens. A broadcast joins the queue in HallData before the Marquee window is shown,
// and the board's pages are split into two lists before Lua hears of them.
constexpr int kActivity = 1;

void QueueBroadcast(const std::string& text) {
  try {
    // The text is parsed before push_back runs, so one that makes the parser throw is logged and
    // dropped, with the queue unchanged.
    HallData::Ins().marqueeMsgList.push_back(RichTextUtil::analysisMarqueeName(text));
  } catch (const std::invalid_argument& error) {
    Log::Error("a broadcast names a player wrongly: {}", error.what());
  }
}

}  // namespace

void PublicProxy::MarqueeRes(const pb::CSBroadcastRes* push) {
  if (push && !push->szmsg().empty()) QueueBroadcast(push->szmsg());
  // The window is asked for even when nothing was queued just now. In the loading scene it is not,
  // and the text waits in the queue.
  if (globals().CurrentScene != NotiConst::Loading_Scene) UIManager::Ins().Show("Marquee");
}

void PublicProxy::TopSmallMarqueeRes(const pb::TopSmallMarqueeRes& push) {
  SmallMarqueeDataMgr::getInstance().SetTopMarqueeData(push);
}

void PublicProxy::BottomSmallMarqueeRes(const pb::BottomSmallMarqueeRes& push) {
  SmallMarqueeDataMgr::getInstance().SetBottomMarqueeData(push);
}

void PublicProxy::GetActivetyAndNoticeC2S(const pb::ActivityAndNoticeConfigC2S& request) {
  Send(MsgID::MSGID_ACTIVITY_NOTICE_CONFIG_C2S, request);
}

void PublicProxy::RecieveActivityAndNotice(const pb::ActivityAndNoticeConfigS2C& reply) {
  // Each reply replaces the whole board; without the clearing, a second one would list its pages
  // after the old ones.
  activityList.clear();
  noticeList.clear();
  // Type 1 goes to the activities and any other type to the notices. The server's order is kept
  // within each list.
  for (const pb::ActivityAndNoticeConfig& page : reply.activityandnoticeconfig()) {
    (page.type() == kActivity ? activityList : noticeList).push_back(page);
  }
  LuaMgr::SendNotification("getNoticeRes");
}

void PublicProxy::ActivityAndNoticeMsg(const pb::ActivityAndNoticeReadC2S& request) {
  Send(MsgID::MSGID_ACTIVITY_NOTICE_READ, request);
}

void PublicProxy::RedPointRes(const pb::MainPageRedPoint& push) {
  // The state is stored first, so that whoever reacts to the announcement finds the new dots.
  RedPointUtil::SetRedPoint(push);
  RedPointUtil::Announce();
}

}  // namespace hall
