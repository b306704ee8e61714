/*
 * Runs one seat at the blackjack table: the badge with a hand's points and result, and the seat's
 * player, cards and chips. Points are counted from the cards in a hand and passed to its badge. A
 * bet sent ahead waits in tmpList until UpdateBetList moves its chips to chipList or
 * DespawnFailedChips takes them back; insurance chips lie in insurList. The counts change as soon
 * as a chip is sent, while its flight starts after a delay. ResetPlayersPoint clears cards, chips
 * and counts together.
 */
#include "games/cards/blackjack/seat.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "core/services/mem_pool.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/cards/blackjack/cards.h"
#include "games/cards/blackjack/chips.h"
#include "games/cards/blackjack/rules.h"
#include "games/cards/blackjack/table.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_data_mgr.h"
#include "lobby/social/chat/baccaret_chat_item.h"
#include "protocol/games/blackjack.pb.h"
#include "protocol/lobby/chat.pb.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"
#include "ui/chips/fly_text.h"
#include "ui/language/localised.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kLobbyBundle[] = "gamelobbyres";
constexpr char kChipTemplate[] = "Prefab/Chips/BJ_Flychips";
constexpr int kPrepared = 5, kCullAbove = 100;
constexpr int kHeadEffect = 1002;
constexpr int kScatter = 35;  // chips land within this of their spot
constexpr int kSpin = 90;
constexpr float kOfflineAlpha = 0.3f;
constexpr float kBadgeStep = 12;
constexpr Color kOwnName = Color::Bytes(87, 185, 209);
constexpr Vec3 kButtonsFromSeat{50, 100, 0};
// Button n lies at -210 + 105 * n: the first at -210, the third at 0, the fourth at 105.
constexpr float kButtonGap = 105, kFirstButton = -210;

PicturePtr LobbyPicture(const std::string& path) {
  return SyncLoadManager::Ins().FindImage(kLobbyBundle, path);
}

const Object* ChipPrototype() { return ResourcesLoadManager::Ins().Load(kChipTemplate, true).Get<Object>(); }

int RandomSpin() { return The<Random>().Range(-kSpin, kSpin); }

}  // namespace

// The badge

void pointShow::Frame(const char* name) {
  if (pointframe) pointframe->SetSpriteName(name);
}

// A name that the atlas does not hold blanks the picture.
void pointShow::Result(std::string name) {
  result_ = std::move(name);
  if (resultSprite) resultSprite->SetSpriteName(result_);
}

// Curpoint2 has to be set before this call, because the text is built from both: a low of 7 and a
// value of 17 read "7/17", while a low of 0 leaves just "17".
void pointShow::SetCurpoint(int value) {
  curpoint_ = value;
  if (pointframe) pointframe->object().SetActive(true);
  if (pointlable) {
    pointlable->object().SetActive(true);
    pointlable->SetText(Curpoint2 >= 1 ? fmt::format("{}/{}", Curpoint2, value) : std::to_string(value));
  }
  // Takes away the picture of the last result, so that here only a bust puts one up.
  Result("");
  if (value <= 0) return HidePointShow();
  if (value > kBlackjackPoints) {
    Frame("frame_point_2");
    Result("ico_bj_bust");
  } else {
    Frame("frame_point_1");
  }
}

// The badge is switched on before the points are set, because SetCurpoint switches it off again
// for a hand worth nothing. In the other order an empty badge would stay on the table.
void pointShow::SetPointShow(int point, int point2, bool playaudio) {
  object().SetActive(true);
  Curpoint2 = point2;
  SetCurpoint(point);
  if (point > kBlackjackPoints && playaudio) AudioManager::Ins().play("bust");
}

// Nothing counted yet (the banker holds only the hidden card): no badge, rather than a 0 beside a card face
// down.
void pointShow::SetBankersPoint(int point, bool playaudio) {
  if (point <= 0) return HidePointShow();
  object().SetActive(true);
  // Stored directly and not through SetCurpoint, so the banker's text is the plain total whatever
  // Curpoint2 holds.
  curpoint_ = point;
  if (pointframe) pointframe->object().SetActive(true);
  if (pointlable) {
    pointlable->object().SetActive(true);
    pointlable->SetText(std::to_string(point));
  }
  Frame("frame_point_1");
  Result("");
  if (point > kBlackjackPoints) {
    Frame("frame_point_2");
    Result("ico_bj_bust");
    if (playaudio) AudioManager::Ins().play("bust");
  }
}

// The number follows HandEnd: 0 for a push, 1 for a win, 2 for a loss. Any other number clears the
// picture. The order of the pictures must stay in step with that enum.
void pointShow::ShowResultSprit(int reslut) {
  static constexpr const char* kPictures[] = {"ico_bj_push", "ico_bj_win", "ico_bj_lose"};
  Result(reslut >= 0 && reslut < std::ssize(kPictures) ? kPictures[reslut] : "");
}

// A lost hand gets the same frame as a bust one; the third frame is used for a win alone.
void pointShow::UpdatePointFrameColor(bool win) { Frame(win ? "frame_point_3" : "frame_point_2"); }

// The effect takes the place of the number: frame and label go off while the badge object itself
// stays on. SetCurpoint and SetBankersPoint switch the two on again for the next count.
void pointShow::ShowBlackFx(bool isblackjack) {
  if (!isblackjack) return;
  object().SetActive(true);
  if (pointframe) pointframe->object().SetActive(false);
  if (pointlable) pointlable->object().SetActive(false);
  // While an effect is held, a repeated call starts neither a second one nor its sound.
  if (blackjackFx_.get()) return;
  blackjackFx_.Play(kBlackjackEffect, burstAt ? *burstAt : object());
  blackjackShown_ = true;
  AudioManager::Ins().play("blackjack");
}

// Puts the badge back at its starting place as well as hiding it, since showing points does not
// place it and the next hand would otherwise appear where MoveToChange or MoveToRight had left it.
void pointShow::HidePointShow() {
  blackjackFx_.Cancel();
  blackjackShown_ = false;
  ResetToInitialPos();
  object().SetActive(false);
}

// The result picture has two places, and isfirst decides which is the resting one: here the first
// badge uses rsdownpos and the other rsuppos, and MoveToChange swaps them.
void pointShow::ResetToInitialPos() {
  Object& badge = twepos ? twepos->object() : object();
  badge.SetLocalPosition(initialPos);
  if (resultSprite) resultSprite->object().SetLocalPosition(isfirst ? rsdownpos : rsuppos);
}

void pointShow::MoveToChange(int cardcount) {
  if (twepos) {
    twepos->from = twepos->object().localPosition();
    // Each card adds 12 to x, so a changePos.x of 40 and three cards give a target of 76.
    twepos->to = {changePos.x + kBadgeStep * cardcount, changePos.y, changePos.z};
    twepos->Restart();
  }
  if (resultSprite) resultSprite->object().SetLocalPosition(isfirst ? rsuppos : rsdownpos);
}

// The target is measured from initialPos and not from the present place, so repeated calls do not
// add up: three cards mean initialPos.x + 36 however often it is called. Height and depth stay as
// they are.
void pointShow::MoveToRight(int cardcount) {
  if (!twepos) return;
  const Vec3 here = twepos->object().localPosition();
  twepos->from = here;
  twepos->to = {initialPos.x + kBadgeStep * cardcount, here.y, here.z};
  twepos->PlayForward();
}

void pointShow::Describe(Type<pointShow>& type) {
  using Self = pointShow;
  type.FIELD(Self, changePos).FIELD(Self, initialPos).FIELD(Self, isfirst).FIELD(Self, pointframe);
  type.FIELD(Self, resultSprite).FIELD(Self, pointlable).FIELD(Self, twepos).FIELD(Self, burstAt);
  type.FIELD(Self, rsdownpos);
  // Curpoint is registered with its setter, so writing it through the type redraws the badge too.
  type.FIELD(Self, rsuppos).FIELD(Self, Curpoint2).Computed("Curpoint", &Self::Curpoint, &Self::SetCurpoint);
  type.Method("SetPointShow", &Self::SetPointShow).Method("SetBankersPoint", &Self::SetBankersPoint);
  type.Method("ShowResultSprit", &Self::ShowResultSprit).Method("ShowBlackFx", &Self::ShowBlackFx);
  type.Method("HidePointShow", &Self::HidePointShow).Method("MoveToChange", &Self::MoveToChange);
}

// The seat

void Black_Player::OnCreate() {
  // An effect that the seat already has is kept, and one is made only when there is none. It stays
  // off until SetUserShortInfo finds that the own player sits here.
  if (!headFX) headFX = AUIFxManager::PlayUIFx(kHeadEffect, object());
  if (headFX) headFX->SetActive(false);
  if (userTitle) userTitle->SetActive(false);
  OnTap(*this, object(), [this] { OnClickPlayer(); });
  // The pool is made ahead of the first bet. Without the prototype the seat still works and keeps
  // its counts, as TakeChip then gives null and its callers skip the chip.
  if (const Object* chip = ChipPrototype()) {
    AMemPool::CreatePrefabPool(chip, EMemPoolType::Default, kPrepared, false, kCullAbove);
  }
}

// These three read the player's record and fall back when the seat is empty, to kNoPlayer, seat 0
// and 0 chips. A SeatID of 0 alone therefore does not tell whether somebody sits here.
int Black_Player::UserID() const { return playerdata_ ? playerdata_->iplayerid() : kNoPlayer; }
int Black_Player::SeatID() const { return playerdata_ ? playerdata_->iseat() : 0; }
int64_t Black_Player::TotalChips() const { return playerdata_ ? playerdata_->stchips().ilongvalue() : 0; }

// The amount is stored before the label is looked at, so the count is right even on a seat without
// one. At zero the label's parent is hidden, which takes everything beneath it along.
void Black_Player::SetBetCounts(int64_t amount) {
  betcounts_ = amount;
  if (!betCountLabel) return;
  ChipFigure::ShowCompact(betCountLabel, amount);
  betCountLabel->object().parent()->SetActive(amount > 0);
}

void Black_Player::SetInSurCounts(int64_t amount) {
  insurcounts_ = amount;
  if (!insurCoutLabel) return;
  ChipFigure::ShowCompact(insurCoutLabel, amount);
  insurCoutLabel->object().parent()->SetActive(amount > 0);
}

void Black_Player::SetScdcurPoint(int value) {
  Scdcurpoint = value;
  if (pokerPoint2 && pokerPoint2->pointlable) pokerPoint2->pointlable->SetText(std::to_string(value));
}

// Seat 0 has the own circle, seat 1 the left one, and any other index the right one. The result is
// null when there is no table, so callers have to check it.
Object* Black_Player::insureCircle() const {
  BlackJackBG* bg = BlackJackBG::Instance();
  if (!bg) return nullptr;
  switch (seatIndex) {
    case 0: return bg->myInsureIcon.get();
    case 1: return bg->leftInsureIcon.get();
    default: return bg->rightInsureIcon.get();
  }
}

void Black_Player::SetUserShortInfo(const pb::Black_PlayerData& data) {
  // The seat keeps its own copy of the record, because the chip counts are written back into it as
  // bets go out and come back.
  playerdata_ = std::make_shared<pb::Black_PlayerData>(data);
  UpdateBaseInfo(data.szuserhead(), data.sznickname(), data.iachievementid(), data.ivip());
  const bool own = data.iplayerid() == AccountUtil::UserID();
  // The seat may have held another player before, so colour and effect are set in both cases and
  // not just switched on for the own player.
  if (userName) userName->SetColor(own ? kOwnName : Color{});
  if (headFX) headFX->SetActive(own);
  SetPlayersChipCount(data.stchips().ilongvalue(), false);
}

void Black_Player::UpdateBaseInfo(const std::string& head, const std::string& nickname, int achievementId,
                                  int viplevel) {
  if (userName) userName->SetLiteral(nickname);
  if (headImage) {
    // Undoes the dimming that SetAsOffLine leaves on the head picture.
    headImage->SetAlpha(1);
    AvatarView::Of(*headImage).Show(head);
  }
  if (headFrame) {
    // A level without a picture keeps the frame that is already shown.
    if (PicturePtr frame = LobbyPicture(fmt::format("vip/ico_vip{}_face", viplevel)))
      headFrame->SetPicture(frame);
  }
  if (achievementId >= 1 && achievement) {
    Log::Error("不确定的资源");
    const std::string path = FriendDataMgr::GetAchievementTexturePath(achievementId);
    if (PicturePtr badge = path.empty() ? nullptr : LobbyPicture(path)) achievement->SetPicture(badge);
  }
}

// Clears what belongs to the player and leaves cards, chips and bet counts alone; those are
// cleared by ResetPlayersPoint.
void Black_Player::ClearUserInfo() {
  playerdata_.reset();
  if (chipsCountLabel) chipsCountLabel->object().parent()->SetActive(false);
  if (userName) userName->SetLiteral("");
  // Seat 0 keeps its present frame, while the other seats get the picture of a free place.
  if (headFrame && seatIndex != 0) {
    headFrame->SetPicture(SyncLoadManager::Ins().FindImage("publicres", "frame_head_add"));
  }
  if (headImage) AvatarView::Of(*headImage).Clear();
  if (achievement) achievement->SetPicture(nullptr);
  if (!headFX) headFX = AUIFxManager::PlayUIFx(kHeadEffect, object());
  if (headFX) headFX->SetActive(false);
  StopTimer();
  if (chatItem) chatItem->Hide();
}

void Black_Player::StopTimer() {
  if (playerTimer && playerTimer->CoutdownRunning) playerTimer->ShutCountDown();
}

// Sets the player's total outright. For seat 0 it also updates the table's own display and the
// account, whereas ChangePlayersCount updates the display and leaves the account as it was.
void Black_Player::SetPlayersChipCount(int64_t totalcounts, bool /*needchangetitle*/) {
  if (chipsCountLabel) {
    ChipFigure::ShowCompact(chipsCountLabel, totalcounts);
    chipsCountLabel->object().parent()->SetActive(totalcounts > 0);
  }
  if (playerdata_) playerdata_->mutable_stchips()->set_ilongvalue(totalcounts);
  if (seatIndex != 0) return;
  if (BlackJackBG* bg = BlackJackBG::Instance()) bg->UpdateMyTotalChips(totalcounts, numchange);
  AccountUtil::SetPlayerChips(totalcounts);
}

// Moves the total by a difference: a bet of 100 passes -100 and its refund 100. On an empty seat
// there is no record to change, so the total stays 0.
void Black_Player::ChangePlayersCount(int64_t changes) {
  if (playerdata_) playerdata_->mutable_stchips()->set_ilongvalue(TotalChips() + changes);
  ChipFigure::ShowCompact(chipsCountLabel, TotalChips());
  if (seatIndex != 0) return;
  if (BlackJackBG* bg = BlackJackBG::Instance()) bg->UpdateMyTotalChips(TotalChips(), numchange);
}

void Black_Player::ResetPlayersPoint() {
  curpoint = curpoint2 = 0;
  // Clearing the chip lists further down does not touch the counts, so both are zeroed here on
  // their own.
  SetBetCounts(0);
  SetInSurCounts(0);
  for (auto* hand : {&pokerList, &splitpokerList}) {
    for (BLACK_Poker* card : *hand) {
      // The cards are only hidden; the lists drop their pointers and do not destroy them.
      if (card) card->HidePoker();
    }
    hand->clear();
  }
  ClearPlayersBetChips();
  ClearPlayersInsurChips();
  isdouble = issplit = numchange = havechanged = totalSetByDeal = false;
  if (pokerPoint) pokerPoint->HidePointShow();
  if (pokerPoint2) pokerPoint2->HidePointShow();
  if (Object* circle = insureCircle()) circle->SetActive(false);
  if (!playerdata_ || UserID() < 0) SetPlayersChipCount(0, false);
}

// Counts from the values that the cards on the table carry, not from card ids. An ace and a six
// give a total of 17 and a low of 7, and the badge reads "7/17".
void Black_Player::UpdatePlayersPoints(bool playaudio) {
  std::vector<BlackjackCard> cards;
  for (const BLACK_Poker* card : pokerList) {
    if (card) cards.push_back({card->pokerType, card->realnum, card->secondreal});
  }
  const HandPoints points = PointsOfValues(cards);
  curpoint = points.total;
  curpoint2 = points.low;
  if (pokerPoint) pokerPoint->SetPointShow(points.total, points.low, playaudio);
}

void Black_Player::UpdateSecPoints(bool playaudio) {
  std::vector<BlackjackCard> cards;
  for (const BLACK_Poker* card : splitpokerList) {
    if (card) cards.push_back({card->pokerType, card->realnum, card->secondreal});
  }
  const HandPoints points = PointsOfValues(cards);
  Seccurpoint2 = points.low;
  // This writes the bare total into the second badge. SetPointShow below then writes the full
  // text, with the low count of a soft hand, so it has to come second.
  SetScdcurPoint(points.total);
  if (pokerPoint2) pokerPoint2->SetPointShow(points.total, points.low, playaudio);
}

// Needs both badges, as it is meant for a split hand. Each moves by the number of cards in its own
// hand, so the two can end at different distances.
void Black_Player::ResultSpritExchange() {
  if (!pokerPoint || !pokerPoint2) return;
  pokerPoint->MoveToChange(static_cast<int>(pokerList.size()));
  pokerPoint2->MoveToChange(static_cast<int>(splitpokerList.size()));
}

void Black_Player::SaySomeThing(const pb::BJL_MessageRes* chatInfo) {
  if (chatInfo && chatItem) chatItem->Show(chatInfo->szmsg());
}

void Black_Player::ShowFlyText(int64_t chips) {
  // The text is cloned on first use and then kept, so later calls only reset it and show the new
  // amount.
  if (!flytext_ && flyTextPrototype) {
    Object& made = flyTextPrototype->Clone(&object());
    made.SetActive(true);
    made.SetLocalPosition(Vec3(0));
    made.SetUniformScale(1);
    flytext_ = made.GetComponent<FlyText>();
  }
  if (!flytext_) return;
  flytext_->ResetFlyText();
  flytext_->ShowFlyText(chips);
}

void Black_Player::SetAsOffLine() {
  if (headImage) headImage->SetAlpha(kOfflineAlpha);
}

void Black_Player::OnClickPlayer() {
  if (UserID() <= 0) return;
  // The id has to be in the globals before the window opens, since Show is given nothing but the
  // window's name.
  globals().current_playersID = UserID();
  UIManager::Ins().Show("PlayerInfo");
}

// Chips

Vec3 Black_Player::LocalOf(const Object* point) const { return point ? point->localPosition() : Vec3(0); }

// Draws a new spot on every call, so that chips do not cover each other exactly. A caller that
// needs the same spot twice has to keep the result.
Vec3 Black_Player::BetPos() const {
  Random& chance = The<Random>();
  return betpos + Vec3(chance.Range(-kScatter, kScatter), chance.Range(-kScatter, kScatter), 0);
}

Vec3 Black_Player::InsurePos() const {
  Random& chance = The<Random>();
  return insurpos + Vec3(chance.Range(-kScatter, kScatter), chance.Range(-kScatter, kScatter), 0);
}

// For the fourth button, place 3, x is 50 - 210 + 315 = 155 from the seat's chip spot and y is 100
// above it. A negative index counts as the first button.
Vec3 Black_Player::GetChipsPosPrice(int price) const {
  int place = 0;
  if (BlackJackBG* bg = BlackJackBG::Instance()) place = std::max(0, bg->ButtonIndexOf(price));
  return LocalOf(chipsPostion.get()) + kButtonsFromSeat + Vec3(kButtonGap * place + kFirstButton, 0, 0);
}

// The own chips leave from the button that was pressed, those of other seats from the seat's chip
// spot.
Vec3 Black_Player::GetChipsFlyFromPos(int price) const {
  return seatIndex == 0 ? GetChipsPosPrice(price) : LocalOf(chipsPostion.get());
}

// The seconds over which the starts of a batch are spread. It grows more slowly than the batch, so
// large ones run denser: 5 chips in 0.4 start 0.08 apart, 50 chips in 2.0 start 0.04 apart.
float Black_Player::GetDelayTimeByCounts(int couts) {
  if (couts < 6) return 0.4f;
  if (couts <= 15) return 1.0f;
  if (couts <= 30) return 1.5f;
  if (couts <= 50) return 2.0f;
  if (couts <= 100) return 2.5f;
  return 2.8f;
}

BJ_Flychips* Black_Player::TakeChip(bool isinsurance) {
  Object* parent = isinsurance ? insurParent.get() : chipParent.get();
  const Object* prototype = ChipPrototype();
  Object* made = prototype ? AGameFxMgr::Spawn(prototype, parent) : nullptr;
  if (!made) return nullptr;
  // A chip from the pool can still have the place and size of its last use, so both are set anew.
  made->SetLocalPosition(Vec3(0));
  made->SetUniformScale(1);
  BJ_Flychips* chip = made->GetComponent<BJ_Flychips>();
  // A chip handed back in mid-flight rests until it is sent on a flight of its own.
  if (chip) {
    chip->Tpos().SetEnabled(false);
    chip->Trot().SetEnabled(false);
  }
  return chip;
}

// The name is taken by value, because the chip may be back in the pool or carry another sound
// before the wait is over.
Routine Black_Player::DelayPlayAudio(std::string music, float delay) {
  co_await Seconds(delay);
  if (!music.empty()) AudioManager::Ins().play(music);
}

void Black_Player::ChipsFly(int price, Vec3 frompos, Vec3 topos, float delay, bool isinsurance, bool pre) {
  // A chip sent ahead lies under the bet's parent and goes into tmpList, even if isinsurance is
  // set.
  BJ_Flychips* chip = TakeChip(isinsurance && !pre);
  if (!chip) return;
  (pre ? tmpList : isinsurance ? insurList : chipList).push_back(chip);
  // Has to come before the routines below, because it sets the sound that is handed to
  // DelayPlayAudio.
  chip->SetChipsInfo(price);
  PositionTween& flight = chip->Tpos();
  // A reused chip may still have the handler from FlyHome or DealerToPlayer that hands it back on
  // landing. Left in place, it would make this chip vanish as soon as it reached the table.
  flight.ClearOnFinished();
  flight.from = frompos;
  flight.to = topos;
  flight.delay = delay;
  flight.ResetToBeginning();
  flight.SetEnabled(true);
  // The glitter waits until 0.2 seconds after the flight starts. Both routines belong to the seat,
  // so StopAllRoutines ends them.
  StartRoutine(chip->ShowFangzhuanFX(delay + 0.2f));
  StartRoutine(DelayPlayAudio(chip->chipsAudio, delay));
  flight.PlayForward();
  RotationTween& spin = chip->Trot();
  spin.from = Vec3(0);
  spin.to = {0, 0, static_cast<float>(RandomSpin())};
  spin.delay = delay;
  spin.ResetToBeginning();
  spin.SetEnabled(true);
  spin.PlayForward();
}

// Lays a chip down without flight or sound. The place is set after TakeChip, which moves the chip
// to zero.
void Black_Player::ChipsPutOnPos(int price, Vec3 targetpos, bool isinsurance) {
  BJ_Flychips* chip = TakeChip(isinsurance);
  if (!chip) return;
  chip->object().SetLocalPosition(targetpos);
  chip->object().SetLocalEulerAngles({0, 0, static_cast<float>(RandomSpin())});
  (isinsurance ? insurList : chipList).push_back(chip);
  chip->SetChipsInfo(price);
}

void Black_Player::DealerToPlayer(int price, float delay) {
  BJ_Flychips* chip = TakeChip(false);
  if (!chip) return;
  chip->SetChipsInfo(price);
  PositionTween& flight = chip->Tpos();
  flight.from = LocalOf(heguanPostion.get());
  flight.to = LocalOf(chipsPostion.get());
  flight.delay = delay;
  flight.ResetToBeginning();
  Object* flying = &chip->object();
  // This chip is in none of the seat's lists, so the clearing methods do not reach it and the
  // handler is what returns it to the pool.
  flight.SetOnFinished(*this, [flying] { AGameFxMgr::Despawn(flying); });
  flight.SetEnabled(true);
  flight.PlayForward();
  StartRoutine(DelayPlayAudio(chip->chipsAudio, delay));
}

// Starts from where the chip is now, so one that is still on its way turns round without a jump.
// The chip goes back to the pool on landing, so the caller must take it out of its list, as both
// callers here do.
void Black_Player::FlyHome(BJ_Flychips& chip, Vec3 target, float delay) {
  PositionTween& flight = chip.Tpos();
  flight.from = chip.curPos();
  flight.to = target;
  flight.delay = delay;
  flight.ResetToBeginning();
  Object* flying = &chip.object();
  flight.SetOnFinished(*this, [flying] { AGameFxMgr::Despawn(flying); });
  flight.SetEnabled(true);
  flight.PlayForward();
  StartRoutine(DelayPlayAudio(chip.chipsAudio, delay));
}

void Black_Player::MyChipPreSendToDesk(const std::vector<int>& pricelist) {
  const float spread = GetDelayTimeByCounts(static_cast<int>(pricelist.size()));
  for (size_t i = 0; i < pricelist.size(); ++i) {
    const int price = pricelist[i];
    // Ten chips share 1.0 second, so the chip at index 3 starts after 0.3. An empty list never
    // reaches the division.
    ChipsFly(price, GetChipsFlyFromPos(price), BetPos(), spread / pricelist.size() * i, false, true);
    // Counted at once, before the server has answered. UpdateBetList therefore moves chips without
    // counting again, and DespawnFailedChips takes the amount off.
    SetBetCounts(BetCounts() + price);
    ChangePlayersCount(-price);
    Log::Info("MyChipPreSendToDesk,price:{},betcounts:{},totalchips:{}", price, BetCounts(), TotalChips());
  }
}

// Moves one waiting chip for each price, the oldest first, so a list of 100, 100 moves two chips.
// A price with no waiting chip is passed over.
void Black_Player::UpdateBetList(const std::vector<int>& pricelist) {
  for (const int price : pricelist) {
    const auto found = std::ranges::find_if(
        tmpList, [price](const Ref<BJ_Flychips>& chip) { return chip && chip->curPrice() == price; });
    if (found == tmpList.end()) continue;
    chipList.push_back(*found);
    tmpList.erase(found);
  }
}

void Black_Player::DespawnFailedChips(const std::vector<int>& pricelist, bool refund) {
  for (const int price : pricelist) {
    // Searches from the back, so the chip sent last is the first to go.
    const auto found = std::ranges::find_if(
        tmpList.rbegin(), tmpList.rend(),
        [price](const Ref<BJ_Flychips>& chip) { return chip && chip->curPrice() == price; });
    if (found != tmpList.rend()) {
      AGameFxMgr::Despawn(&(*found)->object());
      // The base of a reverse iterator points one past its element, so it is advanced once to
      // erase the chip that was found.
      tmpList.erase(std::next(found).base());
    }
    // Count and refund follow the price even when no chip was found, and the bet never falls below
    // zero.
    SetBetCounts(std::max<int64_t>(0, BetCounts() - price));
    if (refund) ChangePlayersCount(price);
    Log::Info("DespawnFailedChips,price:{},totalchips:{}", price, TotalChips());
  }
}

// Shows bets as already lying on the table, with the same counting as PlayerSendToDesk but no
// flight.
void Black_Player::PutChipsOnToDesk(const std::vector<int>& pricelist, bool isinsure) {
  for (const int price : pricelist) {
    ChipsPutOnPos(price, isinsure ? InsurePos() : BetPos(), isinsure);
    isinsure ? SetInSurCounts(InSurCounts() + price) : SetBetCounts(BetCounts() + price);
    ChangePlayersCount(-price);
  }
}

void Black_Player::PlayerSendToDesk(const std::vector<int>& pricelist, bool isinsure) {
  const float spread = GetDelayTimeByCounts(static_cast<int>(pricelist.size()));
  for (size_t i = 0; i < pricelist.size(); ++i) {
    const int price = pricelist[i];
    // These chips skip tmpList and go straight to their final list, as no answer is awaited for
    // them. They start from the seat's chip spot, for seat 0 too.
    ChipsFly(price, LocalOf(chipsPostion.get()), isinsure ? InsurePos() : BetPos(),
             spread / pricelist.size() * i, isinsure, false);
    isinsure ? SetInSurCounts(InSurCounts() + price) : SetBetCounts(BetCounts() + price);
    ChangePlayersCount(-price);
  }
}

// Only the picture of a payout: neither the player's total nor the bet count changes here.
void Black_Player::DealerSendToDesk(const std::vector<int>& pricelist, bool /*isinsure*/) {
  const float spread = GetDelayTimeByCounts(static_cast<int>(pricelist.size()));
  for (size_t i = 0; i < pricelist.size(); ++i) DealerToPlayer(pricelist[i], spread / pricelist.size() * i);
}

void Black_Player::BetChipsFlyBack(bool iswin, bool isreturn) {
  // Ends the sounds and glitters still waiting from earlier flights. It must run before FlyHome,
  // whose own sounds would be stopped otherwise.
  StopAllRoutines();
  const size_t n = chipList.size();
  const float spread = GetDelayTimeByCounts(static_cast<int>(n));
  // Runs from the back, so erasing a chip leaves the indexes still to come valid. The delay uses
  // the index and the first size, so the chip at the front still leaves first.
  for (size_t index = n; index-- > 0;) {
    BJ_Flychips* chip = chipList[index].get();
    const int price = chip ? chip->curPrice() : 0;
    if (chip) {
      Vec3 target = LocalOf((iswin ? chipsPostion : heguanPostion).get());
      // A return overrules iswin: the chips go back to the player and their price is added to his
      // total. A plain win moves the chips but adds nothing.
      if (isreturn) {
        target = seatIndex == 0 ? GetChipsPosPrice(price) : LocalOf(chipsPostion.get());
        ChangePlayersCount(price);
      }
      FlyHome(*chip, target, spread / n * index);
    }
    SetBetCounts(std::max<int64_t>(0, BetCounts() - price));
    chipList.erase(chipList.begin() + static_cast<ptrdiff_t>(index));
  }
}

void Black_Player::InsureChipsFlyBack(bool iswin) {
  StopAllRoutines();
  const size_t n = insurList.size();
  const float spread = GetDelayTimeByCounts(static_cast<int>(n));
  // The list is emptied before the flights begin, so insurList holds no chip that is about to
  // return to the pool.
  std::vector<Ref<BJ_Flychips>> leaving = std::move(insurList);
  insurList.clear();
  for (size_t index = 0; index < n; ++index) {
    BJ_Flychips* chip = leaving[index].get();
    if (!chip) continue;
    FlyHome(*chip, LocalOf((iswin ? chipsPostion : heguanPostion).get()), spread / n * index);
    // The price can still be read here, because the chip goes back to the pool only when its
    // flight ends.
    SetInSurCounts(std::max<int64_t>(0, InSurCounts() - chip->curPrice()));
  }
}

void Black_Player::ClearPlayersBetChips() {
  Log::Info("chiplist be cleared, playerid:{}", UserID());
  // Chips waiting for an answer are cleared with the placed ones. The bet count stays, so a caller
  // that wants it at zero sets it separately.
  for (auto* list : {&chipList, &tmpList}) {
    for (BJ_Flychips* chip : *list) {
      if (chip) AMemPool::Despawn(&chip->object(), EMemPoolType::Default);
    }
    list->clear();
  }
}

void Black_Player::ClearPlayersInsurChips() {
  for (BJ_Flychips* chip : insurList) {
    if (chip) AMemPool::Despawn(&chip->object(), EMemPoolType::Default);
  }
  insurList.clear();
}

void Black_Player::Describe(Type<Black_Player>& type) {
  using Self = Black_Player;
  type.FIELD(Self, achievement).FIELD(Self, headImage).FIELD(Self, headFrame).FIELD(Self, userName);
  type.FIELD(Self, userTitle).FIELD(Self, pokerPoint).FIELD(Self, pokerPoint2).FIELD(Self, chipsCountLabel);
  type.FIELD(Self, betCountLabel).FIELD(Self, insurCoutLabel).FIELD(Self, betpos).FIELD(Self, insurpos);
  type.FIELD(Self, heguanPostion).FIELD(Self, chipsPostion).FIELD(Self, chipParent).FIELD(Self, insurParent);
  type.FIELD(Self, playerTimer).FIELD(Self, headFX).FIELD(Self, chatItem).FIELD(Self, seatIndex);
  // Registered under a name other than the field's own, so code or data that goes by name has to
  // use flyText.
  type.Field("flyText", &Self::flyTextPrototype);
  // These have a getter alone, so through the type they can be read but not set.
  type.Computed("UserID", &Self::UserID)
      .Computed("SeatID", &Self::SeatID)
      .Computed("TotalChips", &Self::TotalChips);
  type.Computed("BetCounts", &Self::BetCounts).Computed("InSurCounts", &Self::InSurCounts);
  type.FIELD(Self, isdouble).FIELD(Self, issplit).FIELD(Self, curpoint).FIELD(Self, curpoint2);
  type.FIELD(Self, Scdcurpoint).FIELD(Self, Seccurpoint2).FIELD(Self, lastChipList);
  type.Method("OnClickPlayer", &Self::OnClickPlayer).Method("ShowFlyText", &Self::ShowFlyText);
}

}  // namespace hall
