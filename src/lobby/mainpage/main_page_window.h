// The lobby's main window ("MainPage"): the player's header, the buttons of the other windows, and the choice
// of a game and a room. Its operations lie in four files: the window's life and its buttons
// (main_page_window.cpp), what it shows of the player (main_page_status.cpp), the room panels
// (main_page_rooms.cpp) and the way into a game (game_entry.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "net/awaited.h"
#include "ui/windows/base_window.h"

namespace hall {

class GameGrid;
class Label;
class NoticeCarousel;
class RankingButton;
class SelectRoomItem;
class Sprite;
class UINumberChange;
namespace pb {
class CGameShortDataRes;
class CGameUserLobbyData;
class FreeChipsInfoRes;
class GameItem;
class MinRankInfoRes;
class SAReliefChip;
class SevenDayActiveSTC;
}  // namespace pb

class MainPageWindow : public BaseWindow {
 public:
  // The one created last, while it lives.
  static MainPageWindow* ins();
  static void Describe(Type<MainPageWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void Dispose() override;
  void OnLanguageChanged() override;

  // The player. Records of anybody else are passed over.
  void UpdateShowInfo(const pb::CGameUserLobbyData& userdata);
  void UpdateUserShortData(const pb::CGameShortDataRes& shortdata);
  void RefreshName();
  void ReliefChip(const pb::SAReliefChip& data);
  void UpdateFreeChipsInfo(const pb::FreeChipsInfoRes& res);
  // All red points but that of the events.
  void setTaskPoint();
  void RefreshChatWorld();
  void CloseChatWorldTip();
  void UpdateRankList(const pb::MinRankInfoRes& ranks);
  void ShowSevenDay(const pb::SevenDayActiveSTC& state);
  void RefreshPigBank();

  // The three views: the grid, the rooms of one game, and the slot machines.
  void SetMainMenu();
  void UpdateMainMenuServer();
  void NoticeModeItemProgress(int iRoomId);
  void SetRoomItemInfo(const pb::GameItem& itemdata);
  void JoinSlotsPanel();
  void SetReturnBtn(bool ishow);
  void ShowMainMenu();

  // Download, connect, enter.
  // Starts the download of the current game; with `iRoom`, goes on when there is nothing to wait for.
  void EnterGame(bool iRoom);
  void EnterGameMoreRoom();
  void GameResDownloaded();
  void SetCurrentGameIP();
  void EnterGameByMode();

  void CreateOneLuckDrawRecord();
  void pigHandle();
  void GotoLottory();
  void RedeemCodeHandle();

 protected:
  void OnCreate() override;

 private:
  enum class View { Grid, Rooms, Slots };

  Object& ButtonNamed(const std::string& name) const;
  void BindButtons();
  void OpenPlayerInfo();
  void LoadPictures();
  void PlayEffects();
  void AskForLobbyData();
  void PlayMusic();

  void ShowPlayer(const std::string& name, int64_t chips, const std::string& head);
  void CheckReliefChip();
  void UpdateFreeChipsCountDown();

  void ShowView(View view);
  void PlaceRooms(int count);

  std::map<std::string, Ref<Object>> buttons_;
  Ref<Label> nameLabel_;
  Ref<Label> idLabel_;
  Ref<Sprite> head_;
  Ref<Sprite> vipBadge_;
  Ref<Sprite> chipTitle_;
  Ref<UINumberChange> chipsCounter_;
  Ref<Object> mailPoint_, settingPoint_, friendPoint_, taskPoint_, eventsPoint_;
  Ref<RankingButton> ranking_;
  Ref<NoticeCarousel> notices_;
  Ref<Object> pigBank_;
  Ref<Sprite> chatWorldSprite_;
  std::vector<Ref<Label>> chatWorldTxts_;

  Ref<GameGrid> grid_;
  std::vector<Ref<Object>> gridView_;  // The first panel, and all that comes and goes with it.
  Ref<Object> modePanel_;
  Ref<Object> secondPanel_;
  Ref<Label> roomsCaption_;
  std::vector<Ref<SelectRoomItem>> selectRooms_;
  std::vector<Vec3> roomHomes_;
  Ref<Object> slotsPanel_;
  std::vector<Ref<SelectRoomItem>> slotsRooms_;
  Ref<Object> downloadPanel_;
  Ref<Object> reliefPanel_;
  Ref<Label> reliefLabel_;
  Ref<Object> bindRewardPanel_;

  std::vector<Ref<Sprite>> backgrounds_;  // The grid's is the first.
  std::vector<Ref<Sprite>> selectionMasks_;
  Ref<Sprite> reliefBackground_;
  Ref<Sprite> bindRewardBackground_;
  std::vector<Ref<Object>> effects_;  // Those that end with the first hide.

  int currentBGIndex_ = 1;
  Tween musicStart_;
  int freelefttime_ = 0;
  Awaited<> relief_;  // one relief asked for at a time
  int64_t connectedInFrame_ = -1;
};

}  // namespace hall
