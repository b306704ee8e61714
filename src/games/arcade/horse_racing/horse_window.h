// The horse race: stakes on fifteen pairs of horses while the countdown runs, the race of six horses on the
// track, the winning pair and the win, and the five last races with the stakes of each. `HorseRacingGame`
// (horse_game.h) loads the window with its scene, `HorseRacingBG` lies under it, and its mediator,
// "HorseRacingMediator", hands it the proxy's notifications. The board slides out to the left for the race
// and, at the next round, the cleared board pushes the old one out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/arcade/common/arcade_window.h"
#include "games/arcade/horse_racing/horse_game.h"
#include "protocol/games/horse_racing.pb.h"

namespace hall {

namespace pb {
class CGameShortDataRes;
}

class Button;
class Label;
class Sprite;
class RacetrackPanel;
class UINumberChange;
class UGUITick;
class Widget;

// A place of the history: the winning pair of one race and its multiple; its button asks for the race's
// stakes.
class HorseHistroyData : public Component {
 public:
  Ref<Label> resultTxt, multipleTxt;
  Ref<Button> detailBtn;

  const std::optional<pb::HorseHistroyData>& MData() const { return mData; }
  void SetMData(const pb::HorseHistroyData& data);
  void DetailBtnOnClick();

  static void Describe(Type<HorseHistroyData>& type);

 protected:
  void OnCreate() override;

 private:
  void FindTexts();

  std::optional<pb::HorseHistroyData> mData;
};

class HorseRacingWindow : public ArcadeWindow {
 public:
  static constexpr float kSlideSeconds = 1, kBackSeconds = 1.5f;

  HorseRacingWindow();

  Ref<Widget> mCanvas;
  Ref<Object> topPanel, midPanel, bomPanel, waitPanel;
  Ref<RacetrackPanel> runPanel;
  Ref<Button> exitBtn, setBtn, helpBtn, tabChipBtn, exitHelpBtn, exitDetailBtn;
  // The way out while the race runs, over the track; the race pays the stakes all the same.
  Ref<Button> raceExitBtn;
  Ref<Label> curWinTxt, curBetTxt, curChipTxt, resultTxt;
  Ref<UINumberChange> mChipTxt;
  Ref<UGUITick> betTimes;
  Ref<Object> detailPanel, helpPanel;
  std::vector<Ref<Button>> AreaBetBtns;
  std::vector<Ref<Label>> AreaMultipTxts, AreaAllBetTxts, AreaOwnBetTxts;
  // The glow round each area, lit round the winning pair.
  std::vector<Ref<Object>> AreaLights;
  std::vector<Ref<HorseHistroyData>> histroyDatas;
  struct DetailRow {
    Ref<Label> multip, all, own;
    Ref<Sprite> first, second;  // the silks of the pair the row shows
  };
  std::vector<DetailRow> DetailAreas;
  Ref<Object> tempMidObj;
  bool raceUnseen_ = false;  // a race is on the track whose result has not been shown yet

  void InitialRoom(const pb::HorseGetRoomDataS2C* data);
  void UpdateUserData(const pb::CGameShortDataRes* data);
  void GameStartHandler(int time);
  void OwnBetHandler();
  void AllBetHandler(const pb::HorseAllBetS2C* push);
  void GameOverHandler();
  void HorseRunEndHandler();
  void OpenDetailPanel();
  void ShowHistroyData(const pb::HorseHistroyDetailS2C* reply);
  void ExitRoomHandler();
  void RequestEnterRoom() { JoinAgain(); }

  void AreaBtnOnClick(int areaId);
  void ExitBtnOnClick();
  void SetBtnOnClick();
  void HelpBtnOnClick();
  void ExitHelpBtnOnClick();
  void TabChipBtnOnClick();
  void ExitDetailBtnOnClick();

  void UpdateSingleAreaOwnBet(int index, float value);
  void UpdateMyTotalChipsShow(int64_t total);

  static void Describe(Type<HorseRacingWindow>& type);

 protected:
  void AddProxy() override;
  void ListenTo(ArcadeMediator& mediator) override;
  void OnMade() override;
  void OnDestroy() override;

 private:
  void FindNodes();
  // `keepOpened` leaves the settings, the service and the rules that the player opened over the board.
  void ClearRoom(bool keepOpened = false);
  void UpdateAllAreaMultip();
  void UpdateAllAreaAllBet(const google::protobuf::RepeatedPtrField<pb::HorseAreaData>& areas);
  void UpdateAllAreaOwnBet(const google::protobuf::RepeatedPtrField<pb::HorseAreaData>& areas);
  void UpdateHistroyShow();
  void BackToBoard();
  // The last race's pair blinks on the board until the next round clears it.
  void LightWinner();
  void ParkTrack();
  void HideOverlays();
  void SetPanelsX(float x);
  void SlidePanels(float x);
  void ShowChip();
  // The race that the player leaves before its first horse is home, with the stakes it pays: the lobby says
  // what it brought.
  std::optional<RoundInPlay> roundInPlay() const;
  Label* AreaLabel(const std::vector<Ref<Label>>& labels, int areaId) const;
};

}  // namespace hall
