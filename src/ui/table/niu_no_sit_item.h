// A cell in the list of a room's players without a seat. `kit.StandingList` makes the list with its cell.
//
//   NiuNoSitItem::ShowAll(*nositScroll, LoopItemsOf<NiuNoSitItemData>(reply.players()));
#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/labels/number_change.h"
#include "ui/lists/loop_scroll_view.h"

namespace hall {

struct StandingPlayer {
  std::string szNickName;
  std::string szFaceIcon;
  int64_t iChips = 0;

  static void Describe(Type<StandingPlayer>& type);
};

struct NiuNoSitItemData : LoopItemData {
  explicit NiuNoSitItemData(StandingPlayer player) : data(std::move(player)) {}
  // From any game's message about a player.
  template <class Message>
    requires requires(const Message& message) { message.sznickname(); }
  explicit NiuNoSitItemData(const Message& player)
      : data{player.sznickname(), player.szfaceicon(), player.ichips()} {}

  StandingPlayer data;
};

class NiuNoSitItem : public Component {
 public:
  Ref<Sprite> img_Head;
  Ref<Label> txt_Name;
  Ref<Label> txt_chipNum;
  Ref<UINumberChange> numberChange;

  // `record` is a NiuNoSitItemData.
  void SetItemInfo(LoopItemData& record);
  const StandingPlayer& mData() const { return player_; }

  // Replaces what a list of these cells shows.
  static void ShowAll(LoopScrollView& list, LoopItems players);

  static void Describe(Type<NiuNoSitItem>& type);

 protected:
  void OnCreate() override;

 private:
  void Show(const StandingPlayer& player);
  void ShowChips();

  StandingPlayer player_;
};

}  // namespace hall
