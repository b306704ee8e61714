/*
 * Runs the wheel as a state machine that OnUpdate advances once a frame. StartRoll sends the draw
 * and begins speeding up; stopRoll schedules StopRoll, which looks up the drawn prize's slot and
 * starts the slow-down. The light then runs on to a slot a fixed distance before the target,
 * brakes from there, and Land centres it, announces the prize and frees the start button. The
 * needle's angle is the real position, and curIndex is read back from it to draw the lit slot.
 * Results and records are shared with the other lottery panels through RedeemUtil.
 */
#include "lobby/wallet/lottery/lucky_exchange.h"

#include <algorithm>
#include <cmath>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "engine/scene/parts.h"
#include "engine/time/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/wallet/lottery/record_panels.h"
#include "lobby/wallet/lottery/redeem_item.h"
#include "lobby/wallet/lottery/redeem_proxy.h"
#include "lobby/wallet/lottery/redeem_util.h"
#include "protocol/lobby/player.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using State = LuckyExchange::RollState;

constexpr float kFullTurn = 360;
// Speeds are degrees a second, as Turn is given speed times frame time; the gains and brakes below
// are added once a frame.
constexpr float kStartSpeed = 20, kStartAdd = 0.9f, kTopSpeed = 360;
constexpr float kFastFrom = 120, kMostAdd = 5, kAddStep = 0.5f, kMostBrake = 6, kBrakeStep = 0.5f;
constexpr float kCrawl = 30, kSlowCrawl = 27;
constexpr float kStopDelay = 4.5f, kGlideSeconds = 0.6f;
constexpr int kStepsBeforeTarget = 7;
constexpr int kMaskSteps = 3;
constexpr int kWinText = 2312, kWonText = 2307, kNoSuchPrizeText = 908301;
constexpr size_t kManyRecords = 16;
constexpr float kLowRow = -560;
constexpr int kRecordRows = 11;
constexpr int kPhysicalPrize = 1;
const Color kDimmed{0.3f, 0.3f, 0.3f, 1}, kLit{1, 1, 1, 1};

// The inner sum brings a negative remainder back into range: -4 leaves -4, becomes 12 and stays
// 12.
int Ring(int position) { return ((position % LuckyExchange::kPositions) + LuckyExchange::kPositions) % 16; }

}  // namespace

void LuckyExchange::Describe(Type<LuckyExchange>& type) {
  using L = LuckyExchange;
  type.Field("itemList", &L::itemList_).Field("recordItem", &L::recordItem_).Field("needle", &L::needle_);
  type.Field("btnStart", &L::btnStart_)
      .Field("btnStartSprite", &L::btnStartSprite_)
      .Field("m_mengban", &L::m_mengban_);
  type.Field("zhongjiangPanel", &L::zhongjiangPanel_).Field("zhongjiangle", &L::zhongjiangle_);
  type.Field("myLotteryNum", &L::myLotteryNum_).Field("allRecordPanel", &L::allRecordPanel_);
  type.Field("myRecordPanel", &L::myRecordPanel_)
      .Field("noRecord", &L::noRecord_)
      .Field("myrecord", &L::myrecord_);
  type.FIELD(L, minSpeed).FIELD(L, maxSpeed).FIELD(L, addSpeed).FIELD(L, jiansudu).FIELD(L, yunjiansu);
  type.FIELD(L, curIndex).FIELD(L, endindex).FIELD(L, Nowindex).FIELD(L, need);
  type.Computed(
      "curRollState", [](const L& wheel) { return static_cast<int>(wheel.curRollState); },
      [](L& wheel, int state) {
        // Numbers outside the enum are ignored. The upper bound names the last enumerator, so a
        // state added after it would be refused here.
        if (state >= 0 && state <= static_cast<int>(State::speeddowning)) {
          wheel.curRollState = static_cast<State>(state);
          if (wheel.curRollState == State::steady) {
            // Setting steady from outside also starts its glide, from 0 towards -30 as of now;
            // OnUpdate moves the end on from slot to slot.
            wheel.start_Angel_ = 0;
            wheel.end_Angel_ = -30;
            wheel.startTime_ = Time::Now();
          }
        }
      });
  type.METHOD(L, StartRoll).METHOD(L, stopRoll).METHOD(L, lotteryNotEnough).METHOD(L, closeZhongjiangPanel);
  type.METHOD(L, ShowRecord).METHOD(L, ShowMyRecord).METHOD(L, UpdateRecordInfo).METHOD(L, GetIndexByAngel);
  type.METHOD(L, GetMinAngel).METHOD(L, GetCenterAngel).METHOD(L, GetMaxAngel).METHOD(L, SetItemInfo);
}

void LuckyExchange::OnCreate() {
  if (zhongjiangPanel_) zhongjiangPanel_->SetActive(false);
  if (m_mengban_) m_mengban_->object().SetActive(false);
  UpdateRecordInfo();
}

void LuckyExchange::SetItemInfo(const std::vector<pb::lotteryItem>& prizes) {
  for (size_t slot = 0; slot < itemList_.size(); ++slot) {
    // Slots without a prize are hidden and prizes without a slot are ignored: ten prizes on
    // sixteen slots hide slots 10 to 15. StopRoll passes over the hidden ones.
    itemList_[slot]->object().SetActive(slot < prizes.size());
    if (slot < prizes.size()) itemList_[slot]->SetLotteryData(prizes[slot]);
  }
  myLotteryNum_->SetText(std::to_string(HallData::Player().iuserlottery()));
  DrawLights();
}

// These three take a place in itemList_, and at() throws when it is out of range. In range the
// first number is the highest edge, the second the centre and the third the lowest edge.
float LuckyExchange::GetMinAngel(int index) const { return itemList_.at(index)->range[0]; }
float LuckyExchange::GetCenterAngel(int index) const { return itemList_.at(index)->range[1]; }
float LuckyExchange::GetMaxAngel(int index) const { return itemList_.at(index)->range[2]; }

int LuckyExchange::GetIndexByAngel(float angle) const {
  for (const Ref<RedeemItem>& slot : itemList_) {
    // The upper edge belongs to the slot and the lower one does not, so an angle on a border
    // shared by two slots matches just one of them. An angle that no slot covers counts as
    // position 0.
    if (slot->range[2] < angle && angle <= slot->range[0]) return slot->m_index;
  }
  return 0;
}

// Searches by m_index rather than by place in the list, and gives null when no slot has that
// position.
RedeemItem* LuckyExchange::SlotAt(int position) const {
  for (const Ref<RedeemItem>& slot : itemList_) {
    if (slot->m_index == position) return slot.get();
  }
  return nullptr;
}

// From -360 up to below 0, as the light's turn about the view axis reads.
float LuckyExchange::Angle() const {
  // fmod keeps the sign, so a negative remainder is lifted by a full turn first. Readings of 330
  // and -30 both give -30, and 0 gives -360.
  const float turned = std::fmod(needle_->localEulerAngles().z, kFullTurn);
  return (turned < 0 ? turned + kFullTurn : turned) - kFullTurn;
}

void LuckyExchange::SetAngle(float angle) { needle_->SetLocalEulerAngles(Vec3(0, 0, angle)); }

bool LuckyExchange::Turn(float degrees, int watched) {
  const int from = GetIndexByAngel(Angle());
  const int whole = static_cast<int>(degrees / kFullTurn);
  SetAngle(Angle() - degrees);
  const int to = GetIndexByAngel(Angle());
  // A full turn passes every position, so the walk below, which covers less than one round, is not
  // needed.
  if (whole > 0) return true;
  // Walks the slots between the old and the new angle, both included, because a long frame can
  // carry the light over several of them: from 14 to 1 it checks 14, 15, 0 and 1. Callers that
  // watch for nothing pass -1, which no position equals.
  for (int position = from;; position = Ring(position + 1)) {
    if (position == watched) return true;
    if (position == to) return false;
  }
}

void LuckyExchange::DrawLights() {
  for (const Ref<RedeemItem>& slot : itemList_) slot->SetLightFrame(0);
  if (RedeemItem* lit = SlotAt(curIndex)) lit->SetLightFrame(1);
}

void LuckyExchange::EnableStart(bool enabled) {
  if (btnStartSprite_) btnStartSprite_->SetColor(enabled ? kLit : kDimmed);
  EnablePart(btnStart_, enabled);
}

void LuckyExchange::StartRoll() {
  pb::lotterydrawReq request;
  request.set_iuserid(AccountUtil::UserID());
  request.set_itype(RedeemUtil::kWheel);
  request.set_iitemid(0);
  facade().SendNotification(RedeemNoti::LUCKDRAW, request);
  // Stays off until Land or Reset turns it on again, so one press cannot start a second draw
  // during the roll.
  EnableStart(false);
  RedeemItem* last = SlotAt(curIndex);
  // Takes back the raise that Land gave the winning slot. It must come before curIndex is cleared,
  // and only while the mask is up, or a slot that was never raised would sink.
  if (m_mengban_ && last && m_mengban_->object().activeSelf()) last->Raise(-kMaskSteps);
  if (m_mengban_) m_mengban_->object().SetActive(false);
  needle_->SetActive(true);
  // The last slow-down left maxSpeed at a crawl.
  maxSpeed = kTopSpeed;
  curIndex = 0;
  curRollState = State::speedup;
}

void LuckyExchange::stopRoll() {
  CallLater("stop", kStopDelay, [this] { StopRoll(); });
}

// A prize that no slot shows cannot be landed on: the wheel stops where it began, and says so.
void LuckyExchange::StopRoll() {
  // The delayed call may find the wheel already reset by lotteryNotEnough; then there is nothing
  // to stop.
  if (curRollState != State::speedup) return;
  const int prize = RedeemUtil::Ins().myLotteryResult.iitemid();
  RedeemItem* target = nullptr;
  for (const Ref<RedeemItem>& slot : itemList_) {
    // When several visible slots hold the prize, the last one is taken.
    if (slot->object().activeSelf() && slot->Index == prize) target = slot.get();
  }
  if (!target) {
    ShowToast(kNoSuchPrizeText);
    Reset();
    PublicProxy::Ins().sendShortDataReq();
    return facade().SendNotification(RedeemNoti::ZHONGJIANGHOU);
  }
  endindex = target->m_index;
  Turn(maxSpeed * Time::Delta(), -1);
  maxSpeed -= yunjiansu;
  curRollState = State::speeddown;
  // StartRoll does not set these two, so they are put back here for the next roll.
  minSpeed = kStartSpeed;
  addSpeed = kStartAdd;
}

void LuckyExchange::OnUpdate() {
  const float frame = Time::Delta();
  switch (curRollState) {
    case State::none: return;
    case State::pause: return Land();
    case State::steady: {
      // Share of the glide done, held between 0 and 1: after 0.3 of the 0.6 seconds a glide from 0
      // to -30 stands at -15.
      const float t = std::clamp((Time::Now() - startTime_) / kGlideSeconds, 0.0f, 1.0f);
      SetAngle(start_Angel_ + (end_Angel_ - start_Angel_) * t);
      if (curIndex > 14) {
        curIndex = 0;
      } else if (Angle() <= itemList_.at(curIndex)->range[0]) {
        curIndex = std::min(curIndex + 1, static_cast<int>(itemList_.size()) - 1);
        end_Angel_ = itemList_[curIndex]->range[1];
      }
      break;
    }
    case State::speedup:
      minSpeed += addSpeed;
      // From 20, gaining 0.9 a frame, the speed passes 120 on the 112th frame; from then on the
      // gain itself grows by 0.5 a frame up to 5.
      if (minSpeed >= kFastFrom) addSpeed = std::min(addSpeed + kAddStep, kMostAdd);
      minSpeed = std::min(minSpeed, maxSpeed);
      Turn(minSpeed * frame, -1);
      curIndex = GetIndexByAngel(Angle());
      break;
    case State::speeddown:
      curIndex = GetIndexByAngel(Angle());
      Nowindex = curIndex;
      // Braking starts seven slots ahead of the target, wherever the light was when the draw came
      // in. A target of 3 gives -4, which Ring turns into 12.
      need = Ring(endindex - kStepsBeforeTarget);
      needle_->SetActive(false);
      if (Nowindex == need || Turn(maxSpeed * frame, need)) curRollState = State::speeddowning;
      break;
    case State::speeddowning: {
      curIndex = GetIndexByAngel(Angle());
      Nowindex = curIndex;
      // A light already on the target is not turned any further; otherwise reaching or passing it
      // within this frame counts as arrival.
      const bool arrived = Nowindex == endindex || Turn(maxSpeed * frame, endindex);
      maxSpeed -= jiansudu;
      jiansudu = std::min(jiansudu + kBrakeStep, kMostBrake);
      // The floor keeps the light moving until it arrives. Without it the brake would take the
      // speed to zero and below, and the light would stop short or run backwards.
      if (maxSpeed <= kCrawl)
        maxSpeed =
            (curIndex >= 2 && curIndex <= 5) || (curIndex >= 10 && curIndex <= 13) ? kSlowCrawl : kCrawl;
      if (arrived) curRollState = State::pause;
      break;
    }
  }
  DrawLights();
}

void LuckyExchange::Land() {
  // The last Turn may have carried the light past the target, so it is set on the slot's centre.
  if (RedeemItem* target = SlotAt(endindex)) SetAngle(target->range[1]);
  curIndex = endindex;
  DrawLights();
  if (m_mengban_) m_mengban_->object().SetActive(true);
  // Lifts the winning slot by the same number of steps that StartRoll later takes off.
  if (RedeemItem* target = SlotAt(endindex)) target->Raise(kMaskSteps);
  EnableStart(true);
  Announce();
  // Ends the pause state, so that OnUpdate does not land and announce again on the next frame.
  curRollState = State::none;
}

void LuckyExchange::Announce() {
  RedeemItem* target = SlotAt(curIndex);
  // A position without a slot yields an empty name rather than a null access.
  const std::string prize = target ? target->itemName->text() : "";
  ShowToast(LanUtil::getValue(kWinText) + prize);
  zhongjiangle_->SetText(LanUtil::getValue(kWonText));
  myLotteryNum_->SetText(std::to_string(HallData::Player().iuserlottery()));
  PublicProxy::Ins().sendShortDataReq();
  facade().SendNotification(RedeemNoti::ZHONGJIANGHOU);
  if (target && target->itemType == kPhysicalPrize) zhongjiangPanel_->SetActive(true);
  AddToRecords(prize);
}

// Adds the win to the lists locally, without waiting for the server to send them again.
void LuckyExchange::AddToRecords(const std::string& prize) {
  pb::recordinfo record;
  record.set_szitemname(prize);
  record.set_playername(HallData::Player().szusername());
  record.set_playerid(AccountUtil::UserID());
  auto& everybody = RedeemUtil::Ins().recordList;
  if (everybody.size() >= kManyRecords) {
    for (const Ref<RecordItem>& row : recordItem_) {
      // In a long list the rows scroll, so the win goes in two places after the record of a row
      // low in the column. The rows keep their text until they wrap and read the list again.
      if (row->object().localPosition().y > kLowRow) continue;
      int at = row->recordListIndex + 2;
      // With 16 records and a row showing record 14, the place 16 wraps to 0. The clamp on the
      // insert covers a row index that lies outside the list.
      if (at >= static_cast<int>(everybody.size())) at -= static_cast<int>(everybody.size());
      everybody.insert(everybody.begin() + std::clamp(at, 0, static_cast<int>(everybody.size())), record);
      break;
    }
  } else {
    everybody.insert(everybody.begin(), record);
    // Both views follow; the player's own list opens only when asked for.
    if (myrecord_) myrecord_->ShowLotteryRecord();
    ShowMyRecord();
  }
  auto& mine = RedeemUtil::Ins().myrocrdList;
  mine.insert(mine.begin(), record);
}

// Ends a roll without a prize: the light goes back to angle 0 and the start button works again.
void LuckyExchange::Reset() {
  curRollState = State::none;
  EnableStart(true);
  SetAngle(0);
}

void LuckyExchange::lotteryNotEnough() { Reset(); }

void LuckyExchange::closeZhongjiangPanel() { zhongjiangPanel_->SetActive(false); }

void LuckyExchange::ShowRecord() {
  if (!myrecord_) return;
  myrecord_->ShowLotteryRecord();
  myRecordPanel_->SetActive(true);
  noRecord_->SetActive(RedeemUtil::Ins().myrocrdList.empty());
}

void LuckyExchange::ShowMyRecord() { UpdateRecordInfo(); }

void LuckyExchange::UpdateRecordInfo() {
  const auto& records = RedeemUtil::Ins().recordList;
  // At most eleven rows are filled: five records show rows 0 to 4 and hide the rest. Each row
  // reads the record of its own recordListIndex, not of its place in this loop.
  const int shown = std::min(kRecordRows, static_cast<int>(records.size()));
  for (int row = 0; row < static_cast<int>(recordItem_.size()); ++row) {
    recordItem_[row]->object().SetActive(row < shown);
    if (row < shown) recordItem_[row]->SetData();
  }
}

}  // namespace hall
