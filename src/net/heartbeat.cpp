#include "net/heartbeat.h"

#include <numeric>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/time_util.h"
#include "core/base/util.h"
#include "engine/base/type.h"
#include "engine/base/wall_clock.h"
#include "net/connection_managers.h"
#include "net/pacer.h"
#include "net/tcp_connection.h"
#include "protocol/lobby/heartbeat.pb.h"

namespace hall {
namespace {

constexpr std::chrono::seconds kPeriod{3};
constexpr int kLongestShownPing = 9999;

struct GamePingSwitch {
  bool isCanSendPVPPing = true;
};

}  // namespace

NetWorkPing& NetWorkPing::Ins() { return The<NetWorkPing>(); }

void NetWorkPing::Describe(Type<NetWorkPing>& type) {
  type.Single()
      .Method("StartGatePing", &NetWorkPing::StartGatePing)
      .Method("StopGatePing", &NetWorkPing::StopGatePing)
      .Method("AbortGatePing", &NetWorkPing::AbortGatePing)
      .Method("PingClear", &NetWorkPing::PingClear)
      .Method("GatePingReq", &NetWorkPing::GatePingReq)
      .Method("GatePingRes", &NetWorkPing::GatePingRes)
      .Field("lastGatePing", &NetWorkPing::last_ping_)
      .Field("oldGatePings", &NetWorkPing::old_pings_)
      .Computed("averageGatePing", &NetWorkPing::averageGatePing);
}

NetWorkPing::NetWorkPing()
    : clock_(The<WallClock>()), pacer_(std::make_unique<ThreadPacer>("gatePingThead")) {}

NetWorkPing::~NetWorkPing() = default;

void NetWorkPing::SetPacer(std::unique_ptr<Pacer> pacer) { pacer_ = std::move(pacer); }

void NetWorkPing::StartGatePing() {
  Log::Info("StartGatePing...........");
  pacer_->Stop();
  PingClear();
  gate_ = &connections().gate->transport();
  ip_ = Util::GetIp();
  stamp_offset_ = TimeUtil::TotalMilliseconds() - static_cast<double>(clock_.UnixMilliseconds());
  Log::Info("gatePing start................");
  pacer_->Start(kPeriod, [this] {
    if (!timed_out_) GatePingReq();
  });
}

void NetWorkPing::StopGatePing() {
  Log::Info("StopGatePing1111111111111");
  pacer_->Stop();
  PingClear();
}

void NetWorkPing::AbortGatePing() {
  Log::Info("AbortGatePing1111111111111");
  StopGatePing();
  gate_ = nullptr;
}

void NetWorkPing::PingClear() {
  Log::Info("PingClear11111111111111");
  std::scoped_lock lock(mutex_);
  send_count_ = answer_count_ = 0;
  timed_out_ = false;
}

void NetWorkPing::GatePingReq() {
  std::scoped_lock lock(mutex_);
  const Moment now = sent_at_[++send_count_ % sent_at_.size()] = clock_.Now();
  const auto ping = std::make_shared<pb::FLCSPing>();
  ping->set_ftimestamp(static_cast<float>(static_cast<double>(clock_.UnixMilliseconds()) + stamp_offset_));
  ping->set_dwpingcount(send_count_);
  ping->set_ip(ip_);
  if (gate_ && gate_->IsConnected()) {
    Log::Info("发送消息   协议号：{}", ToInt(MsgID::MSGID_PING));
    gate_->SendPacket({.Cmd = MsgID::MSGID_PING, .Msg = ping, .Now = now});
  }
  if (send_count_ - answer_count_ >= maxPingCount) timed_out_ = true;
}

// The echoed time stamp is a float that is good to half a minute at best, so the answer is timed here.
void NetWorkPing::GatePingRes(const pb::FLCSPing& answer) {
  const uint32_t count = answer.dwpingcount();
  std::unique_lock lock(mutex_);
  if (count > send_count_) return;  // It answers a ping from before the counts were cleared.
  answer_count_ = count;
  if (count == 0 || send_count_ - count >= sent_at_.size()) return;
  const auto round_trip = clock_.Now() - sent_at_[count % sent_at_.size()];
  lock.unlock();

  const int ping =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(round_trip).count());
  if (std::exchange(last_ping_, ping) == ping) return;
  facade().SendNotification("msgid_gate_ping", std::min(ping, kLongestShownPing));
}

int NetWorkPing::averageGatePing() const {
  return static_cast<int>(std::accumulate(old_pings_.begin(), old_pings_.end(), int64_t{0}) /
                          std::ssize(old_pings_));
}

void NetWorkPing::HandleTimeout() {
  if (!timed_out_) return;
  pacer_->Stop();
  Log::Error("NetWorkPing, GatepingSendCount:{}", send_count_);
  Log::Error("NetWorkPing, GatepingRevCount:{}", answer_count_);
  Log::Error("NetWorkPing, maxPingCount:{}", maxPingCount);
  PingClear();
  connections().gate->Disconnect();
  facade().SendNotification(NotiConst::gate_connect_pingovertime);
}

void GamePing::Describe(Type<GamePing>& type) {
  type.Method("PingClear", &GamePing::PingClear)
      .Static("CanSend", [] { return CanSend(); })
      .Static("SetCanSend", [](bool on) { CanSend(on); });
}

bool GamePing::CanSend() { return The<GamePingSwitch>().isCanSendPVPPing; }

void GamePing::CanSend(bool on) { The<GamePingSwitch>().isCanSendPVPPing = on; }

void GamePing::PingClear() {
  Log::Info("GamePing.PingClear.....................................");
  send_count_ = answer_count_ = 0;
  waited_ = 0;
}

bool GamePing::PingHandler(const pb::FLCSPing* answer) {
  globals().gameNetDelayTime = (TimeUtil::GetTimeStampDouble() - globals().lastSendTime) * 0.5;
  // A higher count answers a ping from before the counts were cleared.
  if (answer && answer->dwpingcount() <= send_count_) answer_count_ = answer->dwpingcount();
  return answer != nullptr;
}

void GamePing::OnStart() {
  Log::Info("GamePing.Start..................");
  connections().game->RegisterMsgHandler(MsgID::MSGID_PING, {this, &GamePing::PingHandler});
}

void GamePing::OnUpdate() {
  if (!CanSend()) return;
  waited_ += Time::Delta();
  if (std::chrono::duration<float>(waited_) < kPeriod) return;
  waited_ = 0;
  if (++send_count_ - answer_count_ >= maxPingCount) return TimeOut();
  SendPing();
}

void GamePing::SendPing() const {
  pb::FLCSPing ping;
  ping.set_ftimestamp(Time::Now());
  ping.set_dwpingcount(send_count_);
  ping.set_ip(Util::GetIp());
  globals().lastSendTime = TimeUtil::GetTimeStampDouble();
  connections().game->SendMsg(MsgID::MSGID_PING, ping);
}

void GamePing::TimeOut() {
  Log::Error("GamepingSendCount:{}, GamepingRevCount:{}", send_count_, answer_count_);
  Log::Error("GamePing.TimeOut..................");
  PingClear();
  connections().game->Disconnect();
  facade().SendNotification(NotiConst::game_ping_timeout);
}

}  // namespace hall
