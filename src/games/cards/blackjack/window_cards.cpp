// Dealing: taking cards from the pool, where each lands, the hands' lists and badges, the banker's points.
#include "engine/base/type.h"
#include "games/cards/blackjack/cards.h"
#include "games/cards/blackjack/seat.h"
#include "games/cards/blackjack/window.h"
#include "lobby/data/account_util.h"
#include "resources/loaders/resources_load_manager.h"

namespace hall {
namespace {

constexpr char kCardTemplate[] = "Prefab/Poker/Black_PokerItem";
// Turns about the x axis in degrees, half a turn apart.
constexpr float kFaceUp = 185, kFaceDown = 5;
constexpr Vec3 kCardScale{0.25f}, kLostScale{0.02f};
// The iplayerid that marks a card as the banker's.
constexpr int kBanker = 0;

}  // namespace

// Fills the box up to n cards; one that already holds enough is left alone, and nothing is made if
// the template does not load.
void BlackJackWindow::CreatePokerModeByCount(size_t n) {
  if (!blackPoker3d) return;
  auto& box = blackPoker3d->PokerMods_Box;
  if (box.size() >= n) return;
  const Object* prototype = ResourcesLoadManager::Ins().Load(kCardTemplate, true).Get<Object>();
  if (!prototype) return;
  // Numbering carries on past the cards on the desk: 3 in the box and 5 on the desk make the next
  // one Poker_Model8.
  for (size_t k = box.size() + blackPoker3d->PokerMods_Desk.size(); box.size() < n; ++k) {
    Object& made =
        prototype->Clone(blackPoker3d->pokerBox ? blackPoker3d->pokerBox.get() : &blackPoker3d->object());
    made.SetName(fmt::format("Poker_Model{}", k));
    made.SetUniformScale(1);
    // Cards wait inactive in the box; FapaiRightNow or delayFapai switches them on.
    made.SetActive(false);
    if (BLACK_Poker* card = made.GetComponent<BLACK_Poker>()) box.push_back(card);
  }
}

// Moves the front card from the box to the desk list, topping up an empty box first. Callers must
// expect null when no card could be made.
BLACK_Poker* BlackJackWindow::TakeCard() {
  CreatePokerModeByCount(1);
  if (!blackPoker3d || blackPoker3d->PokerMods_Box.empty()) return nullptr;
  BLACK_Poker* card = blackPoker3d->PokerMods_Box.front().get();
  blackPoker3d->PokerMods_Box.erase(blackPoker3d->PokerMods_Box.begin());
  blackPoker3d->PokerMods_Desk.push_back(card);
  return card;
}

void BlackJackWindow::Deal(const pb::BlackCardItem& record, float delay, int hand) {
  // The card is taken before the delay, so several cards dealt together each get their own; it
  // joins a hand only once its delay is over.
  if (BLACK_Poker* card = TakeCard()) StartRoutine(delayFapai(card, record, delay, hand));
}

Object* BlackJackWindow::CaculCardsParent(int owner, int hand) const {
  if (!blackPoker3d) return nullptr;
  MovebleModel* grid = nullptr;
  if (owner == kBanker) {
    grid = blackPoker3d->bankergrid.get();
  } else if (owner == AccountUtil::UserID()) {
    grid = blackPoker3d->GridOf(0, hand);
  } else if (const Black_Player* seat = GetPlayerByID(owner);
             seat && (seat->seatIndex == 1 || seat->seatIndex == 2)) {
    // For the other two seats, every hand except 0 lies on the second grid.
    grid = blackPoker3d->GridOf(seat->seatIndex, hand == 0 ? 0 : 1);
  } else {
    // An owner who is not seated still gets a grid, so the card has a parent.
    grid = blackPoker3d->mypokergrid.get();
  }
  return grid ? &grid->object() : nullptr;
}

Vec3 BlackJackWindow::GetCardEndPos(int owner, int hand) const {
  // Each card lies 30 further right and 5 less in z. Both dealing paths add the card to its list
  // before asking, so n counts the card itself: the first lands at (30, 0, 468), the third at (90,
  // 0, 458).
  const auto place = [](size_t n) { return Vec3(30.0f * n, 0, 473 - 5.0f * n); };
  if (owner < 1) {
    const float n = static_cast<float>(bankerpokerList.size());
    // The banker's cards sit closer and step down a little: his second lands at (40, -4, 463).
    return {20 * n, -2 * n, 473 - 5 * n};
  }
  const Black_Player* seat = GetPlayerByID(owner);
  if (seat && (seat->seatIndex == 0 || seat->seatIndex == 1 || seat->seatIndex == 2)) {
    const bool first = seat->seatIndex == 0 ? hand < 1 : hand == 0;
    return place(first ? seat->pokerList.size() : seat->splitpokerList.size());
  }
  Log::Info("can not find this playerid:{}", owner);
  return Vec3(0);
}

Vec3 BlackJackWindow::GetCardEndEuler(int seatIndex, bool faceDown) const {
  // Index -1 is the banker, the only one whose card may lie face down; for the seats faceDown is
  // ignored.
  if (seatIndex == -1) return {faceDown ? kFaceDown : kFaceUp, 0, 0};
  if (seatIndex >= 0 && seatIndex <= 2) return {kFaceUp, 0, 0};
  Log::Info("can not find player index...");
  return Vec3(0);
}

Vec3 BlackJackWindow::GetCardEndScale(int owner) const {
  if (owner == kBanker || owner == AccountUtil::UserID()) return kCardScale;
  if (const Black_Player* seat = GetPlayerByID(owner);
      seat && (seat->seatIndex == 1 || seat->seatIndex == 2)) {
    return kCardScale;
  }
  Log::Info("can not find this playerid:{}", owner);
  // An owner not found at the table gets a tiny card, 0.02 against the usual 0.25.
  return kLostScale;
}

// Counted afresh from the whole list each time, so no running total has to be kept in step when a
// card is turned or added.
int BlackJackWindow::GetBankersPoints() const {
  std::vector<BlackjackCard> cards;
  for (const BLACK_Poker* card : bankerpokerList) {
    if (card) cards.push_back({card->pokerType, card->realnum, card->secondreal});
  }
  return PointsOfValues(cards).total;
}

void BlackJackWindow::FapaiRightNow(BLACK_Poker& card, const pb::BlackCardItem& record, int hand) {
  const int owner = record.iplayerid();
  card.object().SetActive(true);
  if (Object* grid = CaculCardsParent(owner, hand)) card.SetPokersParent(*grid);
  // The number goes on before the card joins a list, because the points are counted from the cards
  // in it.
  card.SetserialNum(record.icardid());
  card.iswho = owner;
  card.SetBackPic();
  Black_Player* seat = owner != kBanker ? GetPlayerByID(owner) : nullptr;
  // Matches neither a seat nor the banker's -1, so an owner who is not found falls through to the
  // logged default in GetCardEndEuler.
  int seatIndex = -99;
  if (seat) {
    seatIndex = seat->seatIndex;
    auto& list = hand < 1 ? seat->pokerList : seat->splitpokerList;
    list.push_back(&card);
    hand < 1 ? seat->UpdatePlayersPoints(true) : seat->UpdateSecPoints(true);
    if (blackPoker3d) blackPoker3d->RepositionPokerByID(seat->seatIndex, hand);
    // The second badge is used only when the seat is split and the card belongs to its second
    // hand.
    pointShow* badge = seat->issplit && hand >= 1 ? seat->pokerPoint2.get() : seat->pokerPoint.get();
    if (badge) badge->MoveToRight(static_cast<int>(list.size()));
  } else if (owner == kBanker) {
    seatIndex = -1;
    bankerpokerList.push_back(&card);
    if (blackPoker3d) blackPoker3d->RepositionPokerByID(-1, 0);
    if (bankerPoint) bankerPoint->SetBankersPoint(GetBankersPoints(), false);
  }
  // Where the flight would end, at once.
  card.object().SetLocalPosition(GetCardEndPos(owner, hand));
  // A card number below 1 means the card is not known yet, so it lies face down.
  card.object().SetLocalEulerAngles(GetCardEndEuler(seatIndex, record.icardid() < 1));
  card.object().SetLocalScale(GetCardEndScale(owner));
}

// The card and record are taken by value because the routine goes on after the caller's own have
// gone. The steps match FapaiRightNow, except that the card flies and the points change when it
// lands.
Routine BlackJackWindow::delayFapai(Ref<BLACK_Poker> card, pb::BlackCardItem record, float delay, int hand) {
  if (delay > 0) co_await Seconds(delay);
  // The card may have been destroyed during the wait.
  if (!card) co_return;
  const int owner = record.iplayerid();
  card->object().SetActive(true);
  if (Object* grid = CaculCardsParent(owner, hand)) card->SetPokersParent(*grid);
  card->SetserialNum(record.icardid());
  card->iswho = owner;
  card->SetBackPic();
  // Looked up after the delay, so a player who left meanwhile is simply not found.
  Black_Player* seat = owner != kBanker ? GetPlayerByID(owner) : nullptr;
  Action landed;
  int seatIndex = -99;
  if (seat) {
    seatIndex = seat->seatIndex;
    auto& list = hand < 1 ? seat->pokerList : seat->splitpokerList;
    list.push_back(card.get());
    if (blackPoker3d) blackPoker3d->RepositionPokerByID(seat->seatIndex, hand);
    pointShow* badge = seat->issplit && hand >= 1 ? seat->pokerPoint2.get() : seat->pokerPoint.get();
    if (badge) badge->MoveToRight(static_cast<int>(list.size()));
    // The landing callback runs after the flight, when the seat may be gone, so it holds a Ref and
    // tests it.
    const Ref<Black_Player> alive = seat;
    landed = [alive, hand] {
      if (alive) hand < 1 ? alive->UpdatePlayersPoints(true) : alive->UpdateSecPoints(true);
    };
  } else if (owner == kBanker) {
    seatIndex = -1;
    bankerpokerList.push_back(card.get());
    if (blackPoker3d) blackPoker3d->RepositionPokerByID(-1, 0);
    if (bankerPoint) bankerPoint->MoveToRight(static_cast<int>(bankerpokerList.size()));
    landed = [this] {
      if (bankerPoint) bankerPoint->SetBankersPoint(GetBankersPoints(), true);
    };
  }
  // The end of the flight is worked out now, with the card already in its list; cards dealt later
  // do not shift it.
  card->Fapai(GetCardEndPos(owner, hand), GetCardEndEuler(seatIndex, record.icardid() < 1),
              GetCardEndScale(owner), std::move(landed));
}

// Cards laid at once, as a join names them: the banker's first may lie face down before his turn, and one
// that cannot be is left out.
void BlackJackWindow::PutPokerOnDesk(const std::vector<int>& ids, int owner, int hand) {
  for (size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    if (!CardCanBe(id, owner == kBanker && i == 0)) {
      Log::Warn("a join's card that cannot be: {} of {}", id, owner);
      continue;
    }
    BLACK_Poker* card = TakeCard();
    if (!card) continue;
    pb::BlackCardItem record;
    record.set_icardid(id);
    // A record is built so that a joined card takes the same path as a dealt one; the banker's
    // hidden card, with number 0, ends up face down that way.
    record.set_iplayerid(owner);
    FapaiRightNow(*card, record, hand);
  }
}

void BlackJackWindow::BackAllPoker() {
  if (!blackPoker3d) return;
  for (BLACK_Poker* card : blackPoker3d->PokerMods_Desk) {
    // Cards already taken but still waiting for their delay are on the desk list too, though
    // inactive, and are passed over.
    if (card && card->object().activeSelf()) card->BackCard();
  }
}

void BlackJackWindow::HideAllPoker() {
  if (blackPoker3d) {
    blackPoker3d->ResetAllPoker();
    blackPoker3d->ResetPokerParent();
  }
  // Cleared even when there is no card table, so the next round starts with the banker's hidden
  // card counted as unopened.
  bankerAnpaiOpen = false;
}

}  // namespace hall
