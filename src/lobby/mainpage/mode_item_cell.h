// One tile of the main page's grid: a game, or a single room of one. It joins its table row with the server's
// list of games, shows the download of its game, and starts the way in when it is tapped.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace hall {

class Label;
class Sprite;
class UINumberChange;
namespace pb {
class GameItem;
class GameSubItem;
}  // namespace pb
namespace rows {
class GameModeInfo;
class RoomModeInfo;
}  // namespace rows

enum class ModeCellType { Model, Room };

class ModeItemCell : public Component {
 public:
  using GameRow = std::shared_ptr<const rows::GameModeInfo>;
  using RoomRow = std::shared_ptr<const rows::RoomModeInfo>;

  // For `CheckModeItemDownloadProgress`: whichever task this cell's game has.
  static constexpr int kAnyTask = -1;

  static void Describe(Type<ModeItemCell>& type);

  void SetModeData(GameRow row);
  void SetRoomData(RoomRow row);
  // Takes the game's rooms and its server's address from the lobby data.
  void SetModeOrRoomName();
  void OnClickItem();

  void CheckModeItemDownloadProgress(int iRoomId);
  void StopProgress();
  // A further place to show the progress in: an object with the label "progress/loadingLabel".
  void SetXiaZaiPanle(Object* P);

  void SetModeIconTitle(const std::string& path);
  void RefreshLanguage();
  void Clear();

  // The card behind the picture takes this size; the picture keeps its own.
  void SetCardSize(Vec2 size);

  bool EnterGame() const { return entergame_; }
  const GameRow& ModeInfo() const { return modeInfo_; }
  const RoomRow& RoomInfo() const { return roomInfo_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool LoadPicture();
  void Dress(int effectId);
  void AdoptRooms();
  bool HasAllBundles() const;
  void Enter();
  void ShowProgress();
  void SetProgressShown(bool shown);
  void ShowReady(bool shown);

  GameRow modeInfo_;
  RoomRow roomInfo_;
  std::shared_ptr<const pb::GameItem> astGameItems_;
  std::shared_ptr<const pb::GameSubItem> subItem_;
  bool isVaisible_ = false;
  bool entergame_ = false;

  Ref<Sprite> bg_;
  Ref<Sprite> card_;
  Ref<Sprite> title_;
  Ref<Object> jackpot_;
  Ref<UINumberChange> jackpotNumber_;
  Ref<Object> huoqiutexiao_;
  std::string bgTexName_;
  std::string IconTitleTrim_;

  Ref<Label> progressLabel_;
  Ref<Object> progressFace_;  // Shown and hidden with the label.
  Ref<Sprite> progressRing_;
  Ref<Object> panel_;
  Ref<Object> readyFace_;  // Says for a while that a download has finished and a tap now enters.
  int mDownloadId_ = -1;
  bool iOpen_ = false;
  float timer_ = 0;
  // What the face shows: it follows the download no faster than a steady fill, so that one which ends at once
  // is still seen to run.
  float shown_ = 0;
  bool ready_ = false;  // Downloaded while the page showed, and not tapped since.
};

}  // namespace hall
