// The result code that nearly every reply reports success with. The failing codes are pb::SYSTEMRESULT
// (protocol/lobby/result.proto); each is also the id of the text that explains it to the player.
#pragma once

namespace hall {

inline constexpr int kResultSuccess = 10000;

}  // namespace hall
