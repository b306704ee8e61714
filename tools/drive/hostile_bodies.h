// Bodies that a server which means harm might send under an id: none at all, an empty message, a message
// whose members sit at the ends of their ranges (texts that are long, hold markup or are not UTF-8; lists
// that are empty or long), or bytes that decode to nothing. The same seed gives the same body.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/codec.h"

namespace hall::drive {

enum class Hostility { NoBody, Empty, Members, Garbage };

std::string HostileBody(ServerKind server, MsgID id, Hostility kind, uint64_t seed);

// Fills every member of the message, and those of its sub-messages to a few levels down, in that way.
void FillHostile(pb::Message& message, uint64_t seed);

}  // namespace hall::drive
