// The main page's board of the top three players; the whole board is the button that opens the leaderboards.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hall {

class Label;
class Sprite;
namespace pb {
class MinRankInfoRes;
}

class RankingButton : public Component {
 public:
  static void Describe(Type<RankingButton>& type);

  // Places without an entry are emptied.
  void SetData(const pb::MinRankInfoRes& ranks);

 private:
  // One of each for every place.
  std::vector<Ref<Sprite>> heads_;
  std::vector<Ref<Label>> names_;
  std::vector<Ref<Label>> profits_;
};

}  // namespace hall
