// The lucky wheel's requests, and its lists of wins. The Lua side shows them.
#include <algorithm>
#include <functional>

#include "core/base/lua/lua_mgr.h"
#include "lobby/signin/hub/requests.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/lucky_wheel.pb.h"

namespace hall {
namespace {

using namespace hub;

constexpr size_t kMostRecords = 20;

template <class Record>
std::vector<Record> Newest(const google::protobuf::RepeatedPtrField<Record>& given) {
  std::vector<Record> records(given.begin(), given.end());
  std::ranges::stable_sort(records, std::greater(), &Record::itime);
  records.resize(std::min(records.size(), kMostRecords));
  return records;
}

template <class Record>
void Append(std::vector<Record>& records, const Record& record) {
  std::ranges::stable_sort(records, std::less(), &Record::itime);
  if (records.size() >= kMostRecords) records.erase(records.begin());
  records.push_back(record);
}

}  // namespace

void PublicProxy::GetFreeMsg() { Send(MsgID::MSGID_TURNTABLE_GETFREECOUNT, pb::TurnTableGetFreeCTS()); }

void PublicProxy::SendRotateStartMsg(const pb::TurnTableCTS& request) { Send(MsgID::MSGID_TURNTABLE_REQ, request); }

void PublicProxy::RotatePlateMsgRes(const pb::TurnTableSTC& reply) { LuaMgr::SendNotification("RotatePlate_Start_Rotate", reply); }

void PublicProxy::GetFreeMsgRes(const pb::TurnTableGetFreeSTC& reply) {
  noticRewardData = Newest(reply.ialluserrecordarray().ialluserrecord());
  bigRewardData = Newest(reply.iuserbigwinrecordarray().iuserrecord());
  ownRewardData = Newest(reply.iuserrecordarray().iuserrecord());
  turntableConfigs.clear();
  for (const pb::TurnTableConifgMap& wheel : reply.iturnconfigmap()) turntableConfigs[wheel.turntype()] = wheel;
  LuaMgr::SendNotification("RotatePlate_Free_Rotate", reply);
}

void PublicProxy::GetRewardRecordHandler(const pb::PushRecordSTC& push) {
  if (push.has_ialluserrecord()) Append(noticRewardData, push.ialluserrecord());
  if (push.iuserrecord().itime() > 0) Append(bigRewardData, push.iuserrecord());
  LuaMgr::SendNotification("Update_RotatePlate_Show");
}

}  // namespace hall
