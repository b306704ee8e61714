#include "net/net_log.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/base/log.h"
#include "protocol/codec.h"

namespace hall {
namespace {

// They come many times a minute and would drown the rest.
constexpr int kUnloggedIds[] = {42, 60004, 64107};

std::string BodyText(const Packet& packet) { return packet.Msg ? MaskedText(*packet.Msg) : "null"; }

}  // namespace

std::string LogTime(std::chrono::system_clock::time_point time) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

void LogReceived(const Packet& packet) {
  if (!Log::Enabled(LogLevel::Info) || std::ranges::count(kUnloggedIds, ToInt(packet.Cmd)) > 0) return;
  if (packet.Cmd == MsgID::MSGID_PING) return Log::Info("heart beat  10001...");
  Log::Info("<color=#28FF28>收到服务器信息  {}, 协议号：{}，包体：{}</color>", LogTime(packet.Now),
            ToInt(packet.Cmd), BodyText(packet));
}

void LogSent(const Packet& packet) {
  if (!Log::Enabled(LogLevel::Info)) return;
  Log::Info("<color=#1e90ff> {}  发送信息  协议号：{}，包体：{}</color>", LogTime(packet.Now),
            ToInt(packet.Cmd), BodyText(packet));
}

}  // namespace hall
