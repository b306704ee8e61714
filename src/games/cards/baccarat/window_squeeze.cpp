// The squeeze: which cards come to the middle as a squeeze phase starts, the dimmed backdrop, the points as
// cards turn, the squeezer's auto-open button, and the phase's close once its cards are open.
#include "core/services/audio_manager.h"
#include "engine/widgets/sprite.h"
#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/background.h"
#include "games/cards/baccarat/game.h"
#include "games/cards/baccarat/proxy.h"
#include "games/cards/baccarat/window.h"
#include "protocol/games/baccarat_squeeze.pb.h"
#include "ui/table/countdown.h"

namespace hall {
namespace {

constexpr float kMaskDelay = 0.2f;
constexpr int kPlayerSide = 1, kBankerSide = 2;

bool Turned(const A_Pokers* card) { return card && card->isTurnover; }

}  // namespace

void BaccaratWindow::StartVS() {
  Log::Info("StartVS, zhuangPokerCounts:{}, xianPokerCounts:{}", zhuangPokerCounts, xianPokerCounts);
  if (!baccaratFight) return;
  const bool ownBanker = OwnSideIsBanker();
  const auto card = [this](bool banker, int index) { return baccaratFight->Card(banker, index); };
  const auto bring = [&](bool banker, int index, bool own) {
    if (A_Pokers* poker = card(banker, index)) own ? poker->Mipai1() : poker->MipaiOther();
  };
  const auto firstFour = [&] {
    bring(ownBanker, 0, true);
    bring(ownBanker, 1, true);
    bring(!ownBanker, 0, false);
    bring(!ownBanker, 1, false);
  };
  const auto bothThirds = [&] {
    bring(ownBanker, 2, true);
    bring(!ownBanker, 2, false);
  };
  if (zhuangPokerCounts == 3 && xianPokerCounts != 3) {
    curGameStateType = EGameStateType_Banker;
    bring(true, 2, true);
  } else if (zhuangPokerCounts == 3) {
    const A_Pokers* third = card(false, 2);
    if (third && third->isMipai) {
      curGameStateType = EGameStateType_Player_Banker;
      bring(true, 2, true);
    } else {
      curGameStateType = EGameStateType_BankerAndPlayer;
      bothThirds();
    }
  } else if (zhuangPokerCounts == 2 && xianPokerCounts == 2) {
    curGameStateType = EGameStateType_Normal;
    firstFour();
  } else if (xianPokerCounts == 3) {
    curGameStateType = EGameStateType_Player;
    bring(false, 2, true);
  } else {
    Log::Error("curGameStateType error, xianPokerCounts:{}, zhuangPokerCounts:{}", xianPokerCounts,
               zhuangPokerCounts);
    switch (curGameStateType) {
      case EGameStateType_Normal: firstFour(); break;
      case EGameStateType_BankerAndPlayer: bothThirds(); break;
      case EGameStateType_Banker:
      case EGameStateType_Player_Banker: bring(true, 2, true); break;
      case EGameStateType_Player: bring(false, 2, true); break;
      default: break;
    }
  }
  CallLater("VSDelay", kMaskDelay, [this] { VSDelay(); });
}

void BaccaratWindow::VSDelay() { EnableMask(true, false); }

void BaccaratWindow::EnableMask(bool isOpenMask, bool forceCheck) {
  if (forceCheck && isOpenMask == maskOpened) return;
  maskOpened = isOpenMask;
  if (bgMaskTexture) bgMaskTexture->SetActive(isOpenMask);
  if (mipaiFX) mipaiFX->SetActive(isOpenMask);
}

void BaccaratWindow::ReCaculateValue() {
  const auto points = [this](bool banker) {
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
      const A_Pokers* card = baccaratFight ? baccaratFight->Card(banker, i) : nullptr;
      if (Turned(card)) sum += card->GetPokerValue();
    }
    return sum % 10;
  };
  curBankValue = points(true);
  curPlayerValue = points(false);
  if (BaccaratBG* ground = BaccaratBG::Instance()) {
    ground->SetZhuangPointValue(curBankValue);
    ground->SetXianPointValue(curPlayerValue);
  }
  if (pointfxhaveplay || !baccaratFight) return;
  const auto nine = [this](bool banker) {
    A_Pokers* first = baccaratFight->Card(banker, 0);
    A_Pokers* second = baccaratFight->Card(banker, 1);
    A_Pokers* third = baccaratFight->Card(banker, 2);
    if (Turned(first) && Turned(second) && first->isMidBig && second->isMidBig) {
      first->ShowPoint9FX();
      second->ShowPoint9FX();
      return true;
    }
    if (Turned(third) && third->isMidBig) {
      third->ShowPoint9FX();
      return true;
    }
    return false;
  };
  bool played = false;
  if (curPlayerValue == 9)
    played = !OwnSideIsBanker() && nine(false);
  else if (curBankValue == 9)
    played = OwnSideIsBanker() && nine(true);
  if (!played) return;
  AudioManager::Ins().play("9point");
  pointfxhaveplay = true;
}

namespace {

bool Squeezes(const BaccaratWindow& table, const A_Pokers& card) {
  return card.pokerId() && card.pokerId()->zhuang
             ? table.curPlayerType == BaccaratWindow::EPlayerType_Banker_Owner
             : table.curPlayerType == BaccaratWindow::EPlayerType_Player_Owner;
}

}  // namespace

void BaccaratWindow::SetTouchForPoker(A_Pokers& curPoker) {
  if (Squeezes(*this, curPoker)) EnableAuto(true);
}

void BaccaratWindow::DisableTouchSystem(A_Pokers&) {}

// The cards the squeezer opens in this phase, on his own side.
std::vector<A_Pokers*> BaccaratWindow::OwnSqueezedCards() const {
  std::vector<A_Pokers*> cards;
  if (!baccaratFight) return cards;
  const bool banker = curPlayerType == EPlayerType_Banker_Owner;
  if (curPlayerType != EPlayerType_Banker_Owner && curPlayerType != EPlayerType_Player_Owner) return cards;
  const auto add = [&](bool side, int index) {
    if (A_Pokers* card = baccaratFight->Card(side, index)) cards.push_back(card);
  };
  switch (curGameStateType) {
    case EGameStateType_Normal: add(banker, 0), add(banker, 1); break;
    case EGameStateType_BankerAndPlayer: add(banker, 2); break;
    case EGameStateType_Banker:
    case EGameStateType_Player_Banker:
      if (banker) add(true, 2);
      break;
    case EGameStateType_Player:
      if (!banker) add(false, 2);
      break;
    default: break;
  }
  return cards;
}

void BaccaratWindow::ChickEnableAuto() {
  const std::vector<A_Pokers*> cards = OwnSqueezedCards();
  if (!cards.empty() && std::ranges::all_of(cards, [](const A_Pokers* card) { return card->isTurnover; }))
    EnableAuto(false);
}

void BaccaratWindow::RequestAutoOpenCard() {
  const std::vector<A_Pokers*> cards = OwnSqueezedCards();
  if (curPlayerType != EPlayerType_Banker_Owner && curPlayerType != EPlayerType_Player_Owner) return;
  EnableAuto(false);
  for (A_Pokers* card : cards) {
    if (card->isTurnover) continue;
    pb::BJL_DragPokerReq request;
    request.set_iplayerid(MyUserID());
    request.set_iopencard(1);
    request.set_icardid((card->pokerId() ? card->pokerId()->serverId : 0));
    request.set_iwho(card->pokerId() && card->pokerId()->zhuang ? kBankerSide : kPlayerSide);
    PostRequest(BaccaratNoti::DRAGPOKER_REQ, Value(request));
    card->Mipai2();
  }
}

void BaccaratWindow::openPockerCallback() {
  Log::Info("curGameStateType:{}", static_cast<int>(curGameStateType));
  if (!baccaratFight) return;
  const auto card = [this](bool banker, int index) { return baccaratFight->Card(banker, index); };
  const auto lay = [](A_Pokers* poker) {
    if (poker) poker->Mipai3();
  };
  const auto close = [this] {
    EnableMask(false, true);
    if (mipaiCountdown) mipaiCountdown->ShutCountDown();
  };
  A_Pokers* firstFour[] = {card(true, 0), card(true, 1), card(false, 0), card(false, 1)};
  switch (curGameStateType) {
    case EGameStateType_None:
      for (A_Pokers* poker :
           {card(true, 0), card(true, 1), card(false, 0), card(false, 1), card(true, 2), card(false, 2)}) {
        if (poker && poker->isTurnover && !poker->haveShow) poker->Mipai3();
      }
      return close();
    case EGameStateType_Normal:
      if (!std::ranges::all_of(firstFour, Turned)) return;
      for (A_Pokers* poker : firstFour) lay(poker);
      return close();
    default: break;
  }
  if (std::ranges::none_of(firstFour, [](const A_Pokers* poker) { return poker && poker->haveShow; })) {
    for (A_Pokers* poker : firstFour) lay(poker);
  }
  switch (curGameStateType) {
    case EGameStateType_BankerAndPlayer:
      if (!Turned(card(true, 2)) || !Turned(card(false, 2))) return;
      lay(card(true, 2));
      lay(card(false, 2));
      return close();
    case EGameStateType_Banker:
      if (!Turned(card(true, 2))) return;
      lay(card(true, 2));
      return close();
    case EGameStateType_Player:
      if (!Turned(card(false, 2))) return;
      lay(card(false, 2));
      return close();
    case EGameStateType_Player_Banker:
      if (A_Pokers* third = card(false, 2); third && !third->haveShow) third->Mipai3();
      if (!Turned(card(true, 2))) return;
      lay(card(true, 2));
      return close();
    default: return;
  }
}

void BaccaratWindow::EnableAuto(bool isEnable) {
  if (autoUITexture) autoUITexture->SetActive(isEnable);
}

void BaccaratWindow::MipaiCoutdownCallback() { Log::Info("MipaiCoutdownCallback1111111111111"); }

}  // namespace hall
