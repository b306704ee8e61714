// The frame that every connection carries: a 16-bit little-endian length of what follows, a 16-bit
// little-endian command id, and the body.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/msg_id.h"

namespace hall {

inline constexpr size_t kLengthFieldSize = 2;
inline constexpr size_t kIdFieldSize = 2;
inline constexpr size_t kFrameHeadSize = kLengthFieldSize + kIdFieldSize;
inline constexpr size_t kMaxSentFrameSize = 64'512;
inline constexpr size_t kMaxFrameSize = kLengthFieldSize + 0xFFFF;

// The number in the first two bytes.
inline size_t ReadWord(std::string_view bytes) {
  return static_cast<unsigned char>(bytes[0]) | static_cast<size_t>(static_cast<unsigned char>(bytes[1]))
                                                    << 8;
}

// Fills in the first kFrameHeadSize bytes of a frame whose body follows them. Only the id's low 16 bits
// travel.
inline void WriteFrameHead(std::string& frame, MsgID id) {
  const size_t length = frame.size() - kLengthFieldSize;
  frame[0] = static_cast<char>(length);
  frame[1] = static_cast<char>(length >> 8);
  frame[2] = static_cast<char>(ToInt(id));
  frame[3] = static_cast<char>(ToInt(id) >> 8);
}

// Takes the first frame off `stream` and returns what follows its length field, or nothing while the frame is
// still incomplete.
inline std::optional<std::string_view> TakeFrame(std::string_view& stream) {
  if (stream.size() < kLengthFieldSize) return std::nullopt;
  const size_t length = ReadWord(stream);
  if (stream.size() < kLengthFieldSize + length) return std::nullopt;
  const std::string_view contents = stream.substr(kLengthFieldSize, length);
  stream.remove_prefix(kLengthFieldSize + length);
  return contents;
}

}  // namespace hall
