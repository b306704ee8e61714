/*
 * Writes one log line for a packet received or sent, and routes the message library's own remarks
 * into the same log. Both packet functions test the log level first, because turning a body into
 * masked text is wasted work when the line would be dropped.
 */
#include "net/net_log.h"

#include <fmt/chrono.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>

#include "engine/base/log.h"
#include "protocol/codec.h"

namespace hall {
namespace {

// They come many times a minute and would drown the rest.
constexpr int kUnloggedIds[] = {42, 60004, 64107};

std::string BodyText(const Packet& packet, Secrets secrets = Secrets::Masked) {
  return packet.Msg ? MaskedText(*packet.Msg, secrets) : "null";
}

void LogRemark(google::protobuf::LogLevel level, const char* file, int line, const std::string& message) {
  using enum google::protobuf::LogLevel;
  // Recognised by its wording and tested before the levels are mapped, so the remark becomes Info
  // whatever level the library gave it.
  if (message.find("contains invalid UTF-8") != std::string::npos) return Log::Info("{}", message);
  const LogLevel ours = level == LOGLEVEL_FATAL     ? LogLevel::Fault
                        : level == LOGLEVEL_ERROR   ? LogLevel::Error
                        : level == LOGLEVEL_WARNING ? LogLevel::Warn
                                                    : LogLevel::Info;
  Log::Write(ours, fmt::format("message library, {}:{}: {}", file, line, message));
}

}  // namespace

std::string LogTime(std::chrono::system_clock::time_point time) {
  // Going through time_t leaves whole seconds, so no fraction is printed.
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

void LogReceived(const Packet& packet) {
  // An id such as 42 returns here, before its body is turned into text.
  if (!Log::Enabled(LogLevel::Info) || std::ranges::count(kUnloggedIds, ToInt(packet.Cmd)) > 0) return;
  if (packet.Cmd == MsgID::MSGID_PING) return Log::Info("heart beat  10001...");
  Log::Info("<color=#28FF28>收到服务器信息  {}, 协议号：{}，包体：{}</color>", LogTime(packet.Now),
            ToInt(packet.Cmd), BodyText(packet));
}

void LogLibraryRemarks() { google::protobuf::SetLogHandler(&LogRemark); }

// The list of unlogged ids is not consulted here, so a sent packet with one of those ids still
// gets its line.
void LogSent(const Packet& packet, Secrets secrets) {
  if (!Log::Enabled(LogLevel::Info)) return;
  Log::Info("<color=#1e90ff> {}  发送信息  协议号：{}，包体：{}</color>", LogTime(packet.Now),
            ToInt(packet.Cmd), BodyText(packet, secrets));
}

}  // namespace hall
