/*
 * Turns a card number into a kind, values and a face, and plays the card's way from the shoe to a
 * hand and on to the collecting point. SetPokerInfo prepares a card; Fapai then deals it and
 * stores the scale from which OpenCard starts. The four motions pass through Enter, which hands
 * them to the staged base class and clears the stage before the caller's action runs. The table
 * keeps cards in use and spare cards in two lists, and a reset gathers them all in the spare one,
 * hidden at the shoe.
 */
#include "games/cards/blackjack/cards.h"

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "engine/time/time.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr float kDealShare = 0.3f, kMoveShare = 0.1f, kBackScaleShare = 0.5f;
constexpr size_t kFace = 0, kBack = 1;
constexpr float kHalfTurn = 180;
constexpr char kCardBundle[] = "pokercardsres";
const Vec3 kSplitEuler{-5, 180, 180};

// The result can be null when the bundle has no such image; the callers check for that before
// changing a material.
PicturePtr CardPicture(const std::string& name) {
  return SyncLoadManager::Ins().FindImage(kCardBundle, "image/papercard/" + name + ".png");
}

}  // namespace

// The order matters: the kind is found first, SetPokerType goes on to the values, and the face
// comes last.
void BLACK_Poker::SetserialNum(int card) {
  serialnum_ = card;
  SetPokerType();
  SetSigns();
}

void BLACK_Poker::SetPokerType() {
  pokerType = BlackjackCardOf(serialnum_).kind;
  SetRealValue();
}

// Relies on pokerType being current, since the check for an unknown card reads the member and not
// the fresh lookup. Call it through SetPokerType after a number changes.
void BLACK_Poker::SetRealValue() {
  const BlackjackCard value = BlackjackCardOf(serialnum_);
  realnum = value.realnum;
  secondreal = value.secondreal;
  if (pokerType == BLACK_POKER_TYPE::BLACK_UNKONW) Log::Info("this is bankers anpai,value = 0");
}

// Number 5 looks for image/papercard/POKER5.png. A number without a picture of its own shows the
// card back on its face side as well, and if that is missing too the old picture stays.
void BLACK_Poker::SetSigns() {
  if (!pokerimage) return;
  PicturePtr face = CardPicture("POKER" + std::to_string(serialnum_));
  if (!face) face = CardPicture("BackImage");
  if (face) pokerimage->MaterialFor(kFace).picture = std::move(face);
}

void BLACK_Poker::SetBackPic() {
  if (PicturePtr back = CardPicture("BackImage"); back && pokerimage)
    pokerimage->MaterialFor(kBack).picture = back;
}

void BLACK_Poker::SetPokerInfo(int value, int playerid) {
  SetserialNum(value);
  iswho = playerid;
  SetBackPic();
}

// Null while the card hangs under no table; the shoe's place and turn are then used as world
// values.
Object* BLACK_Poker::Frame() const {
  BlackFight* table = object().GetComponentInParent<BlackFight>();
  return table ? &table->object() : nullptr;
}

// Position and rotation are set in world space from the table's frame, so the card reaches the
// same shoe whichever grid or box is its parent. The scale stays local to that parent.
void BLACK_Poker::PutAtShoe() {
  Object* frame = Frame();
  object().SetPosition(frame ? frame->TransformPoint(sendStartPos) : sendStartPos);
  const Quat turn = FromEuler(sendStartEuler);
  object().SetRotation(frame ? frame->rotation() * turn : turn);
  object().SetLocalScale(sendStartScale);
}

// The stage is cleared before the action is called. An action may start the next stage, for
// example turning up a card just dealt, and clearing afterwards would wipe that new stage.
void BLACK_Poker::Enter(EPokerStage stage, const Stage& motion, Action callback) {
  stage_ = stage;
  Begin(motion, [this, callback = std::move(callback)] {
    stage_ = EPokerStage_none;
    if (callback) callback();
  });
}

void BLACK_Poker::Fapai(Vec3 epos, Vec3 euler, Vec3 scale, Action callback) {
  Log::Info("fapai,pos:({}, {}, {}),euler:({}, {}, {}),scale:{}", epos.x, epos.y, epos.z, euler.x, euler.y,
            euler.z, scale.x);
  AudioManager::Ins().play("effect_fapai");
  // A card taken from the spare ones was deactivated by HidePoker, so it has to be activated
  // before it can be seen moving.
  object().SetActive(true);
  // Kept for OpenCard, which starts from this scale.
  sendEndScale = scale;
  PutAtShoe();
  Enter(EPokerStage_fapai,
        {.place = epos,
         .placeShare = kDealShare,
         .scale = scale,
         .scaleShare = kDealShare,
         .turn = FromEuler(euler)},
        std::move(callback));
}

void BLACK_Poker::OpenCard(Action callback) {
  AudioManager::Ins().play("effect_fapai");
  // Brings the card to its full dealt scale first, in case it is turned up before the deal has
  // finished growing it.
  object().SetLocalScale(sendEndScale);
  // The target place is where the card already is, so it turns over on the spot. Half a turn is
  // added to its present local X angle: 10 becomes 190.
  Enter(EPokerStage_kaipai,
        {.place = object().localPosition(),
         .placeShare = kDealShare,
         .scale = openScale,
         .scaleShare = kDealShare,
         .turn = FromEuler(object().localEulerAngles() + Vec3(kHalfTurn, 0, 0)),
         .arrive = true},
        std::move(callback));
}

void BLACK_Poker::MoveToPos(Vec3 pos, Action callback) {
  Log::Info("SetMovePos,local euler:({}, {}, {})", object().eulerAngles().x, object().eulerAngles().y,
            object().eulerAngles().z);
  // Moving to a split hand ends at a fixed angle, whatever the card's turn was before.
  Enter(EPokerStage_movepai,
        {.place = pos,
         .placeShare = kMoveShare,
         .scale = moveScale,
         .scaleShare = kMoveShare,
         .turn = FromEuler(kSplitEuler)},
        std::move(callback));
}

// The only stage played in world terms, because the collecting point belongs to the table and not
// to the hand the card hangs under. The turn is therefore combined with the table's rotation here.
// At the end the card goes back to the shoe, hidden and ready for reuse.
void BLACK_Poker::BackCard() {
  Object* frame = Frame();
  const Quat turn = FromEuler(backPokerEuler);
  Enter(EPokerStage_shoupai,
        {.place = backPokerPos,
         .placeShare = kDealShare,
         .scale = backPokerScale,
         .scaleShare = kBackScaleShare,
         .turn = frame ? frame->rotation() * turn : turn,
         .world = true,
         .arrive = true},
        [this] { HidePoker(); });
}

void BLACK_Poker::HidePoker() {
  PutAtShoe();
  Stop();
  // Cleared by hand, so a card hidden in the middle of a motion does not go on reporting that
  // stage.
  stage_ = EPokerStage_none;
  object().SetActive(false);
}

void BLACK_Poker::Reset() {
  Log::Info("BLACK_Pokers.Reset:{}", Time::Now());
  HidePoker();
}

void BLACK_Poker::Describe(Type<BLACK_Poker>& type) {
  using Self = BLACK_Poker;
  type.FIELD(Self, pokerimage).FIELD(Self, index).FIELD(Self, sendStartPos).FIELD(Self, sendStartEuler);
  type.FIELD(Self, sendStartScale).FIELD(Self, sendEndScale).FIELD(Self, openScale).FIELD(Self, moveScale);
  type.FIELD(Self, backPokerPos).FIELD(Self, backPokerScale).FIELD(Self, backPokerEuler);
  // Writing this property goes through SetserialNum, so kind, values and face follow the number.
  type.Computed("serialNum", &Self::serialNum, &Self::SetserialNum);
  type.Field("IsWho", &Self::iswho).Field("realNum", &Self::realnum).Field("secondReal", &Self::secondreal);
  type.Method("IsValidPoker", &Self::IsValidPoker).Method("HidePoker", &Self::HidePoker);
  type.Method("BackCard", &Self::BackCard).Method("Reset", &Self::Reset);
  type.Method("SetPokerInfo", &Self::SetPokerInfo).Method("SetBackPic", &Self::SetBackPic);
}

// The card table

void BlackFight::OnStart() {
  ResetAllPoker();
  ResetPokerParent();
}

// Returns every card to the spare list and resets it. Empty references are dropped before the
// loop, which uses each card without a check.
void BlackFight::ResetAllPoker() {
  for (Ref<BLACK_Poker>& card : PokerMods_Desk) PokerMods_Box.push_back(card);
  PokerMods_Desk.clear();
  std::erase_if(PokerMods_Box, [](const Ref<BLACK_Poker>& card) { return !card; });
  for (BLACK_Poker* card : PokerMods_Box) {
    // The parent is changed before the reset, because Reset finds the table's frame through the
    // card's parents and sets its place in world space.
    if (pokerBox) card->SetPokersParent(*pokerBox);
    card->Reset();
  }
}

void BlackFight::ResetPokerParent() {
  for (MovebleModel* grid : {bankergrid.get(), mypokergrid.get(), mypokergrid1.get(), leftplayergrid.get(),
                             leftplayergrid1.get(), rightplayergrid.get(), rightplayergrid1.get()}) {
    if (grid) grid->ResetModel();
  }
}

// Counts only cards of the given owner. With owners 1, 2, 1 in the list, who 1 and index 1 skip
// the first card, pass over the second and return the third. An index beyond the owner's cards, or
// a negative one, gives null.
BLACK_Poker* BlackFight::GetPokerModel(int who, int index) const {
  int seen = 0;
  for (BLACK_Poker* card : PokerMods_Desk) {
    if (card && card->iswho == who && seen++ == index) return card;
  }
  return nullptr;
}

// Any negative seat means the banker, who has a single grid, so `first` is ignored there. Seats
// from 3 upward have none.
MovebleModel* BlackFight::GridOf(int seatindex, int first) const {
  const bool firstHand = first < 1;
  switch (seatindex) {
    case 0: return firstHand ? mypokergrid.get() : mypokergrid1.get();
    case 1: return firstHand ? leftplayergrid.get() : leftplayergrid1.get();
    case 2: return firstHand ? rightplayergrid.get() : rightplayergrid1.get();
    default: return seatindex < 0 ? bankergrid.get() : nullptr;
  }
}

void BlackFight::RepositionPokerByID(int seatindex, int first) {
  if (MovebleModel* grid = GridOf(seatindex, first)) grid->MoveStraight();
}

void BlackFight::Describe(Type<BlackFight>& type) {
  using Self = BlackFight;
  type.FIELD(Self, bankergrid).FIELD(Self, mypokergrid).FIELD(Self, mypokergrid1).FIELD(Self, leftplayergrid);
  type.FIELD(Self, leftplayergrid1).FIELD(Self, rightplayergrid).FIELD(Self, rightplayergrid1);
  type.FIELD(Self, pokerBox).Method("ResetAllPoker", &Self::ResetAllPoker);
  type.Method("ResetPokerParent", &Self::ResetPokerParent).Method("GetPokerModel", &Self::GetPokerModel);
  type.Method("RepositionPokerByID", &Self::RepositionPokerByID);
}

}  // namespace hall
