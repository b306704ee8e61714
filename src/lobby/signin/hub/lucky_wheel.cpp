// The lucky wheel's requests, and its lists of wins. The Lua side shows them.
#include <algorithm>
#include <functional>
#include <map>

#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "lobby/profile/wheel/rotate_plate_test.h"
#include "lobby/signin/hub/requests.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/lucky_wheel.pb.h"

namespace hall {
namespace {

using namespace hub;

// Sends the wheel's requests, or hands them to the offline simulator, and keeps three lists of
// wins. The answer to GetFreeMsg fills all three afresh and replaces the wheels' configurations,
// while later pushes add single wins to two of them. The lists are stored before the Lua side is
// notified, so its screens can read them at once.
constexpr size_t kMostRecords = 20;

// Records of the same moment keep their order.
template <class Order, class Records, class Record = Records::value_type>
std::vector<Record> SortedByTime(const Records& records) {
  // The map holds pointers into the given records, so they must stay in place until the copies are
  // made. A plain map would keep just one record of each moment.
  std::multimap<int64_t, const Record*, Order> byTime;
  for (const Record& record : records) byTime.emplace(record.itime(), &record);
  std::vector<Record> sorted;
  for (const auto& [time, record] : byTime) sorted.push_back(*record);
  return sorted;
}

template <class Records>
auto Newest(const Records& given) {
  auto records = SortedByTime<std::greater<>>(given);
  // Newest come first, so the cut drops the oldest: 25 records leave the latest 20. The minimum
  // keeps 7 records at 7, where resize alone would pad them with blank ones.
  records.resize(std::min(records.size(), kMostRecords));
  return records;
}

template <class Record>
void Append(std::vector<Record>& records, const Record& record) {
  // A list from Newest runs newest first; this turns it round, so that the front is the oldest and
  // can be erased. With 20 held, one goes and the new one makes 20 again. The record given must
  // not be an element of this list, which is replaced here before the record is copied.
  records = SortedByTime<std::less<>>(records);
  if (records.size() >= kMostRecords) records.erase(records.begin());
  records.push_back(record);
}

}  // namespace

// While the switch is on, the offline simulator answers in the gate's place.
void PublicProxy::GetFreeMsg() {
  RotatePlateTest* const simulator = globals().Offline("RotatePlate") ? RotatePlateTest::Instance() : nullptr;
  if (simulator) return simulator->GetFreeRes();
  Send(MsgID::MSGID_TURNTABLE_GETFREECOUNT, pb::TurnTableGetFreeCTS());
}

void PublicProxy::SendRotateStartMsg(const pb::TurnTableCTS& request) {
  RotatePlateTest* const simulator = globals().Offline("RotatePlate") ? RotatePlateTest::Instance() : nullptr;
  if (simulator) return simulator->SendRotateStartRes(request);
  Send(MsgID::MSGID_TURNTABLE_REQ, request);
}

void PublicProxy::RotatePlateMsgRes(const pb::TurnTableSTC& reply) {
  LuaMgr::SendNotification("RotatePlate_Start_Rotate", reply);
}

void PublicProxy::GetFreeMsgRes(const pb::TurnTableGetFreeSTC& reply) {
  noticRewardData = Newest(reply.ialluserrecordarray().ialluserrecord());
  bigRewardData = Newest(reply.iuserbigwinrecordarray().iuserrecord());
  ownRewardData = Newest(reply.iuserrecordarray().iuserrecord());
  // A wheel type that the new reply leaves out must not linger from an earlier one.
  turntableConfigs.clear();
  for (const pb::TurnTableConifgMap& wheel : reply.iturnconfigmap())
    turntableConfigs[wheel.turntype()] = wheel;
  LuaMgr::SendNotification("RotatePlate_Free_Rotate", reply);
}

void PublicProxy::GetRewardRecordHandler(const pb::PushRecordSTC& push) {
  if (push.has_ialluserrecord()) Append(noticRewardData, push.ialluserrecord());
  // An absent record reads as its default, with time 0, and adds nothing.
  if (push.iuserrecord().itime() > 0) Append(bigRewardData, push.iuserrecord());
  LuaMgr::SendNotification("Update_RotatePlate_Show");
}

}  // namespace hall
