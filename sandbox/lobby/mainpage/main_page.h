// The gate's side of the main page: the list of games, the top players, relief chips and a word of welcome.
#pragma once

#include <set>

#include "sandbox/feature.h"

namespace hall::sandbox {

class MainPage : public Feature {
 public:
  explicit MainPage(Sandbox& sandbox);

 private:
  void OnMiniRank(Client& client);
  void OnRelief(Client& client);
  void Welcome(Client& client);

  std::set<int32_t> welcomed_;
};

}  // namespace hall::sandbox
