// The two heartbeats. Each pings its server every three seconds and drops the connection when too many pings
// in a row go unanswered.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class FLCSPing;
}
class Pacer;
class TcpConnection;
class WallClock;

// The gate's. It beats on a thread of its own; everything but GatePingReq is for the main thread.
class NetWorkPing : public Tracked {
 public:
  static constexpr uint32_t maxPingCount = 5;

  static NetWorkPing& Ins();
  static void Describe(Type<NetWorkPing>& type);

  NetWorkPing();
  ~NetWorkPing() override;
  void SetPacer(std::unique_ptr<Pacer> pacer);

  void StartGatePing();
  void StopGatePing();
  void AbortGatePing();
  void PingClear();

  void GatePingReq();
  // Posts "msgid_gate_ping" with the round trip in milliseconds, when that has changed.
  void GatePingRes(const pb::FLCSPing& answer);

  int averageGatePing() const;

  // Drops the gate and posts "gate_connect_pingovertime" if the thread has found it dead.
  void HandleTimeout();

 private:
  using Moment = std::chrono::system_clock::time_point;

  const WallClock& clock_;

  // What the thread needs of the main thread's world; changed only while the pacer is stopped.
  TcpConnection* gate_ = nullptr;
  std::string ip_;
  double stamp_offset_ = 0;  // From the clock's milliseconds to those of a ping's time stamp.

  std::mutex mutex_;  // Guards the counts and their moments.
  uint32_t send_count_ = 0;
  uint32_t answer_count_ = 0;
  std::array<Moment, maxPingCount> sent_at_{};  // By count, modulo the size.
  std::atomic<bool> timed_out_ = false;

  int last_ping_ = 0;
  std::array<int, 3> old_pings_{};  // Only scripts fill these.
  std::unique_ptr<Pacer> pacer_;
};

// The game's: a component of every game scene. It also measures the delay that the fishing games' clock uses.
class GamePing : public Component {
 public:
  static constexpr uint32_t maxPingCount = 50;

  static void Describe(Type<GamePing>& type);

  // The switch `isCanSendPVPPing`, one for all scenes.
  static bool CanSend();
  static void CanSend(bool on);

  void PingClear();
  bool PingHandler(const pb::FLCSPing* answer);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SendPing() const;
  void TimeOut();

  float waited_ = 0;
  uint32_t send_count_ = 0;
  uint32_t answer_count_ = 0;
};

}  // namespace hall
