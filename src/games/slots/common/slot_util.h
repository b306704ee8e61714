// What every slot machine shares while one runs: the spin's mode and state, the last own result, the auto
// and free spins left, the spin id, the presentation's times, and the queries on the last result. One
// instance lives in the registry, `SlotUtil::Ins()`; the constants follow the running room's setup.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "games/slots/common/machine_setup.h"

namespace hall {

namespace pb {
class SlotoSpinRes;
class FsSpecialSpinAllResultS2C;
}  // namespace pb

class SlotsTile;

// The flat symbol list of a result.
std::span<const int> ResultNumbers(const pb::SlotoSpinRes& res);
// Whether the figures of a spin reply can be: no count of free spins, win, jackpot or balance below none.
bool PossibleFigures(const pb::SlotoSpinRes& res);
// Whether a spin reply with a code other than success can be the server's refusal of the spin `asked`: it
// names that spin or none, lays no reels and no figure that cannot be. Any other is no refusal, and says
// nothing of the spin: the server may have played it.
bool PossibleRefusal(const pb::SlotoSpinRes& res, int asked);

enum class SpinModel { FreeSpin = 0, AutoSpin = 1, NormalSpin = 2 };
enum class SpinRollingState {
  Normal = 0,
  RollingWaitForServer = 1,
  RollingCanStop = 2,
  RollingStop = 3,
  RollingResult = 4
};
enum class FreeSpinState { None = 0, Freeing = 1 };

class SlotUtil {
 public:
  static constexpr int RowCount = 3;
  static constexpr int MarginSize = 10;
  static constexpr int kFirstSpinID = 10000;
  static constexpr char kSpinIDKey[] = "SpinID";

  static SlotUtil& Ins();

  const MachineSetup& setup() const { return MachineSetup::Current(); }

  int verticalCount = 0;
  bool iAddFiveZhou = false;
  int WLFreeType = 0;
  int LionType = 12;  // the lion that the lion machine's scatter shows
  int wildIndex = 11, scatterIndex = 10, JackPotIndex = 12;
  float eachSpinTime = 1;
  float WinFlickerTime = 1, WinGridEffectTime = 1, WinLineEffectTime = 1;
  float base_t = 0.8f;
  std::vector<int> JSCharmMultiple = {5, 15, 50, 150, 500};
  int SctterNum = 0;
  std::map<int, std::vector<Ref<SlotsTile>>> JackPotDic, freeSpinDic;
  SpinModel CurrentSpinModel = SpinModel::NormalSpin;
  int64_t CurrentBet = 0;
  SpinRollingState CurrentSpinRollingState = SpinRollingState::Normal;
  FreeSpinState CurrentFreeSpinState = FreeSpinState::None;
  std::shared_ptr<const pb::SlotoSpinRes> SpinResult;
  int slotMaryTime = 0;
  std::vector<int> FiveElementsCount;
  std::shared_ptr<const pb::FsSpecialSpinAllResultS2C> FsSpeciallAllResutl;
  int AutoCounts = 0;
  int TotalFreeSpin = 0;
  int CurrentFreeSpinCount = 0;
  int64_t CurrentFreeWin = 0;
  int freeWinSpin = 0;  // the last spin whose win the tally holds
  // The free series under way was met in its middle (the client started afresh, or the room was entered
  // anew): its tally holds only the spins played since, and no room message names the series' total, so
  // what closes it names what was seen here, as such, or no total.
  bool freeSeriesInPart = false;
  int iShzTotalFreeCount = 0;
  bool isExitFree = false;
  bool isEnterFree = false, hasShowFreePlane = false;
  bool canNext = true;
  // The room of the lion machine whose free game the player has won and not chosen yet. That room's entry
  // names no such choice, so the client keeps it while it runs, across returns and visits to the lobby.
  int32_t owedChoiceRoom = 0;
  std::vector<int> currentTypeBetList;
  int currentTypeBetRoom = 0;  // the room that offered them

  int maxLanes() const;
  slots::Specials specials() const { return {wildIndex, scatterIndex, JackPotIndex}; }
  bool iJoinFiveElementModel() const;
  bool ifContiniuNext() const { return AutoCounts > 0 || TotalFreeSpin > 0; }
  // Whether the client holds a free series: free spins left, or one whose spins it is counting.
  bool HoldsFreeSeries() const { return TotalFreeSpin > 0 || CurrentFreeSpinState == FreeSpinState::Freeing; }
  bool ifGetMegaWin() const;
  bool ifGetBigWin() const;
  bool ifGetFreeSpin() const;
  bool ifGetJackPot() const;
  bool ifWinMoney() const;
  int64_t Win() const;
  int GetBounsCount() const;
  float GetOdds() const;
  int SymbolSize() const { return setup().symbolSize; }

  int SpinID();
  void SetSpinID(int id);

  void ClearAll();
  // What a return from the background keeps of the room: the spin under way with its id and result, and
  // the free series' spins left and tally. The room entered again tells the rest.
  struct Carried {
    SpinRollingState state = SpinRollingState::Normal;
    SpinModel model = SpinModel::NormalSpin;
    std::shared_ptr<const pb::SlotoSpinRes> result;
    int spinId = kFirstSpinID;
    FreeSpinState freeState = FreeSpinState::None;
    int freeCount = 0;
    int64_t freeWin = 0;
    int freeWinSpin = 0;
    int freeLeft = 0;
    bool freeInPart = false;
    int shzFreeCount = 0;
  };
  Carried Carry() const;
  void Resume(const Carried& kept);
  // Adds the win of the free spin of `spinId` to the series' tally, once however often it is shown.
  void TallyFreeWin(int spinId, int64_t win);
  // A free series awarded before the client's eyes: its tally starts empty, and holds the whole series.
  void StartFreeSeries();
  // A free series is over and its total shown: nothing is owed or won of it any more, not even by the last
  // result.
  void EndFreeSeries();
  void setJSCharmMultiple();
  std::string GetSlotsSpinMusicName() const;
  std::string GetSlotsFreeMusicName() const;
  // The "SLOTO_JPM" full-reel picture of the last result, or empty.
  std::string GetBigSexGirlPath() const;

 private:
  int spinid_ = kFirstSpinID;
};

}  // namespace hall
