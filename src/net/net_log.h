// The log lines that show traffic. Secrets in a message are masked, or left out. Safe on any thread.
#pragma once

#include <chrono>
#include <string>

#include "net/packet.h"
#include "protocol/codec.h"

namespace hall {

// Local time as "yyyy-MM-dd HH:mm:ss".
std::string LogTime(std::chrono::system_clock::time_point time = std::chrono::system_clock::now());

void LogReceived(const Packet& packet);
void LogSent(const Packet& packet, Secrets secrets = Secrets::Masked);

// Sends what the message library says into this log. A text member that is not UTF-8, which any server or
// player can send, is an ordinary line of the traffic rather than an error; anything else keeps its level.
void LogLibraryRemarks();

}  // namespace hall
