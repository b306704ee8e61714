/*
 * Works out how long a WAV, Ogg Vorbis or MP3 sound lasts from its encoded bytes, without decoding
 * it. LengthOf picks a reader by the first four bytes, and the readers take their numbers through
 * LittleEndian, which throws where the data ends early. A Sound whose length cannot be found is
 * not made, as its constructor throws.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace hall {
namespace {

// Builds the value from the last byte down: 44 AC gives 0xAC44, or 44100. The check subtracts
// instead of adding, as at + width could overflow.
uint64_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
  if (at > bytes.size() || bytes.size() - at < width) throw std::runtime_error("The sound is cut short");
  uint64_t value = 0;
  for (size_t i = width; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

float Duration(uint64_t count, uint64_t perSecond) {
  if (perSecond == 0) throw std::runtime_error("The sound has no rate");
  return static_cast<float>(static_cast<double>(count) / static_cast<double>(perSecond));
}

float WavLength(std::string_view file) {
  constexpr size_t kFirstChunk = 12, kChunkHeader = 8, kByteRateInFormat = 8;
  uint64_t bytesPerSecond = 0;
  for (size_t chunk = kFirstChunk;;) {
    // Read first, because its bounds check also covers the substr below and ends the loop in a
    // file without a data chunk.
    const uint64_t size = LittleEndian(file, chunk + 4, 4);
    const std::string_view kind = file.substr(chunk, 4);
    const size_t content = chunk + kChunkHeader;
    if (kind == "fmt ") bytesPerSecond = LittleEndian(file, content + kByteRateInFormat, 4);
    // A writer that streams leaves the size too large.
    if (kind == "data") return Duration(std::min<uint64_t>(size, file.size() - content), bytesPerSecond);
    // Chunks are padded to even length: a format chunk of 16 bytes at 12 leads to 36, one of 17 to
    // 38.
    chunk = content + size + size % 2;
  }
}

// The last page carries the number of samples up to its end.
float OggLength(std::string_view file) {
  constexpr size_t kRateInHeader = 12, kSamplesInPage = 6;
  const size_t header = file.find("\x01vorbis");
  if (header == std::string_view::npos) throw std::runtime_error("The Ogg file holds no Vorbis sound");
  return Duration(LittleEndian(file, file.rfind("OggS") + kSamplesInPage, 8),
                  LittleEndian(file, header + kRateInHeader, 4));
}

size_t Mp3TagSize(std::string_view file) {
  constexpr size_t kTagHeader = 10, kSizeInTag = 6;
  if (!file.starts_with("ID3")) return 0;
  size_t size = 0;
  // Seven bits per byte: 00 00 02 01 is 2 * 128 + 1 = 257, and the tag's header makes it 267.
  for (size_t at = kSizeInTag; at < kTagHeader; ++at) size = size << 7 | LittleEndian(file, at, 1);
  return kTagHeader + size;
}

// An MP3 file has no length field: its frames are added up.
float Mp3Length(std::string_view file) {
  constexpr std::array<uint64_t, 16> kFullKilobits{0,   32,  40,  48,  56,  64,  80,  96,
                                                   112, 128, 160, 192, 224, 256, 320, 0};
  constexpr std::array<uint64_t, 16> kLowKilobits{0,  8,  16, 24,  32,  40,  48,  56,
                                                  64, 80, 96, 112, 128, 144, 160, 0};
  constexpr std::array<uint64_t, 4> kFullRates{44100, 48000, 32000, 0};
  constexpr std::array<uint64_t, 4> kRateDivisorByVersion{4, 1, 2, 1};
  constexpr uint64_t kSyncMask = 0xe6ff, kLayerThreeSync = 0xe2ff, kFullVersion = 3;

  double seconds = 0;
  for (size_t frame = Mp3TagSize(file); frame + 4 <= file.size();) {
    // Read low byte first, so the first byte of the frame is in the lowest bits, and the shifts
    // and masks below follow that order.
    const uint64_t header = LittleEndian(file, frame, 4);
    const uint64_t version = header >> 11 & 3, padding = header >> 17 & 1;
    const uint64_t bitRate =
        1000 * (version == kFullVersion ? kFullKilobits : kLowKilobits)[header >> 20 & 15];
    const uint64_t rate = kFullRates[header >> 18 & 3] / kRateDivisorByVersion[version];
    // Whatever follows the last frame, such as a trailing tag, ends the count and keeps the sum.
    if ((header & kSyncMask) != kLayerThreeSync || bitRate == 0 || rate == 0) break;
    const uint64_t samples = version == kFullVersion ? 1152 : 576;
    seconds += Duration(samples, rate);
    // The frame's size in bytes: 1152 / 8 * 128000 / 44100 is 417, plus the padding byte if set.
    frame += samples / 8 * bitRate / rate + padding;
  }
  if (seconds == 0) throw std::runtime_error("Not a WAV, Ogg Vorbis or MP3 sound");
  return static_cast<float>(seconds);
}

// Anything unknown is tried as MP3, where finding no frame throws.
float LengthOf(std::string_view file) {
  if (file.starts_with("RIFF")) return WavLength(file);
  return file.starts_with("OggS") ? OggLength(file) : Mp3Length(file);
}

}  // namespace

// The parameter has been moved from by then, so the length is read from bytes_, which must be
// initialized first.
Sound::Sound(std::string bytes) : bytes_(std::move(bytes)), length_(LengthOf(bytes_)) {}

std::shared_ptr<const Sound> Sound::FromBytes(std::string bytes) {
  return std::make_shared<const Sound>(std::move(bytes));
}

}  // namespace hall
