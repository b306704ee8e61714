/*
 * Flies a stack of card objects out to the seats as a coroutine, and fills the settlement panel
 * from the server's game-over message. SendPokerAnim relies on the positions OnCreate computes,
 * and puts the stack back in place afterwards so that the next deal can reuse it. SetData writes
 * the rows, hands the own player's entry to MySettlementSet, which picks the win or lose side, and
 * schedules the departure under kDeparture. The continue button cancels that same key before it
 * passes its request to the proxy.
 */
#include "games/cards/landlord/dealing.h"

#include <fmt/format.h>

#include "core/services/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/seated/account.h"
#include "games/cards/common/seated/leaving.h"
#include "games/cards/landlord/roles.h"
#include "lobby/data/account_util.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/table/ticks.h"

namespace hall {
namespace {

constexpr char kBundle[] = "fightlandlordres";
constexpr Color kLossColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kWinColor{1, 0.9215686f, 0.0156863f, 1};
constexpr char kFirstClip[] = "in", kSecondClip[] = "loop";
constexpr float kLineHeight = 50, kBoxWidth = 246;

void Show(ClipPlayer* anim, bool shown) {
  if (anim) anim->object().SetActive(shown);
}

}  // namespace

void LandlordSendPokerAnim::OnCreate() {
  // Each card lies 0.15 above the one below it. The bound on kStack keeps a longer list from
  // writing past initialPos.
  for (int j = 0; j < std::ssize(allPokers) && j < kStack; ++j) {
    initialPos[j] = {0, 0.15f * static_cast<float>(j)};
    if (allPokers[j]) allPokers[j]->SetLocalPosition({initialPos[j], 0});
  }
  // The order must match i % 3 in SendPokerAnim: own seat, right, left.
  PokerStartPos = {mainStartPos, rightStartPos, leftStartPos};
}

Routine LandlordSendPokerAnim::SendPokerAnim() {
  AudioManager::Ins().play("landlordSendPoker");
  for (auto& card : allPokers) {
    if (card) card->SetActive(true);
  }
  const int n = static_cast<int>(allPokers.size());
  for (int i = 0; i < n; ++i) {
    // The list runs from the bottom card up, so counting from its end deals the top card first.
    Object* card = allPokers[n - 1 - i].get();
    if (!card) continue;
    const int target = i % 3;
    Vec2 to = PokerStartPos[target];
    if (target == 0) {
      // Only the own cards fan out and grow. Card i = 6 is the own seat's third, so it lands 2 *
      // 53 to the right of the start, at x = -314.
      to.x += kOwnStep * static_cast<float>(i / 3);
      Tween::Scale(*this, *card, Vec3{kOwnScale, kOwnScale, 1}, kFlight);
    }
    // The callback holds its own Ref and tests it again, because it runs after this loop has moved
    // on.
    const Ref<Object> flying = card;
    Tween::LocalMove(*this, *card, {to, 0}, kFlight).OnComplete([flying] {
      if (flying) flying->SetActive(false);
    });
    // The card in flight is drawn over those dealt before it. This reverses the sibling order,
    // which the last loop restores.
    card->MoveToLast();
    // The gap is a fifth of the flight time, so several cards are in the air at once.
    co_await Seconds(kGap);
  }
  AudioManager::Ins().stop("landlordSendPoker");
  // The rest outlasts the final 0.1 second flight, so no tween is still moving a card when the
  // stack is reset.
  co_await Seconds(kRest);
  for (int j = 0; j < n; ++j) {
    Object* card = allPokers[j].get();
    if (!card) continue;
    card->SetActive(false);
    card->SetUniformScale(1);
    // Cards past the fifty-first share the top slot, as initialPos has no entry for them.
    card->SetLocalPosition({initialPos[std::min(j, kStack - 1)], 0});
    // Going from the bottom card up, this leaves the siblings in list order again.
    card->MoveToLast();
  }
}

void LandlordSendPokerAnim::Describe(Type<LandlordSendPokerAnim>& type) {
  using Self = LandlordSendPokerAnim;
  // PokerStartPos and initialPos are left out because OnCreate derives them.
  type.Field("allPokers", &Self::allPokers).Field("mainStartPos", &Self::mainStartPos);
  type.Field("leftStartPos", &Self::leftStartPos).Field("rightStartPos", &Self::rightStartPos);
}

void LandlordSettlement::OnCreate() {
  // winBgAnim is not among these, as it loops from the start and has no opening clip to follow.
  for (ClipPlayer* anim : {winAnim.get(), loseAnim.get()}) {
    if (!anim) continue;
    const Ref<ClipPlayer> held = anim;
    anim->onFinish.Add(*this, [this, held](const std::string& clip) {
      if (held) AnimComplete(*held, clip);
    });
  }
  if (moreTipBtn) OnTap(*this, *moreTipBtn, [this] { MoreTipBtnOnClick(); });
  if (exitBtn) OnTap(*this, *exitBtn, [this] { ExitGameBtnOnClick(); });
  if (continueBtn) OnTap(*this, *continueBtn, [this] { ContinueBtnOnClick(); });
}

void LandlordSettlement::AnimComplete(ClipPlayer& anim, const std::string& clip) {
  // Only the end of the opening clip starts the loop. A clip player without a loop clip stays on
  // its last state.
  if (clip == kFirstClip && anim.HasClip(kSecondClip)) anim.PlayLoop(kSecondClip);
}

void LandlordSettlement::SetData(const pb::LandlordsGameOverS2C& data,
                                 const std::map<int, std::string>* names) {
  if (morInfoRect) morInfoRect->object().SetActive(false);
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  for (int i = 0; i < data.accountdata_size(); ++i) {
    const pb::LandlordsAccount& entry = data.accountdata(i);
    // The own row's index also places the details box and its button beside that row.
    if (entry.userid() == AccountUtil::UserID()) MySettlementSet(entry, i);
    // A list shorter than the number of players yields null, and that cell is skipped.
    auto at = [i](auto& list) { return i < std::ssize(list) ? list[i].get() : nullptr; };
    if (Object* mark = at(offlineIcon)) mark->SetActive(entry.status() == 1);
    // An amount that can't be read counts as zero, and zero takes the winning colour.
    const int64_t account = AccountThousandths(entry.account()).value_or(0);
    const Color color = account < 0 ? kLossColor : kWinColor;
    std::string name;
    if (names) {
      // When names are given they are the sole source: an id missing from them leaves the name
      // blank and is not looked up in the proxy.
      if (const auto named = names->find(entry.userid()); named != names->end()) name = named->second;
    } else if (proxy) {
      const auto record = proxy->userIdForPlayer.find(entry.userid());
      if (record != proxy->userIdForPlayer.end()) name = record->second.username();
    }
    const std::string texts[] = {name, entry.score(), std::to_string(entry.multiple()),
                                 AccountShown(account)};
    Label* cells[] = {at(nickNameList), at(baseScoreList), at(multipleList), at(settlementList)};
    for (int cell = 0; cell < 4; ++cell) {
      if (!cells[cell]) continue;
      cells[cell]->SetLiteral(texts[cell]);
      cells[cell]->SetColor(color);
    }
    if (Object* icon = at(landlordIconList))
      icon->SetActive(proxy && entry.userid() == proxy->curLandlordUserId);
  }
  if (tick) tick->setStateTime(static_cast<float>(data.time()));
  // A second call replaces the pending departure, so two never run side by side.
  CancelCalls(kDeparture);
  CallLater(kDeparture, static_cast<float>(std::max(0, data.time())), [this] { LeaveToLobby(*this); });
}

void LandlordSettlement::MySettlementSet(const pb::LandlordsAccount& myAccount, int index) {
  // Only a negative amount is a loss; a zero or unreadable one shows the winning side, in step
  // with the row colours.
  const bool lost = AccountThousandths(myAccount.account()).value_or(0) < 0;
  if (bg) bg->SetPicture(SyncLoadManager::Ins().LoadSprite(kBundle, lost ? "losebg" : "winbg"));
  // Rows are 80 apart going down: at index 2 the button sits at 45 - 160 = -115.
  const float row = 80 * static_cast<float>(index);
  if (moreTipBtn) moreTipBtn->SetLocalPosition({206, 45 - row, 0});
  if (morInfoRect) morInfoRect->object().SetLocalPosition({51, 60 - row, 0});
  if (moreLandlordTxt) moreLandlordTxt->SetText(fmt::format("X{}", myAccount.landlordmark()));
  // The lines that are present stack from the top of the box, which grows with them.
  std::vector<Object*> shown;
  // The landlord line has no presence test and always comes first in the stack.
  if (moreLandlordTxt && moreLandlordTxt->object().parent())
    shown.push_back(moreLandlordTxt->object().parent());
  // An absent multiple hides its whole line and takes no slot, so the lines below it move up.
  auto line = [&shown](Label* label, bool present, int value) {
    if (!label) return;
    Object* whole = label->object().parent();
    if (whole) whole->SetActive(present);
    if (!present) return;
    label->SetText(fmt::format("X{}", value));
    if (whole) shown.push_back(whole);
  };
  line(moreFarmerTxt.get(), myAccount.has_farmermultiple(), myAccount.farmermultiple());
  line(moreBoomTxt.get(), myAccount.has_boom(), myAccount.boom());
  line(moreSpringTxt.get(), myAccount.has_spring(), myAccount.spring());
  // Three lines give 3 * 50 + 5 = 155, which places their centres at 50, 0 and -50. The box is
  // never lower than one line, even when nothing is shown.
  const float height = kLineHeight * static_cast<float>(std::max<size_t>(1, shown.size())) + 5;
  if (morInfoRect) morInfoRect->SetSize({kBoxWidth, height});
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->SetLocalY(height / 2 - 2.5f - kLineHeight * (static_cast<float>(i) + 0.5f));
  if (lost) {
    LoseAnimFunction();
    AudioManager::Ins().play("L_losegame");
  } else {
    WinAnimFunction();
    AudioManager::Ins().play("L_wingame");
  }
}

// The losing clip is hidden too, since an earlier settlement may have left it showing.
void LandlordSettlement::WinAnimFunction() {
  Show(winBgAnim.get(), true);
  Show(winAnim.get(), true);
  Show(loseAnim.get(), false);
  if (winBgAnim) winBgAnim->PlayLoop();
  if (winAnim) winAnim->PlayOnce(kFirstClip);
}

void LandlordSettlement::LoseAnimFunction() {
  Show(winBgAnim.get(), false);
  Show(winAnim.get(), false);
  Show(loseAnim.get(), true);
  if (loseAnim) loseAnim->PlayOnce(kFirstClip);
}

void LandlordSettlement::MoreTipBtnOnClick() {
  // SetData hides the box for each settlement, so the first tap opens it.
  if (morInfoRect) morInfoRect->object().SetActive(!morInfoRect->object().activeSelf());
}

// The departure timer is left running; this only sends the request.
void LandlordSettlement::ExitGameBtnOnClick() {
  if (FightLandlordProxy* proxy = FightLandlordProxy::instance()) proxy->ExitRoomReq();
}

// Playing on cancels only the departure: the next deal's room data clears the table.
void LandlordSettlement::ContinueBtnOnClick() {
  CancelCalls(kDeparture);
  if (FightLandlordProxy* proxy = FightLandlordProxy::instance()) proxy->ContinueGameReq();
}

void LandlordSettlement::Describe(Type<LandlordSettlement>& type) {
  using Self = LandlordSettlement;
  type.Field("bg", &Self::bg)
      .Field("nickNameList", &Self::nickNameList)
      .Field("baseScoreList", &Self::baseScoreList);
  type.Field("multipleList", &Self::multipleList).Field("settlementList", &Self::settlementList);
  type.Field("landlordIconList", &Self::landlordIconList).Field("offlineIcon", &Self::offlineIcon);
  type.Field("winBgAnim", &Self::winBgAnim)
      .Field("winAnim", &Self::winAnim)
      .Field("loseAnim", &Self::loseAnim);
  type.Field("exitBtn", &Self::exitBtn)
      .Field("continueBtn", &Self::continueBtn)
      .Field("moreTipBtn", &Self::moreTipBtn);
  type.Field("tick", &Self::tick).Field("morInfoRect", &Self::morInfoRect);
  type.Field("moreLandlordTxt", &Self::moreLandlordTxt).Field("moreFarmerTxt", &Self::moreFarmerTxt);
  type.Field("moreBoomTxt", &Self::moreBoomTxt).Field("moreSpringTxt", &Self::moreSpringTxt);
  // The tap handlers are registered by name in addition to the OnTap wiring in OnCreate.
  type.Method("MoreTipBtnOnClick", &Self::MoreTipBtnOnClick)
      .Method("ContinueBtnOnClick", &Self::ContinueBtnOnClick);
  type.Method("ExitGameBtnOnClick", &Self::ExitGameBtnOnClick);
}

}  // namespace hall
