// Bets and chips: the player's bets and their checks, the answers to them, other players' bets, the
// repeat, double and take-back, the chips on the table and their flights, and the settlement.
#include <algorithm>

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/random.h"
#include "engine/widgets/widget.h"
#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/background.h"
#include "games/cards/baccarat/crowd_bets.h"
#include "games/cards/baccarat/game.h"
#include "games/cards/baccarat/proxy.h"
#include "games/cards/baccarat/seat_panel.h"
#include "games/cards/baccarat/window.h"
#include "games/cards/common/banker/banker_desk.h"
#include "games/cards/common/banker/rules/flights.h"
#include "lobby/data/account_util.h"
#include "lobby/data/rate_app_condition.h"
#include "lobby/data/window_params.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "net/net_proxy.h"
#include "protocol/result_code.h"
#include "ui/chips/chips.h"
#include "ui/chips/fly_chips.h"
#include "ui/table/countdown.h"
#include "ui/table/standing_list.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace BaccaratNoti;

// These values travel in ioper of the requests sent here and come back in the answers, where they
// choose between the betting and the withdrawing branch; an answer with another value changes
// nothing.
constexpr int kPlace = 1, kTakeBack = 2;
constexpr int kTooPoor = kResultShortOfChips, kOverLimit = 31007, kNothingToRepeat = 31005;
constexpr int kPairWinEffect = 1012;
// The amount won rises from just above the table limit, the highest of the bottom row's words and controls,
// by the half of its plate and a little room, and only a little, so that while it shows clearly it covers
// neither that row nor the totals above the area it stands under; its plate goes no further across than
// keeps it clear of the seats, and its cup stands over the area, on the plate's edge where need be.
constexpr float kGainAboveLimit = 65 + 8, kGainRise = 60, kGainAcrossMost = 240, kCupAcrossMost = 188;
// The widest turn either way, in degrees, that a flying chip is given, so that landed chips do not
// all lie at the same angle.
constexpr int kTilt = 90;
// The first is where chips on losing areas fly; the second stands in when a player has no seat or
// the button for unseated players is not there.
constexpr Vec3 kDealerPoint{0, 130, 0}, kNoSeat{20, 200, 0};
// Both delays count from the start of the settlement. The losing chips must leave after the
// winners' chips have set off, and the chips still waiting for an answer are cleared last.
constexpr float kToTheDealer = 0.5f, kClearWaiting = 0.8f;

pb::ChipItem Item(int player, int area, int64_t amount) {
  pb::ChipItem item;
  item.set_iplayerid(player);
  item.set_ichipstype(area);
  item.mutable_stchips()->set_ilongvalue(amount);
  return item;
}

// An empty name plays nothing. Without a delay the sound starts at once; otherwise it is scheduled
// on the owner, with the name copied into the callback so that it outlives the caller's string.
void PlayLater(Component& owner, const std::string& audio, float delay) {
  if (audio.empty()) return;
  if (delay <= 0) return AudioManager::Ins().play(audio);
  owner.CallLater("chipSound", delay, [audio] { AudioManager::Ins().play(audio); });
}

}  // namespace

float BaccaratWindow::GetDelayTimeByCounts(int couts) { return banker::SpreadTime(couts); }

// Chips are children of flychip_parent, so a point for their tweens must be in that parent's local
// space. The target's world position is converted and its depth dropped to 0; without a table the
// target's own local position is returned.
Vec3 BaccaratWindow::TablePoint(const Object& target) const {
  const BaccaratBG* ground = BaccaratBG::Instance();
  if (!ground || !ground->flychip_parent) return target.localPosition();
  const Vec3 point = ground->flychip_parent->InverseTransformPoint(target.position());
  return Vec3(point.x, point.y, 0);
}

// The chip point is added after the conversion, so it is an offset in the chips' own space and not
// in the seat's.
Vec3 BaccaratWindow::GetSeatPosByID(int userid) const {
  const P_PlayerShortInfo* seat = GetPlayerInfo(userid);
  if (!seat) return kNoSeat;
  return TablePoint(seat->object()) + Vec3(TableSeat::kChipPoint, 0);
}

// The point for bettors without a seat: the button that opens their list, or kNoSeat while there
// is none.
Vec3 BaccaratWindow::CrowdPoint() const {
  const Object* button = standing && standing->btn_ReqUnSit ? standing->btn_ReqUnSit.get() : nullptr;
  return button ? TablePoint(*button) : kNoSeat;
}

// Finds the first picker button with exactly this price. The index written is one-based, so the
// button at position 0 gives 1, and it is left untouched when nothing matches; callers therefore
// start it at 0.
std::optional<Vec3> BaccaratWindow::PickerPoint(int64_t price, int* index) const {
  const BaccaratBG* ground = BaccaratBG::Instance();
  if (!ground) return std::nullopt;
  for (size_t i = 0; i < ground->fixChips.size(); ++i) {
    const Chips* button = ground->fixChips[i].get();
    if (!button || button->chipsPrice() != price) continue;
    if (index) *index = static_cast<int>(i) + 1;
    return TablePoint(button->object());
  }
  return std::nullopt;
}

// The bed of an area's chips, below its name and total: the part "ChipsAt" beside its figures.
const Object* BaccaratWindow::ChipBed(int area) const {
  const BaccaratBG* ground = BaccaratBG::Instance();
  if (!ground || area < 1 || area > std::ssize(ground->winSigns)) return nullptr;
  const Sprite* sign = ground->winSigns[static_cast<size_t>(area - 1)].get();
  const Object* figures = sign ? sign->object().parent() : nullptr;
  return figures ? figures->Find("ChipsAt") : nullptr;
}

// Where a chip lands: the point drawn in its area's spread, fitted into the area's bed.
Vec3 BaccaratWindow::Landing(FlyChips& chip) const {
  const Vec3 drawn = chip.chipsPos();
  const std::optional<FlyChips::Spread> spread = FlyChips::SpreadOf(chip.chipsType);
  const Object* bed = ChipBed(chip.chipsType);
  const Widget* size = bed ? bed->GetComponent<Widget>() : nullptr;
  if (!spread || !size) return drawn;
  const banker::Scatter scatter{.min = spread->min, .limit = spread->limit};
  const banker::Landing fitted = banker::InBed(Vec2(drawn.x, drawn.y), scatter, size->size());
  chip.object().SetUniformScale(fitted.scale);
  return TablePoint(*bed) + Vec3(fitted.offset, 0);
}

int64_t BaccaratWindow::MyStakeOn(int area) const { return myTmpDic_.On(area); }

// Placing a bet

void BaccaratWindow::sendChipsInReq(int area) {
  if (!isCanChipin) return Log::Error("you can not chips in at this moment!");
  const int64_t value =
      BaccaratUtil::GetCurrentSlectedPrice(BaccaratUtil::GetCurrentSelectedID(globals().current_roomID));
  if (value <= 0) return Log::Error("no chip is selected");
  // Staking exactly all the chips is allowed. This comes before the limit check, so a player who
  // fails both is told about the money.
  if (value > Mytotal()) {
    ShowToast(kTooPoor);
    return HallPopUpGuid::Ins().MoneyNotEnough();
  }
  if (area < 1 || area > 5) return Log::Error("unkonw xiazhu type");
  if (CheckChipinLimit(value, area)) return ShowToast(kOverLimit);
  pb::BJL_ChipsReq request;
  request.set_ioper(kPlace);
  request.set_iplayerid(MyUserID());
  *request.add_astchips() = Item(MyUserID(), area, value);
  PostRequest(CHIPIN_REQ, Value(request));
  MyChipsFly({request.astchips().begin(), request.astchips().end()});
}

// An area that the join reply gave no limit has none.
bool BaccaratWindow::CheckChipinLimit(int64_t chips, int key) const {
  const BaccaratProxy* proxy = BaccaratProxy::instances();
  if (!proxy) return false;
  const auto limit = proxy->areaLimit.find(key);
  return limit != proxy->areaLimit.end() && myTmpDic_.On(key) + chips > limit->second;
}

// The start delay depends on both the place in the list and its length, so a request's chips leave
// as one group. The last argument marks them as waiting for the server's answer.
void BaccaratWindow::MyChipsFly(const std::vector<pb::ChipItem>& chipslist) {
  const int count = static_cast<int>(chipslist.size());
  for (int i = 0; i < count; ++i)
    PlayFlyingChips(chipslist[static_cast<size_t>(i)], banker::StartDelay(i, count), true);
}

// The answers

// An own answer is taken once: a bet's for its chip still in flight, a take-back's while one waits.
void BaccaratWindow::MyChipInSuccess(const pb::BJL_ChipsRes* res) {
  if (!res) return;
  if (res->iplayerid() != MyUserID()) return Log::Info("MyChipInSuccess: another player's answer");
  if (res->ioper() == kPlace) {
    for (const pb::ChipItem& chip : res->astchips()) {
      // Confirm matches by area and amount. A chip without a waiting partner is skipped before the
      // bookings below, so an answer that comes twice is not counted twice.
      if (!chips_.Confirm(chip.ichipstype(), chip.stchips().ilongvalue())) {
        Log::Error("there is no related data in temflyingchips!!!");
        continue;
      }
      UpdateShowChipsNums(chip, true);
      // The outer check looked at the answer's player, this one at the chip's. myTmpDic_ holds
      // only the player's own confirmed stakes, which the limit check and the take-back rely on.
      if (chip.iplayerid() == MyUserID()) myTmpDic_.Add(chip.ichipstype(), chip.stchips().ilongvalue());
      UpdatePlayersChipDic(chip, true);
    }
  } else if (res->ioper() == kTakeBack) {
    // The stakes are withdrawn only for a take-back that backChipsInReq has noted as sent. A
    // second answer stops here, before it can clear bets placed since.
    if (!takeBacks_.Answered()) return Log::Warn("MyChipInSuccess: a take-back that none awaits");
    RecieveFlyingChips(res->iplayerid());
    myTmpDic_.Clear();
  } else {
    return;
  }
  UpdatePlayerType(true);
}

// A refusal says why once, for the request that it answers.
void BaccaratWindow::MyChipInFailed(const pb::BJL_ChipsRes* res) {
  if (!res) return;
  if (res->iplayerid() != 0 && res->iplayerid() != MyUserID())
    return Log::Info("MyChipInFailed: another player's answer");
  if (res->ioper() == kTakeBack) {
    if (takeBacks_.Refused(res->iresultid(), CHIPIN_FAILED)) Log::Error("cancel chips failed !!!");
    return;
  }
  if (res->ioper() != kPlace) return;
  bool answered = false;
  for (const pb::ChipItem& chip : res->astchips()) {
    // The matching waiting chip is handed to the callback, which frees it. One match in the list
    // is enough for the reason to be shown, and it is shown once after the loop, not once per
    // chip.
    if (chips_.Refuse(chip.ichipstype(), MyUserID(), chip.stchips().ilongvalue(),
                      [this](TableChip& gone) { Free(gone); })) {
      answered = true;
    } else {
      Log::Info("MyChipInFailed: no chip waits on area {}", chip.ichipstype());
    }
  }
  if (answered) NetProxy::Accepted(res->iresultid(), CHIPIN_FAILED);
}

// Others' bets fly from their seats, or from the players without a seat.
void BaccaratWindow::PlayersChipsFly(const pb::BJL_ChipsRes* res) {
  if (!res || res->astchips_size() == 0) return;
  if (res->iplayerid() == MyUserID()) return Log::Info("PlayersChipsFly: the player's own bet");
  if (res->ioper() == kPlace) {
    const int count = res->astchips_size();
    for (int i = 0; i < count; ++i) {
      const pb::ChipItem& chip = res->astchips(i);
      PlayFlyingChips(chip, banker::StartDelay(i, count), false);
      UpdateShowChipsNums(chip, true);
      UpdatePlayersChipDic(chip, true);
    }
  } else if (res->ioper() == kTakeBack) {
    RecieveFlyingChips(res->iplayerid());
  } else {
    return;
  }
  UpdatePlayerType(true);
}

// Repeat, double and take back

void BaccaratWindow::RepeatChipsInReq(bool isdouble) {
  if (!isCanChipin) return Log::Error("you can not chips in at this moment!");
  if (repeat_.empty()) return ShowToast(kNothingToRepeat);
  const int64_t sum = repeat_.Total();
  if (Mytotal() < sum) {
    ShowToast(kTooPoor);
    return HallPopUpGuid::Ins().MoneyNotEnough();
  }
  for (const auto& [area, amounts] : repeat_.areas()) {
    if (CheckChipinLimit(0, area)) return ShowToast(kOverLimit);
  }
  // The remembered sum counts twice here, once for what lies and once for what is added: with a
  // sum of 300 and LimitChips at 500, 600 is too much and nothing is sent.
  if (isdouble && 2 * sum > LimitChips) return ShowToast(kOverLimit);
  // The take-back must be posted before the new bets; sent after them it would ask for those back
  // too. With no confirmed stakes it sends nothing.
  if (!isdouble) backChipsInReq();
  // Each area gets a request of its own, holding all of that area's remembered chips with their
  // single amounts, so the same chips fly again and not one chip of the sum.
  for (const auto& [area, amounts] : repeat_.areas()) {
    pb::BJL_ChipsReq request;
    request.set_ioper(kPlace);
    request.set_iplayerid(MyUserID());
    for (const int64_t amount : amounts) *request.add_astchips() = Item(MyUserID(), area, amount);
    PostRequest(CHIPIN_REQ, Value(request));
    MyChipsFly({request.astchips().begin(), request.astchips().end()});
  }
}

// Asks for all stakes back at once. Nothing moves on the table yet: the chips fly home and the
// figures fall when the answer arrives in MyChipInSuccess.
void BaccaratWindow::backChipsInReq() {
  if (myTmpDic_.empty()) return Log::Info("no chips can be back!!!!!!!!!!");
  pb::BJL_ChipsReq request;
  request.set_ioper(kTakeBack);
  request.set_iplayerid(MyUserID());
  pb::ChipItem& item = *request.add_astchips();
  item.set_iplayerid(MyUserID());
  // Touching the sub-message marks it as present, so the item goes out with an amount of zero
  // rather than without one. The area is left unset too, as the request is not for a single area.
  item.mutable_stchips();
  PostRequest(CHIPIN_REQ, Value(request));
  takeBacks_.Sent();
}

// Chips on the table

TableChip* BaccaratWindow::Spawn(int64_t price, int area, int owner) {
  const BaccaratBG* ground = BaccaratBG::Instance();
  Object* parent = ground ? ground->flychip_parent.get() : nullptr;
  Object* made = flyPrototype_ && parent ? AGameFxMgr::Spawn(flyPrototype_, parent) : nullptr;
  FlyChips* chip = made ? made->GetComponent<FlyChips>() : nullptr;
  if (!chip) return nullptr;
  // Despawned chips can be handed out again, so position, scale and the recovered mark are put
  // back before use; Landing, for one, leaves its scale on the chip.
  made->SetLocalPosition(Vec3(0));
  made->SetUniformScale(1);
  chip->SetChipsInfo(price, area, owner);
  chip->recovered = false;
  chipSlots_.push_back({chip});
  // The slot's address is its identity: chips_, crowdChips_ and the flight callbacks keep it while
  // other slots come and go. chipSlots_ must therefore never move its elements.
  return &chipSlots_.back();
}

// Ends the slot, so the reference and every pointer to it are dead afterwards. It does not touch
// chips_: the caller has to take the slot out of there first, or be called back by chips_ while it
// does so.
void BaccaratWindow::Free(TableChip& chip) {
  // The mark is kept by address. Left behind, it could make a later slot at the same address pass
  // for a crowd chip.
  crowdChips_.erase(&chip);
  if (chip.chip) AGameFxMgr::Despawn(&chip.chip->object());
  chipSlots_.remove_if([&chip](const TableChip& slot) { return &slot == &chip; });
}

// Spawns a chip, sends it from its owner's place to its area and saves it there. It changes no
// figures, so each caller books the amount itself, at once or on confirmation.
TableChip* BaccaratWindow::PlayFlyingChips(const pb::ChipItem& chipinfo, float delay, bool needConfrim) {
  TableChip* slot = Spawn(chipinfo.stchips().ilongvalue(), chipinfo.ichipstype(), chipinfo.iplayerid());
  if (!slot) return nullptr;
  FlyChips* chip = slot->chip;
  const int owner = chipinfo.iplayerid();
  // The crowd's point is the default, and it stays for an owner without a seat as well as for an
  // own chip whose price is on no picker button.
  Vec3 start = CrowdPoint();
  if (owner == MyUserID()) {
    int index = 0;
    if (const auto point = PickerPoint(chip->curPrice(), &index)) {
      start = *point;
      chip->chipsIndex = index;
    }
  } else if (userIdForIndex.contains(owner)) {
    start = GetSeatPosByID(owner);
  }
  PositionTween& flight = chip->Tpos();
  flight.from = start;
  flight.to = Landing(*chip);
  flight.delay = delay;
  // A reused chip may still carry the callback that FlyAway set. Without this, landing on the
  // table would remove and free the chip.
  flight.ClearOnFinished();
  flight.ResetToBeginning();
  flight.SetEnabled(true);
  flight.PlayForward();
  StartRoutine(chip->ShowFangzhuanFX(delay + 0.2f));
  PlayLater(*this, chip->chipsAudio, delay);
  RotationTween& turn = chip->Trot();
  turn.from = Vec3(0);
  turn.to = Vec3(0, 0, static_cast<float>(The<Random>().Range(-kTilt, kTilt)));
  turn.delay = delay;
  turn.ResetToBeginning();
  turn.SetEnabled(true);
  turn.PlayForward();
  chips_.Save(chipinfo.ichipstype(), *slot, needConfrim);
  return slot;
}

// Puts down a bet that already stands, with no flight and no waiting. The figures and stakes are
// booked even if no chip could be spawned, so the numbers do not depend on the picture.
void BaccaratWindow::SetChipsIn(int userid, const pb::ChipItem& chipItem) {
  const int area = chipItem.ichipstype();
  const int64_t amount = chipItem.stchips().ilongvalue();
  if (TableChip* slot = Spawn(amount, area, userid)) {
    FlyChips* chip = slot->chip;
    chip->Tpos().ClearOnFinished();
    chip->object().SetLocalPosition(Landing(*chip));
    int index = 0;
    if (PickerPoint(amount, &index)) chip->chipsIndex = index;
    chips_.Save(area, *slot, false);
  }
  // The bookings go by the id inside the item, so a copy gets the id that was passed in; the
  // item's own id is not relied on.
  pb::ChipItem owned = chipItem;
  owned.set_iplayerid(userid);
  UpdateShowChipsNums(owned, true);
  if (userid == MyUserID()) myTmpDic_.Add(area, amount);
  UpdatePlayersChipDic(owned, true);
  UpdatePlayerType(false);
}

// Moves an amount between a player's chips and an area. A bet of 100 gives a change of +100 for
// the area and -100 for the seat; taking it back turns both signs. A bettor without a seat changes
// only the area.
void BaccaratWindow::UpdateShowChipsNums(const pb::ChipItem& items, bool isAdd) {
  const int64_t amount = items.stchips().ilongvalue();
  const int64_t change = isAdd ? amount : banker::Negated(amount);
  const int owner = items.iplayerid();
  const bool own = owner == MyUserID();
  if (P_PlayerShortInfo* seat = GetPlayerInfo(owner)) {
    seat->ChangeChipsCount(banker::Negated(change));
    if (own) {
      if (BaccaratBG* ground = BaccaratBG::Instance()) ground->UpdateMyTotalChips(Mytotal(), false);
    }
  }
  ChangeAreaFigures(items.ichipstype(), change, own);
}

// Row area - 1 holds the area's total and the player's own part of it. The own part is included in
// the total, so an own bet changes both, while another's stops after the total.
void BaccaratWindow::ChangeAreaFigures(int area, int64_t change, bool own) {
  int64_t* figures[][2] = {{&zhuangtotal, &zhuangmy},
                           {&playertotal, &playermy},
                           {&hetotal, &hemy},
                           {&zhuangduitotal, &zhuangduimy},
                           {&xianduitotal, &xianduimy}};
  if (area < 1 || area > 5) return;
  int64_t& total = *figures[area - 1][0];
  int64_t& mine = *figures[area - 1][1];
  total = banker::Added(total, change);
  BaccaratBG* ground = BaccaratBG::Instance();
  if (ground) ground->SetTotal(area, total);
  if (!own) return;
  mine = banker::Added(mine, change);
  if (ground) ground->SetMine(area, mine);
}

// Overwrites both figures instead of adding to them, which lets the server's list replace whatever
// was counted before. The rows must keep the order used in ChangeAreaFigures.
void BaccaratWindow::SetAreaFigures(int area, int64_t total, int64_t mine) {
  if (area < 1 || area > 5) return;
  int64_t* figures[][2] = {{&zhuangtotal, &zhuangmy},
                           {&playertotal, &playermy},
                           {&hetotal, &hemy},
                           {&zhuangduitotal, &zhuangduimy},
                           {&xianduitotal, &xianduimy}};
  *figures[area - 1][0] = total;
  *figures[area - 1][1] = mine;
  if (BaccaratBG* ground = BaccaratBG::Instance()) {
    ground->SetTotal(area, total);
    ground->SetMine(area, mine);
  }
}

// Others' bets come without a name of their own, so one told twice cannot be told from two; once betting
// closes, the server's list of every bettor's stakes and chips puts right whatever counted twice: each area's
// total is the bettors' stakes and the crowd's, and each bettor's chips are his record's, less the stakes it
// lists, as at a join.
void BaccaratWindow::ShowServerStakes(const pb::BJL_ChipList& list) {
  // Six places let the area number be the index, with place 0 unused. Starting from the crowd's
  // stakes matters because the list does not name them: 500 from the crowd and bettors with 100
  // and 200 give 800.
  std::array<int64_t, 6> totals = crowdOn_, mine{};
  for (const pb::BJL_PlayerData& player : list.astplayers()) {
    const bool own = player.iplayerid() == MyUserID();
    int64_t staked = 0;
    for (const pb::ChipItem& chip : player.astchipitem()) {
      const int area = chip.ichipstype();
      const int64_t amount = chip.stchips().ilongvalue();
      // A skipped item is not added to staked either, so it is not taken from the bettor's chips.
      if (area < 1 || area > 5 || amount <= 0) continue;
      totals[static_cast<size_t>(area)] = banker::Added(totals[static_cast<size_t>(area)], amount);
      if (own) mine[static_cast<size_t>(area)] = banker::Added(mine[static_cast<size_t>(area)], amount);
      staked = banker::Added(staked, amount);
    }
    P_PlayerShortInfo* seat = GetPlayerInfo(player.iplayerid());
    // A record of 1000 chips with stakes of 100 and 50 shows 850. A player without a seat, or a
    // record without a chips value, leaves the seat figures alone.
    if (seat && player.has_stchips())
      seat->SetChipsCount(banker::Added(player.stchips().ilongvalue(), banker::Negated(staked)));
  }
  // All five areas are written, so one on which nobody has a stake falls back to the crowd's
  // figure, or to zero.
  for (int area = 1; area <= 5; ++area)
    SetAreaFigures(area, totals[static_cast<size_t>(area)], mine[static_cast<size_t>(area)]);
  if (BaccaratBG* ground = BaccaratBG::Instance()) ground->UpdateMyTotalChips(Mytotal(), false);
}

// Keeps each player's stakes per area, apart from the figures on the table. Zero amounts and
// unknown areas leave before StakesOf is called, as that would add an empty entry for the player.
void BaccaratWindow::UpdatePlayersChipDic(const pb::ChipItem& chipsitem, bool isAdd) {
  const int64_t amount = chipsitem.stchips().ilongvalue();
  const int area = chipsitem.ichipstype();
  if (amount == 0 || area < 1 || area > 5) return;
  int64_t& stake = StakesOf(chipsitem.iplayerid()).On(area);
  stake = banker::Added(stake, isAdd ? amount : banker::Negated(amount));
}

// Finds the player's entry or adds an empty one. The reference should be used at once, since
// adding another player may move the entries.
BaccaratWindow::playerChip& BaccaratWindow::StakesOf(int player) {
  const auto found = std::ranges::find(playerChipDic_, player, &std::pair<int, playerChip>::first);
  if (found != playerChipDic_.end()) return found->second;
  return playerChipDic_.emplace_back(player, playerChip{}).second;
}

// Looks without adding: null means that the player has no entry, which is not the same as an entry
// with zero stakes.
const BaccaratWindow::playerChip* BaccaratWindow::FindStakes(int player) const {
  const auto found = std::ranges::find(playerChipDic_, player, &std::pair<int, playerChip>::first);
  return found == playerChipDic_.end() ? nullptr : &found->second;
}

void BaccaratWindow::ClearDirtyChips() {
  chips_.ClearConfirmed([this](TableChip& chip) { Free(chip); });
}

// Drops chips that got neither a confirmation nor a refusal. They were never booked, so no figure
// has to be put back.
void BaccaratWindow::ClearDirtyTmpChips() {
  chips_.ClearWaiting([this](TableChip& chip) {
    Log::Error("ClearDirtyTmpChips, flyChips:{}", chip.chip ? chip.chip->object().name() : "");
    Free(chip);
  });
}

// Flights home

void BaccaratWindow::FlyAway(TableChip& slot, int area, Vec3 to, float delay, bool sound) {
  FlyChips* chip = slot.chip;
  // The slot stays in chips_ until it arrives, so a later sweep can meet it again. This check
  // keeps such a chip on its first course and makes a second call harmless.
  if (!chip || chip->isFlying) return;
  chip->isFlying = chip->recovered = true;
  PositionTween& flight = chip->Tpos();
  flight.from = chip->curPos();
  flight.to = to;
  flight.delay = delay;
  TableChip* home = &slot;
  // The slot leaves chips_ before it is freed; the other way round chips_ would be searched with a
  // dead slot. Only the area and the address are captured, so the slot must live until the flight
  // ends.
  flight.SetOnFinished(*this, [this, area, home] {
    chips_.Remove(area, *home);
    Free(*home);
  });
  flight.ResetToBeginning();
  flight.SetEnabled(true);
  flight.PlayForward();
  if (sound) PlayLater(*this, chip->chipsAudio, delay);
}

// The slot must hold a chip; callers check that first. An own chip goes to the picker button of
// its price, or to its fixed position when no button has that price.
Vec3 BaccaratWindow::HomeOf(const TableChip& slot) const {
  const FlyChips* chip = slot.chip;
  if (chip->userId == MyUserID()) {
    if (const auto point = PickerPoint(chip->curPrice())) return *point;
    return chip->fixPos();
  }
  if (chip->userId == baccarat::kNobody) return CrowdPoint();
  return GetSeatPosByID(chip->userId);
}

// A withdrawal: the player's chips fly back to him and leave his figures. Made-up chips stay.
void BaccaratWindow::RecieveFlyingChips(int playerid) {
  // The loop walks a local copy of the lists, so changes to chips_ cannot disturb it.
  const std::map<int, TableChips::List> lying = chips_.lying();
  for (const auto& [area, list] : lying) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      TableChip* slot = list[static_cast<size_t>(i)];
      FlyChips* chip = slot->chip;
      if (!chip || chip->userId != playerid || chip->isFlying || crowdChips_.contains(slot)) continue;
      const pb::ChipItem item = Item(playerid, area, chip->curPrice());
      // The delay uses the place among all chips of the area, not only this player's: if his are
      // at 1 and 3 of four, they leave at the delays for 1 and 3. The figures fall now, not on
      // arrival.
      FlyAway(*slot, area, HomeOf(*slot), banker::StartDelay(i, count), true);
      UpdateShowChipsNums(item, false);
      UpdatePlayersChipDic(item, false);
    }
  }
}

// A winner's chips on a winning area, their copies with them, fly to him.
void BaccaratWindow::RecieveFlyingChips(const pb::ChipItem& reward) {
  const int area = reward.ichipstype();
  const TableChips::List list = chips_.LyingOn(area);
  if (list.empty()) return Log::Error("RecieveFlyingChips error:{}", area);
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    TableChip* slot = list[static_cast<size_t>(i)];
    if (!slot->chip || slot->chip->userId != reward.iplayerid() || crowdChips_.contains(slot)) continue;
    FlyAway(*slot, area, HomeOf(*slot), banker::StartDelay(i, count), true);
  }
}

// Sends every chip of the area back to its owner, not to the dealer. AfterLevelUp calls it for the
// banker and player areas when the result holds a tie.
void BaccaratWindow::ReturnChipsWhenTie(int type) {
  const TableChips::List list = chips_.LyingOn(type);
  if (list.empty()) return Log::Error("ReturnChipsWhenTie : No chips Need to return");
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    TableChip* slot = list[static_cast<size_t>(i)];
    if (!slot->chip) continue;
    // A chip is the crowd's by its mark or by its owner's id. Either way it goes to the crowd's
    // point after a fifth of the delay, and only places 0, 5, 10 and so on sound, so a large heap
    // does not drown the rest.
    const bool crowd = crowdChips_.contains(slot) || baccarat::IsCrowdChip(slot->chip->userId);
    const float delay = crowd ? banker::StartDelay(i, count) / 5 : banker::StartDelay(i, count);
    FlyAway(*slot, type, crowd ? CrowdPoint() : HomeOf(*slot), delay, !crowd || i % 5 == 0);
  }
}

void BaccaratWindow::CopyChipsByType(int type) {
  // Taken before any copy is saved, so copies are not copied in turn. With 8 copies per chip, 3
  // chips become 27 on the area.
  const TableChips::List list = chips_.LyingOn(type);
  const int copies = baccarat::CopiesPerChip(type);
  Log::Info("********the odds is :{}", copies);
  for (TableChip* original : list) {
    const FlyChips* chip = original->chip;
    if (!chip) continue;
    const bool crowd = crowdChips_.contains(original);
    for (int k = 0; k < copies; ++k) {
      TableChip* slot = Spawn(chip->curPrice(), chip->chipsType, chip->userId);
      if (!slot) continue;
      slot->chip->chipsIndex = chip->chipsIndex;
      slot->chip->Tpos().ClearOnFinished();
      slot->chip->object().SetLocalPosition(chip->curPos());
      slot->chip->object().SetLocalRotation(chip->object().localRotation());
      // The copy inherits the crowd mark; otherwise it would count as a real bettor's chip and
      // could fly to a winner with the same id.
      if (crowd) crowdChips_.insert(slot);
      chips_.Save(type, *slot, false);
    }
  }
}

// Collects what lies on areas that are not in currentResult. After a tie the banker and player
// chips are already on their way home, and FlyAway passes over them, so this has to run after they
// were returned.
void BaccaratWindow::ChipsFlyingToBeauty() {
  const std::map<int, TableChips::List> lying = chips_.lying();
  for (const auto& [area, list] : lying) {
    if (std::ranges::find(currentResult, area) != currentResult.end()) continue;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      FlyAway(*list[static_cast<size_t>(i)], area, kDealerPoint, banker::StartDelay(i, count) / 5,
              i % 5 == 0);
    }
  }
}

// The settlement

void BaccaratWindow::AfterLevelUp(const pb::BJL_WinChipsRes& res) {
  EnableMask(false, true);
  if (mipaiCountdown) mipaiCountdown->ShutCountDown();
  PokerReset();
  for (const int result : currentResult) {
    if (result == baccarat::kTie) {
      ReturnChipsWhenTie(baccarat::kBanker);
      ReturnChipsWhenTie(baccarat::kPlayer);
    }
    CopyChipsByType(result);
    RecieveRandomFlyingChips(result);
    for (const pb::ChipItem& win : res.astchips()) {
      if (win.stchips().ilongvalue() > 0 && win.ichipstype() == result) RecieveFlyingChips(win);
    }
  }
  ShowPlayersWinInfo(res);
  // Must follow ShowPlayersWinInfo, which adds the gain to the player's seat; the server's total
  // then replaces that sum and has the last word.
  UpdateMyTotalChipsShow(res.stmytotalchips().ilongvalue());
  // The own stakes are paid out or taken: nothing of the player's is left on the table.
  if (BaccaratBG* ground = BaccaratBG::Instance()) ground->SetPaidOut();
  CallLater("toTheDealer", kToTheDealer, [this] { ChipsFlyingToBeauty(); });
  CallLater("clearWaiting", kClearWaiting, [this] { ClearDirtyTmpChips(); });
}

// Where across the table an area lies: the amount won rises from under the area that paid the most, its cup
// over that area, a pair's too, so that it names no area that did not win and hides none of their words.
float BaccaratWindow::AreaAcross(int area) const {
  const Ref<Object>* areas[] = {&xiazhu_zhuang, &xiazhu_xian, &xiazhu_he, &xiazhu_zhdui, &xiazhu_xiandui};
  if (area < 1 || area > std::ssize(areas) || !*areas[area - 1]) return 0;
  return (*areas[area - 1])->localPosition().x;
}

// The height the amount won rises from: above the table limit, which stands as far above the screen's bottom
// edge at every shape of screen, and with it the chips count and the buttons below it.
float BaccaratWindow::GainRisesFrom() const {
  const Object* limit = limitNumShow ? limitNumShow->object().parent() : nullptr;
  if (!limit) return 0;
  const Widget* box = limit->GetComponent<Widget>();
  return limit->localPosition().y + (box ? box->height() / 2 : 0) + kGainAboveLimit;
}

void BaccaratWindow::ShowPlayersWinInfo(const pb::BJL_WinChipsRes& res) {
  // Stops the pair effect of an earlier round before a new one may start.
  bigwinFX_.Cancel();
  std::vector<baccarat::Win> wins;
  for (const pb::ChipItem& item : res.astchips())
    wins.push_back({item.iplayerid(), item.ichipstype(), item.stchips().ilongvalue()});
  for (P_PlayerShortInfo* seat : players) {
    if (!seat || !seat->playerDataOf()) continue;
    const int player = seat->userID();
    baccarat::Stakes stakes;
    const auto found = std::ranges::find(roundStakes_, player, &std::pair<int, playerChip>::first);
    if (found != roundStakes_.end()) {
      stakes.on[baccarat::kBanker] = found->second.totalBanker;
      stakes.on[baccarat::kPlayer] = found->second.totalPlayer;
    }
    // The gains are worked out from the whole list of wins, the results and the stakes of the
    // round. A player without an entry in roundStakes_ passes null, not zero stakes.
    const baccarat::SeatGain gain =
        baccarat::SeatGainOf(player, wins, currentResult, found != roundStakes_.end() ? &stakes : nullptr);
    const bool own = player == MyUserID();
    if (gain.won > 0) {
      if (own) {
        RateAppCondition::Ins().WinChipMoreThenOneMillion(gain.won);
        const float area = AreaAcross(gain.area);
        // The plate stops at the limit and the cup takes up the rest: an area at 300 gives 240 for
        // the plate and 60 for the cup, one at 100 gives 100 and 0, and one at -500 gives -240 and
        // -188.
        const float across = std::clamp(area, -kGainAcrossMost, kGainAcrossMost);
        UIManager::Ins().Show(
            "GetChip", Value(getChips{gain.won, getChips::kWin, 0, 0, GainRisesFrom(), across, kGainRise,
                                      std::clamp(area - across, -kCupAcrossMost, kCupAcrossMost)}));
      }
      seat->ShowFlyText(gain.won);
    }
    if (gain.pairWon > 0) {
      // The player's own pair plays its sound and an effect over the whole window; another
      // player's plays only at his seat.
      if (own) {
        AudioManager::Ins().play("winpair");
        if (Object* effect = bigwinFX_.Play(kPairWinEffect, object())) {
          effect->SetUniformScale(1);
          effect->SetLocalPosition(Vec3(0));
          effect->SetLocalEulerAngles(Vec3(-90, 0, 0));
        }
      } else {
        seat->PlayPairFx();
      }
    }
    if (gain.chips > 0) seat->ChangeChipsCount(gain.chips);
  }
}

// Sets the total outright in the three places that keep or show it: the seat, the account and the
// table. Calling it again with the same total changes nothing.
void BaccaratWindow::UpdateMyTotalChipsShow(int64_t total) {
  if (P_PlayerShortInfo* seat = GetPlayerInfo(MyUserID())) seat->SetChipsCount(total);
  AccountUtil::SetPlayerChips(total);
  if (BaccaratBG* ground = BaccaratBG::Instance()) ground->UpdateMyTotalChips(total, false);
}

}  // namespace hall
