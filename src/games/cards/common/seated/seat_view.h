// What every seat of a seated card table shows of its player: the name as plain text, the avatar, the title
// badge, the chips, the turn's countdown and the offline mark. A game's seat derives from it and adds its
// cards and marks.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "ui/table/countdown.h"

namespace hall {

class Label;
class Sprite;

class SeatView : public Component {
 public:
  Ref<Sprite> headIcon;
  Ref<Sprite> headTitle;
  Ref<Label> nameTxt;
  Ref<Object> onlineIcon;
  Ref<UGUICountDown> countDown;

  int userId = 0;  // 0 while the seat is empty
  int seatId = -1;

  int UserId() const { return userId; }
  int SeatId() const { return seatId; }
  bool own() const;

  void ShowPlayer(int user, int seat, const std::string& name, const std::string& head, int title);
  void OfflineIcon(bool show);
  // Starts the turn's countdown afresh, without an end action.
  void StartCountDown(int seconds);
  void CloseCountDown();
  void ClearPlayer();

  static void Describe(Type<SeatView>& type);
};

}  // namespace hall
