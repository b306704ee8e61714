// The main page's board of the top three players; the whole board is the button that opens the leaderboards.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hall {

class Label;
class Sprite;
namespace pb {
class RankinglistItem;
}

// One place of the board.
class RankUserInfo : public Component {
 public:
  Ref<Sprite> headImage;
  Ref<Label> playerName;
  Ref<Label> playerChips;  // May be absent.

  static void Describe(Type<RankUserInfo>& type);

  // Shows the place with that player; an empty item changes nothing.
  void SetPlayerInfo(const pb::RankinglistItem& item);
  void ResetRankUserInfo();
};

class RankingButton : public Component {
 public:
  Ref<RankUserInfo> firstPlayer;
  Ref<RankUserInfo> secondPlayer;
  Ref<RankUserInfo> thirdPlayer;
  Ref<Sprite> jinbei;  // The cup.

  static void Describe(Type<RankingButton>& type);

  // The first three players in order; a place without one is hidden.
  void SetRankInfo(const std::vector<pb::RankinglistItem>& ranklist);
  void ResetRankingButton();

 protected:
  void OnStart() override;
  // Lays the places out for the board's height, which a tall screen makes greater.
  void OnLateUpdate() override;

 private:
  float laidOutFor_ = 0;
};

}  // namespace hall
