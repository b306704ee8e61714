// The mediator of a slot machine's window: it hands the slot notifications to the window, its win
// presentation and its guess. The machines' mediators are this one under their own names; the classic one
// also hears the guess, and on a return from the background asks its window to enter again with retries.
// Going to the background leaves the room but keeps the spin under way and the free series' tally, which the
// room entered again settles.
#pragma once

#include "core/base/noti_const.h"
#include "engine/facade/facade.h"
#include "games/slots/common/machine/slot_machine_window.h"
#include "games/slots/common/machine/slot_win_show.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/slot_util.h"
#include "lobby/data/publish.h"
#include "lobby/signin/public_command.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "protocol/lobby/player.pb.h"

namespace hall {

struct SlotMediatorManners {
  const char* name;
  bool hearsGuess;                    // "guessResult" and "SLOTS_CAISHEN_BTNACTIVE"
  bool reentersWithRetry;             // a return from the background enters through the window
  bool staysInTheBackground = false;  // going to the background keeps the room (the return enters it again)
};

template <class Window>
class SlotMediatorOf : public Mediator {
 public:
  SlotMediatorOf(const SlotMediatorManners& manners, Window& window) : Mediator(manners.name) {
    using namespace SlotNoti;
    Window* view = &window;
    const auto show = [view] { return view->winShow.get(); };
    Listen(enterSlotoRes, window,
           [view](const Value& body) { view->enterSlotoGame(body.Get<pb::EnterSlotoRes>()); });
    Listen(SLOTO_UPDATEROOMPLAYER, window,
           [view](const Value& body) { view->UpdateRoomPlayer(body.Get<pb::UpdateSlotsRoomMenberRes>()); });
    Listen(slotoSpinRes, window, [view](const Value& body) { view->spinRes(body.Get<pb::SlotoSpinRes>()); });
    Listen(clearlastWin, window, [view] { view->clearlastWin(); });
    Listen(slotoSpinClick, window, [view] { view->SpinClick(); });
    Listen(slotsJackPotChange, window, [view] { view->UpdateJackpotNum(); });
    Listen(slotSpinStop, window, [view] { view->SpinStop(); });
    Listen(SLOTS_CHECK_ACHIVEMENT, window, [view] { view->AchievementHandle(); });
    Listen(slotsReadyforNext, window, [view](const Value& body) { view->ReadyforNext(body.Or(false)); });
    Listen(closeFreeSpin, window, [show] {
      Log::Info("退出免费模式！");
      const SlotUtil& util = SlotUtil::Ins();
      if (SlotWinShow* presentation = show())
        presentation->ShowWinProcess(false, false, util.ifGetMegaWin(), util.ifGetBigWin());
    });
    Listen(CLOSE_FREEOVERSPIN, window, [show] {
      if (SlotWinShow* presentation = show()) presentation->CloseBigMegaWin();
    });
    Listen(closeJackPot, window, [show] {
      const SlotUtil& util = SlotUtil::Ins();
      if (SlotWinShow* presentation = show())
        presentation->ShowWinProcess(false, util.ifGetFreeSpin(), util.ifGetMegaWin(), util.ifGetBigWin());
    });
    Listen(closeSlotoWin, window, [show] {
      if (SlotWinShow* presentation = show()) presentation->CloseBigMegaWin();
    });
    Listen(OVER_ROLLPLATE, window, [show] {
      if (SlotWinShow* presentation = show()) presentation->RollPlateOver();
    });
    if (manners.hearsGuess) {
      Listen(SLOTS_CAISHEN_BTNACTIVE, window,
             [view](const Value& body) { view->SetCaishenBtnActive(body.Or(false)); });
      Listen(guessResult, window,
             [view](const Value& body) { view->GetGuessResult(body.Get<pb::SASlotoGuess>()); });
    }
    Listen(NotiConst::game_connect_success, window, [view] { view->enterSlotoGameReq(); });
    if (!manners.staysInTheBackground)
      Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_START_EVENT, window,
             [view] { view->LeaveForBackground(); });
    // Leaving the room for the background ended the watch on the game connection; the return starts it
    // again before entering, in every machine's scene, so that a connection lost later is made again.
    Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT, window,
           [view, watch = !manners.staysInTheBackground, retry = manners.reentersWithRetry] {
             if (watch) PublicCommand::StartListenerGameNetWork();
             if (retry) return view->enterSlotoGameReq();
             facade().SendNotification(enterSlotoReq);
           });
    Listen(updateSpinRollingState, window, [view] { view->updateSpinRollingState(); });
    Listen("PIGBANK_STATECHANGE_RES", window, [view] { view->UpdatePigBankState(); });
    Listen(HubNoti::USER_NEWSHORTDATA_RES, window,
           [view](const Value& body) { view->UpdateUserData(body.Get<pb::CGameShortDataRes>()); });
    Listen(HubNoti::taskStateChange, window, [view] { view->setTaskPoint(); });
    Listen(changeBetCount, window, [view] { view->setJackPotEnable(); });
    Listen(HubNoti::KICKOUTPLAYER_TO_LOBBY, window, [view] { view->ServerTickPlayer(); });
    Listen("TAB_LANGUAGE", window, [view] { view->RefreshLanguage(); });
  }
};

}  // namespace hall
