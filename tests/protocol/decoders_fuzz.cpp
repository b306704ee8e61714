// Feeds arbitrary bodies to the three decoders. Whatever decodes must render for the log, and must come out
// of a second encode and decode as it came out of the first.
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdint>
#include <cstdlib>

#include "protocol/codec.h"

namespace hall {
namespace {

constexpr int kServerKinds = 3;
constexpr size_t kHeaderSize = 3;

// Few 16-bit ids have a class, so the number mostly picks an entry of the table instead.
MsgID PickId(ServerKind server, int number, bool raw) {
  const auto table = DecoderTable(server);
  return raw ? MsgID{number} : table[number % table.size()].id;
}

void Decode(pb::Message& message, std::string_view body) {
  std::string encoded;
  try {
    DecodeMessage(body, message);
    MaskedText(message);
    encoded = EncodeMessage(message);
  } catch (const CodecError&) {
    return;
  }
  DecodeMessage(encoded, message);
  if (EncodeMessage(message) != encoded) std::abort();
}

}  // namespace
}  // namespace hall

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hall;
  const google::protobuf::LogSilencer quiet;  // The library remarks on every text that is not UTF-8.
  if (size < kHeaderSize) return 0;
  const auto server = static_cast<ServerKind>(data[0] % kServerKinds);
  const MsgID id = PickId(server, data[1] | data[2] << 8, data[0] >= 0xC0);
  if (const auto message = NewReceivedMessage(server, id)) {
    Decode(*message, {reinterpret_cast<const char*>(data) + kHeaderSize, size - kHeaderSize});
  }
  return 0;
}
