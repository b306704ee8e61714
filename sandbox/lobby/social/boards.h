// The entries of the notice and events boards, and who has read which. Texts are served from here; the
// posters are packed with the content.
#pragma once

#include <set>
#include <utility>

#include "sandbox/feature.h"

namespace hall::pb {
class ActivityAndNoticeReadC2S;
}

namespace hall::sandbox {

class Boards : public Feature {
 public:
  explicit Boards(Sandbox& sandbox);

 private:
  void OnList(Client& client);
  void OnRead(Client& client, const pb::ActivityAndNoticeReadC2S& request);

  std::set<std::pair<int32_t, int32_t>> read_;  // A player's id and an entry's.
};

}  // namespace hall::sandbox
