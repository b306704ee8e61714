// One room of the main page's room panel or slots panel. A tap checks the room's limits and starts the way
// in.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace hall {

class Label;
class Sprite;
namespace pb {
class GameSubItem;
}
namespace rows {
class GameModeInfo;
class RoomModeInfo;
}  // namespace rows

class SelectRoomItem : public Component {
 public:
  static void Describe(Type<SelectRoomItem>& type);

  void SetRoomData(const pb::GameSubItem& subItem, int iGameModeId);
  void ClearRoomData();
  void OnClickItem();
  // Takes the address of a slot game's server from the lobby data.
  void SetGameServer();
  static std::shared_ptr<const rows::GameModeInfo> GetModeInfoByGameID(int id);

 protected:
  void OnCreate() override;

 private:
  void SetSlotsGameModelId();
  void Dress(const rows::RoomModeInfo& row);
  void ShowLimits();

  std::shared_ptr<const pb::GameSubItem> roomData_;
  int iGameModeId_ = 0;
  Ref<Sprite> mTexture_;
  Ref<Label> limitLabel_;
  Ref<Object> huoqiutexiao_;
};

}  // namespace hall
