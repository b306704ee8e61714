// The one link to the server of every slot machine: it sends the enter, spin, guess and refill requests on
// the game connection and posts each reply as a notification whose body is the message. It holds no state
// but whether an entry waits for its answer; the machine windows copy what they need into `SlotUtil`.
// `SlotoCommand` hands the two request notifications to it.
#pragma once

#include <memory>

#include "engine/facade/facade.h"
#include "net/awaited.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class EnterSlotoRes;
class SlotoSpinRes;
class SlotoSpinReq;
class UpdateSlotsRoomMenberRes;
class SQSlotoGuess;
class SASlotoGuess;
class SASlotoELMFill;
class SlotFreeTypeRes;
class FsSpecialSpinAllResultS2C;
class FsCompareRes;
}  // namespace pb

namespace SlotNoti {
inline constexpr char enterSlotoReq[] = "enterSlotoReq";
inline constexpr char slotoSpinReq[] = "slotoSpinReq";
inline constexpr char enterSlotoRes[] = "enterSlotoRes";
inline constexpr char slotoSpinRes[] = "slotoSpinRes";
inline constexpr char SLOTO_UPDATEROOMPLAYER[] = "SLOTO_UPDATEROOMPLAYER";
inline constexpr char guessResult[] = "guessResult";
inline constexpr char elmFillData[] = "elmFillData";
inline constexpr char WSZB_GetFree[] = "WSZB_GetFree";
inline constexpr char FSZ_SpeciallAllResult[] = "FSZ_SpeciallAllResult";
inline constexpr char FSZ_CompareResult[] = "FSZ_CompareResult";
inline constexpr char slotoSpinClick[] = "slotoSpinClick";
inline constexpr char slotSpinStop[] = "slotSpinStop";
inline constexpr char slotsReadyforNext[] = "slotsReadyforNext";
inline constexpr char changeBetCount[] = "changeBetCount";
inline constexpr char closeSlotoWin[] = "closeSlotoWin";
inline constexpr char closeJackPot[] = "closeJackPot";
inline constexpr char closeFreeSpin[] = "closeFreeSpin";
inline constexpr char CLOSE_FREEOVERSPIN[] = "CLOSE_FREEOVERSPIN";
inline constexpr char OVER_ROLLPLATE[] = "OVER_ROLLPLATE";
inline constexpr char slotsJackPotChange[] = "slotsJackPotChange";
inline constexpr char clearlastWin[] = "clearlastWin";
inline constexpr char updateSpinRollingState[] = "updateSpinRollingState";
inline constexpr char SLOTS_CHECK_ACHIVEMENT[] = "SLOTS_CHECK_ACHIVEMENT";
inline constexpr char SLOTS_CAISHEN_BTNACTIVE[] = "SLOTS_CAISHEN_BTNACTIVE";
}  // namespace SlotNoti

class SlotoProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "SlotoProxy";
  // The last one made, which some panels reach without the facade.
  static SlotoProxy* instances();

  SlotoProxy();

  void OnRegister() override;

  void enterSpinReq();
  void sendSpinReq(const pb::SlotoSpinReq& request);
  void sendGuessReq(const pb::SQSlotoGuess& request);
  void ElmFillReq();
  // Whether a refill was asked for and not answered.
  bool FillWaits() const { return fill_.Waits(); }

  bool enterSlotoRes(std::shared_ptr<const pb::EnterSlotoRes> reply);
  bool slotoSpinRes(std::shared_ptr<const pb::SlotoSpinRes> reply);
  bool slotoUpdateRoomPlayers(std::shared_ptr<const pb::UpdateSlotsRoomMenberRes> reply);
  bool slotoGuessRes(std::shared_ptr<const pb::SASlotoGuess> reply);
  bool ElmFillRes(std::shared_ptr<const pb::SASlotoELMFill> reply);
  bool GetFree(std::shared_ptr<const pb::SlotFreeTypeRes> reply);
  bool FsSpecialSpinAllResult(std::shared_ptr<const pb::FsSpecialSpinAllResultS2C> reply);
  bool FsCompareResult(std::shared_ptr<const pb::FsCompareRes> reply);

 private:
  // The one entry and the one refill that may wait for an answer.
  Awaited<> entry_, fill_;
  // The id of the last spin asked for, which a refusal names.
  int askedSpin_ = 0;
};

class SlotoCommand : public Command {
 public:
  static void Register();
  void Execute(const Notification& notification) override;
};

}  // namespace hall
