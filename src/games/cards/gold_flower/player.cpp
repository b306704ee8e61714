/*
 * Draws one seat of the three-card table: money and bets, the cards and their turning, the tips of
 * each action, the flight to the comparison's panel and back, and the result. UpdateHandPoker sets
 * the faces, RotatePoker reveals them once, and ResetData makes the seat ready for another hand.
 * The flags isFail, isGiveUpPoker and isBeLook are only read or cleared here, so the caller has to
 * set them before the calls that depend on them. Tips, flights and the pulsing frame keep separate
 * tween handles, so stopping one leaves the others running.
 */
#include "games/cards/gold_flower/player.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/seated/account.h"
#include "games/cards/gold_flower/rules.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

constexpr char kBundle[] = "goldflowerres";
constexpr char kBack[] = "Art/BackImage1";
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kTurnHalf = 0.25f, kTipFade = 2, kFrameBeat = 1, kResultRise = 3, kWinShown = 3;
constexpr float kCardsGo = 0.35f, kCardsBack = 0.5f, kBackAfter = 1.5f, kRestoreAfter = 1;
constexpr Vec3 kLeftSide{-323, 0, 0}, kRightSide{313, -30, 0};
// The own cards are larger than the others'; in the comparison's panel both hands are of a size.
constexpr float kOwnInPanel = 0.8f;
constexpr float kResultTop = 103;

PicturePtr Art(const std::string& name) { return SyncLoadManager::Ins().LoadSprite(kBundle, name); }

}  // namespace

std::string GoldFlowerPlayer::FormatNumsShow(int64_t num) { return BaccaratUtil::FormatNumsShow(num); }

void GoldFlowerPlayer::OnCreate() {
  left = IsLeft;
  // The resting place is taken before any flight and is local to the container's parent at this
  // moment. ComparePokerBack and ResetData reuse it under originalParent, which therefore has to
  // be that same parent.
  if (Object* container = CardContainer()) restAt_ = container->localPosition();
}

Object* GoldFlowerPlayer::CardContainer() const {
  // The parent of the first card's holder stands for the whole hand, so the holders must share it
  // for the cards to fly together.
  return pokers.empty() || !pokers[0] ? nullptr : pokers[0]->parent();
}

Vec3 GoldFlowerPlayer::ChipStart() const { return starPos ? starPos->position() : object().position(); }

void GoldFlowerPlayer::UpdatePlayerData(const pb::GoldFlower_PlayerData& data) {
  Log::Info("座位号：{0},名字：{1}", data.iseat(), data.sznickname());
  // Every head, a built-in one or an address, goes through the avatar cache.
  ShowPlayer(data.iplayerid(), data.iseat(), data.sznickname(), data.szuserhead(), data.icurtitle());
  SetMoney(data.stchips().ilongvalue());
  ShowMoney();
}

void GoldFlowerPlayer::SetMoney(int64_t money) {
  userMoney = money;
  ChipFigure::ShowCompact(userTotalMoney, money);
}

void GoldFlowerPlayer::ShowMoney() {
  // The label's parent is switched, so whatever else sits under that parent appears and hides with
  // the figure.
  if (userTotalMoney && userTotalMoney->object().parent()) userTotalMoney->object().parent()->SetActive(true);
}

void GoldFlowerPlayer::HideMoney() {
  if (userTotalMoney && userTotalMoney->object().parent())
    userTotalMoney->object().parent()->SetActive(false);
}

void GoldFlowerPlayer::ShowPokerAndScore() {
  ShowPart(scoreAndPoker, true);
  ShowTotalBet();
}

void GoldFlowerPlayer::ShowTotalBet() {
  if (allBet) allBet->SetLiteral(std::to_string(TotalBet));
}

void GoldFlowerPlayer::UpdateHandPoker(std::vector<int> poker) {
  // A hand of any other size is ignored and the pictures stay as they were.
  if (poker.size() != kCards) return;
  const std::vector<int> shown = gold_flower::DisplayOrder(poker);
  for (int i = 0; i < kCards && i < std::ssize(handPokers); ++i) {
    // What is no card shows its back.
    const std::string face =
        gold_flower::IsCard(shown[i]) ? fmt::format("Art/CowPOKER{}", shown[i]) : std::string(kBack);
    // Only the picture changes here; a face hidden by ResetData stays hidden until RotatePoker
    // activates it.
    if (handPokers[i]) handPokers[i]->SetPicture(Art(face));
  }
}

void GoldFlowerPlayer::RotatePoker(std::vector<int> poker) {
  // The size is checked before turned_ is set, so a wrong hand does not use up the one turn. After
  // a valid one, further calls do nothing until ResetData.
  if (turned_ || poker.size() != kCards) return;
  turned_ = true;
  // Each card turns on its upright axis: the back narrows away, and the face widens into its place.
  for (int i = 0; i < kCards && i < std::ssize(pokers); ++i) {
    Object* holder = pokers[i].get();
    if (!holder) continue;
    holder->SetActive(true);
    // Height is read because the tween takes only the width to zero. A holder at 0.8 goes from 0.8
    // to 0 and back to 0.8, in 0.25 + 0.25 = 0.5 seconds; this relies on width and height being
    // scaled alike.
    const float scale = holder->localScale().y;
    Tween::ScaleX(*this, *holder, 0, kTurnHalf).Ease(Ease::Linear).OnComplete([this, i, holder, scale] {
      // Back and face are swapped while the width is zero, so the change is not seen.
      if (i < std::ssize(bgs)) ShowPart(bgs[i], false);
      if (i < std::ssize(handPokers) && handPokers[i]) handPokers[i]->object().SetActive(true);
      Tween::ScaleX(*this, *holder, scale, kTurnHalf).Ease(Ease::Linear);
    });
  }
  // The hand's type is named only when all its cards are known, since a placeholder has no type to
  // compute. The name appears at once, without waiting for the cards to finish turning.
  if (pokerName && std::ranges::all_of(poker, gold_flower::IsCard)) {
    pokerName->SetPicture(
        Art(fmt::format("Art/card_type_{}", static_cast<int>(gold_flower::HandTypeOf(poker)))));
    if (Object* label = pokerName->object().parent()) label->SetActive(true);
  }
}

void GoldFlowerPlayer::ShowBgPoker() {
  for (const Ref<Object>& back : bgs) ShowPart(back, true);
}

void GoldFlowerPlayer::LookPoker() {
  TipAnim("tip_lookcard");
  ShowPart(lab_be_look, true);
  ShowPart(lab_give_up, false);
}

void GoldFlowerPlayer::GiveUpPoker() {
  TipAnim("tip_giveup");
  ShowPart(lab_give_up, true);
  ShowPart(lab_be_look, false);
}

// Sign 2 shows the follow tip and sign 1 the add tip; any other value shows nothing and leaves a
// running tip alone.
void GoldFlowerPlayer::AddBet(int sign) {
  if (sign == 2) TipAnim("tip_follow");
  if (sign == 1) TipAnim("tip_add");
}

void GoldFlowerPlayer::AllBet() { TipAnim("tip_all"); }

void GoldFlowerPlayer::TipAnim(const std::string& operate) {
  // All tips share the same two sprites, so the running fade has to stop before a new tip takes
  // them over.
  seq_.Kill();
  if (!tipBg || !tipOperate) return;
  for (Sprite* tip : {tipBg.get(), tipOperate.get()}) {
    // An interrupted fade can leave the sprite half transparent; white with full alpha makes the
    // new tip start opaque.
    tip->SetColor(kWhite);
    tip->object().SetActive(true);
  }
  tipOperate->SetPicture(Art("Art/" + operate));
  seq_ = Tween::Sequence(*this);
  for (Sprite* tip : {tipBg.get(), tipOperate.get()}) {
    // Both fades start at time 0 and so run together. The exponential ease keeps the tip readable
    // for most of its two seconds: after one second it has gone about 1/32 of the way, leaving
    // alpha near 0.97.
    seq_.Insert(0, Tween::Fade(*this, tip->object(), 0, kTipFade).Ease(Ease::InExpo).OnComplete([tip] {
      tip->object().SetActive(false);
      tip->SetColor(kWhite);
      tip->SetAlpha(1);
    }));
  }
}

void GoldFlowerPlayer::IsBanker() { ShowPart(banker, true); }

void GoldFlowerPlayer::Grey(bool grey) {
  for (const Ref<Sprite>& face : handPokers) {
    if (face) face->SetGrey(grey);
  }
  for (const Ref<Object>& back : bgs) {
    if (Sprite* sprite = back ? back->GetComponent<Sprite>() : nullptr) sprite->SetGrey(grey);
  }
}

void GoldFlowerPlayer::ScaleCards(float scale) {
  for (const Ref<Object>& holder : pokers) {
    if (holder) holder->SetUniformScale(scale);
  }
}

void GoldFlowerPlayer::ComparePokerGo() {
  TipAnim("tip_compare");
  Object* container = CardContainer();
  if (!container || !parent) return;
  fly_.Kill();
  // Keeping the world placement avoids a jump when the parent changes; the move that follows is
  // then measured in the panel's own space, where kLeftSide and kRightSide are given.
  container->SetParent(parent.get(), Keep::World);
  fly_ = Tween::LocalMove(*this, *container, left ? kLeftSide : kRightSide, kCardsGo).Ease(Ease::OutQuad);
  if (isChange) ScaleCards(kOwnInPanel);
  if (isFail) Grey(true);
}

void GoldFlowerPlayer::ComparePokerBack() {
  // Both delayed steps carry the name that ResetData cancels, so a reset drops them together. The
  // size is restored at 1 second, the flight home starts at 1.5 and ends at 2.
  CallLater("compareBack", kRestoreAfter, [this] {
    if (isChange) ScaleCards(1);
  });
  CallLater("compareBack", kBackAfter, [this] {
    // The side used for a flight is a working copy; it returns to the seat's fixed side once the
    // comparison is over.
    left = IsLeft;
    Grey(false);
    Object* container = CardContainer();
    if (!container || !originalParent) return;
    fly_.Kill();
    container->SetParent(originalParent.get(), Keep::World);
    fly_ = Tween::LocalMove(*this, *container, restAt_, kCardsBack).Ease(Ease::Linear);
  });
}

void GoldFlowerPlayer::CompareFrameChange() {
  se_.Kill();
  // The own seat and one that has folded or lost cannot be picked for a comparison, so they get
  // neither button nor frame.
  if (isGiveUpPoker || isFail || own()) return;
  EnablePart(sendCompareBtn, true);
  ShowPart(sendCompareBtn, true);
  if (!compareFrame) return;
  Object& frame = compareFrame->object();
  compareFrame->SetColor(kWhite);
  frame.SetUniformScale(1);
  frame.SetActive(true);
  // Fade and growth run side by side, one second out and one second back, without end.
  // CompareFrameStopChange, or another start, has to kill the sequence.
  se_ = Tween::Sequence(*this)
            .Insert(0, Tween::Fade(*this, frame, 0, kFrameBeat).Ease(Ease::Linear))
            .Insert(0, Tween::Scale(*this, frame, 1.2f, kFrameBeat).Ease(Ease::Linear))
            .Loops(Tween::kEndless, LoopMode::Yoyo);
}

void GoldFlowerPlayer::CompareFrameStopChange() {
  if (own()) return;
  EnablePart(sendCompareBtn, false);
  ShowPart(sendCompareBtn, false);
  se_.Kill();
  if (!compareFrame) return;
  // The pulse may stop at any point of its beat, so colour, alpha and scale are put back for the
  // next start.
  compareFrame->object().SetActive(false);
  compareFrame->SetColor(kWhite);
  compareFrame->SetAlpha(1);
  compareFrame->object().SetUniformScale(1);
}

void GoldFlowerPlayer::Fail() {
  ShowPart(fail, true);
  ShowPart(lab_give_up, false);
  ShowPart(lab_be_look, false);
}

void GoldFlowerPlayer::HideFailPictrue() { ShowPart(fail, false); }

void GoldFlowerPlayer::Win() {
  ShowPart(win, true);
  // The mark hides itself after 3 seconds; the caller needs no second call.
  CallLater("win", kWinShown, [this] { ShowPart(win, false); });
}

// The server's text as it stands, on the plate of a win ("5", "+5") or a loss; none for nothing won or lost.
void GoldFlowerPlayer::ShowScore(const std::string& num) {
  // The number decides only the plate, while the label shows the text unchanged. "+5" is above
  // zero and takes WinBg and WinScore; text that yields no number counts as 0 in value_or and
  // takes the loss plate.
  const std::optional<int64_t> value = AccountThousandths(num);
  if ((value && *value == 0) || !result) return;
  const bool won = value.value_or(0) > 0;
  for (const auto& [part, shown] :
       {std::pair{"WinBg", won}, {"WinScore", won}, {"LoseBg", !won}, {"LoseScore", !won}}) {
    if (Object* piece = result->Find(part)) piece->SetActive(shown);
  }
  if (Object* score = result->Find(won ? "WinScore" : "LoseScore"))
    if (auto* label = score->GetComponent<Label>()) label->SetLiteral(num);
  result->SetActive(true);
  // The rise is relative to the resting height: from y = 20 the plate climbs to 123 over three
  // seconds, then returns to 20 with its pieces hidden. The result object itself stays active.
  const Vec3 home = result->localPosition();
  Tween::LocalMoveY(*this, *result, home.y + kResultTop, kResultRise)
      .Ease(Ease::OutSine)
      .OnComplete([this, home] {
        for (const char* part : {"WinBg", "WinScore", "LoseBg", "LoseScore"}) {
          if (Object* piece = result->Find(part)) piece->SetActive(false);
        }
        result->SetLocalPosition(home);
      });
}

void GoldFlowerPlayer::ResetData() {
  ShowPart(scoreAndPoker, false);
  // Cards still on their way back from a comparison come home at once.
  CancelCalls("compareBack");
  fly_.Kill();
  if (Object* container = CardContainer();
      container && originalParent && container->parent() != originalParent.get()) {
    container->SetParent(originalParent.get(), Keep::Local);
    container->SetLocalPosition(restAt_);
  }
  left = IsLeft;
  Grey(false);
  for (const Ref<Sprite>& face : handPokers) {
    if (!face) continue;
    // The back replaces the old picture so that a face activated before the next UpdateHandPoker
    // does not show the previous hand.
    face->SetPicture(Art(kBack));
    face->object().SetActive(false);
  }
  for (const Ref<Object>& back : bgs) ShowPart(back, false);
  for (const Ref<Object>& holder : pokers) {
    if (!holder) continue;
    holder->SetLocalEulerAngles({0, 0, 0});
    // Needed besides ComparePokerBack, whose delayed return to full size was cancelled above and
    // would otherwise leave the own cards at 0.8.
    holder->SetUniformScale(1);
    holder->SetActive(false);
  }
  // Lets RotatePoker turn the next hand.
  turned_ = false;
  ShowPart(lab_give_up, false);
  ShowPart(lab_be_look, false);
  ShowPart(banker, false);
  ShowPart(fail, false);
  if (userTotalMoney) userTotalMoney->SetLiteral("");
  isGiveUpPoker = isBeLook = isFail = false;
  if (pokerName && pokerName->object().parent()) pokerName->object().parent()->SetActive(false);
  TotalBet = 0;
  ShowTotalBet();
  CloseCountDown();
  CompareFrameStopChange();
  ClearPlayer();
  // An empty seat shows nothing until the next player sits down.
  object().SetActive(false);
}

// Members are registered under strings, so renaming one in C++ leaves its registered name as it
// was until the string is changed too.
void GoldFlowerPlayer::Describe(Type<GoldFlowerPlayer>& type) {
  using Self = GoldFlowerPlayer;
  type.Base<SeatView>();
  type.Field("userTotalMoney", &Self::userTotalMoney)
      .Field("allBet", &Self::allBet)
      .Field("banker", &Self::banker);
  type.Field("scoreAndPoker", &Self::scoreAndPoker).Field("pokers", &Self::pokers);
  type.Field("handPokers", &Self::handPokers).Field("bgs", &Self::bgs).Field("pokerName", &Self::pokerName);
  type.Field("compareFrame", &Self::compareFrame).Field("win", &Self::win);
  type.Field("lab_give_up", &Self::lab_give_up)
      .Field("lab_be_look", &Self::lab_be_look)
      .Field("fail", &Self::fail);
  type.Field("tipBg", &Self::tipBg).Field("tipOperate", &Self::tipOperate);
  type.Field("parent", &Self::parent).Field("originalParent", &Self::originalParent);
  type.Field("starPos", &Self::starPos).Field("sendCompareBtn", &Self::sendCompareBtn);
  type.Field("result", &Self::result).Field("IsLeft", &Self::IsLeft);
  type.Computed("UserId", [](Self& self) { return self.UserId(); }).Computed("SeatId", [](Self& self) {
    return self.SeatId();
  });
  type.Computed("TotalBet", [](Self& self) { return self.TotalBet; })
      .Computed("isGiveUpPoker", [](Self& self) { return self.isGiveUpPoker; })
      .Computed("isBeLook", [](Self& self) { return self.isBeLook; })
      .Computed("isFail", [](Self& self) { return self.isFail; })
      .Computed("turned", [](Self& self) { return self.Turned(); });
  type.Static("FormatNumsShow", [](int64_t num) { return FormatNumsShow(num); });
  type.Method("GetUserMoney", &Self::GetUserMoney)
      .Method("ChangePlayersCount", &Self::ChangePlayersCount)
      .Method("SetMoney", &Self::SetMoney);
  type.Method("ShowBgPoker", &Self::ShowBgPoker).Method("AllBet", &Self::AllBet);
  // The name is read back from the label's text, and is empty when the seat has no label.
  type.Method("GetNickName",
              [](Self& self) { return self.nameTxt ? std::string(self.nameTxt->text()) : std::string(); });
}

}  // namespace hall
