/*
 * Turns request bodies into messages and gives each feature its seeded chance.
 */
#include "sandbox/feature.h"

#include <numeric>

#include "engine/base/log.h"
#include "engine/base/message_values.h"
#include "protocol/codec.h"

namespace hall::sandbox {

bool DecodeRequest(std::string_view body, pb::Message& request) {
  try {
    DecodeMessage(body, request);
    return true;
  } catch (const CodecError& error) {
    // Only `CodecError` becomes false; other exceptions pass through.
    Log::Warn("sandbox: a request is no {}: {}", MessageName(request), error.what());
    return false;
  }
}

Feature::Feature(Sandbox& sandbox, std::string_view name)
    : sandbox_(sandbox), chance_(Random::StreamSeed(sandbox.options().seed, name)) {}

Feature::~Feature() = default;

int Feature::DrawWeighted(std::span<const int> weights) {
  const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  if (total <= 0) throw std::invalid_argument("nothing to draw from");
  // With weights {2, 3}, a roll of 1 gives index 0 and a roll of 2 gives index 1. A weight of 0 is
  // never picked.
  int64_t roll = chance_.Range64(0, total);
  int index = 0;
  while ((roll -= weights[index]) >= 0) ++index;
  return index;
}

}  // namespace hall::sandbox
