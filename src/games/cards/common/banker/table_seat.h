// A seat of a hundred-player table: the player's avatar, frame, name, chips and achievement, the table's own
// banker when no player banks, an entry of the banker queue, the won amount rising from the seat with its
// star, the banker's round counter and the seat's chat bubble. The seated baccarat table uses it too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "games/cards/common/banker/banker_types.h"

namespace hall {

class BaccaretChatItem;
class FlyText;
class Label;
class Sprite;

class TableSeat : public Component {
 public:
  static constexpr int64_t kSystemBankerChips = 100'000'000;
  // Where the chips of the seat's player start and land, from the seat's middle: on its plate.
  static constexpr Vec2 kChipPoint{-27, -75};

  Ref<Sprite> headImage, headFrame, achievement;
  Ref<Label> userName, userChips, zhuanground;
  Ref<Object> UserChip, starFx, headFX;
  Ref<BaccaretChatItem> chatItem;
  Ref<Object> flyTextPrototype;
  int seatIndex = 0;

  const std::optional<banker::SeatRecord>& playerData() const { return record_; }
  int userID() const { return record_ ? record_->player : 0; }
  int SeatID() const { return record_ ? record_->seat : -1; }
  int64_t chipsNum() const { return record_ ? record_->chips : 0; }
  // Where chips of this seat's player start and land, in the table's space.
  Vec3 seatPos() const { return seatPos_; }

  // Seats a player.
  void setPlayerInfo(const banker::SeatRecord& record);
  void UpdateBaseInfo(const std::string& face, const std::string& name, int achievementId, int vip);
  void SetChipsCount(int64_t total);
  void ChangeChipsCount(int64_t change);
  void SetBalanceCount(const std::string& text);
  void ClearUserInfo();
  // The table's own banker, who banks when no player does.
  void ClearZhuangInfo();
  // A banker-queue entry or the banker's line of a balance: the record, or nothing for none.
  void UpdateListBaseInfo(const std::optional<banker::SeatRecord>& record);
  void SetZhuangProgress(int rounds, int most);
  void ShowFlyText(int64_t amount);
  void SaySomeThing(const std::string& text);

  static void Describe(Type<TableSeat>& type);

 protected:
  void OnCreate() override;

 private:
  void ShowFace(const std::string& face, int vip);
  void ShowRounds(bool shown);

  std::optional<banker::SeatRecord> record_;
  Vec3 seatPos_{0};
  FlyText* flyText_ = nullptr;
  int starShows_ = 0;
};

}  // namespace hall
