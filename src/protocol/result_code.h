// The result code that nearly every reply reports success with. The failing codes are pb::SYSTEMRESULT
// (protocol/lobby/result.proto); each is also the id of the text that explains it to the player.
#pragma once

namespace hall {

inline constexpr int kResultSuccess = 10000;
// The server's refusal for want of chips. Its text is the one thing every table and window says when the
// chips do not cover a stake, a shot or a spin, whether the server refused it or the client saw it first.
inline constexpr int kResultShortOfChips = 10018;

}  // namespace hall
