// The log lines that show traffic. Secrets in a message are masked. Safe on any thread.
#pragma once

#include <chrono>
#include <string>

#include "net/packet.h"

namespace hall {

// Local time as "yyyy-MM-dd HH:mm:ss".
std::string LogTime(std::chrono::system_clock::time_point time = std::chrono::system_clock::now());

void LogReceived(const Packet& packet);
void LogSent(const Packet& packet);

}  // namespace hall
