// A sound as its file holds it (WAV, Ogg Vorbis or MP3). Immutable and shared; it is decoded only when a
// speaker plays it, so its length is known on a machine without sound too.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace hall {

class Sound {
 public:
  static constexpr std::string_view kAssetKind = "sound";
  // By address, from the assets. A missing one is a fault, and null.
  static std::shared_ptr<const Sound> Load(std::string_view address);

  // Throws std::runtime_error when the bytes are none of the known formats.
  explicit Sound(std::string bytes);
  static std::shared_ptr<const Sound> FromBytes(std::string bytes);

  float Length() const { return length_; }  // Seconds.
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  float length_;
};

}  // namespace hall
