/*
 * Runs one seat of the table, and keeps the own hand in the card buttons themselves: a button's
 * name is its card's number, being active means the card is held, and standing above checkHeight
 * means it is selected. SetPokerValue writes name and picture, and CurrentHandPoker and
 * GetSelectPoker read the hand back from the buttons. Taps and drags change only the heights. A
 * seat without buttons keeps just curResiduePokerNum and shows it as a number. OnCreate has to
 * measure the buttons before anything lifts them, since every later height is set from that
 * measure.
 */
#include "games/cards/landlord/player.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "core/base/app_facade.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/input/input.h"
#include "engine/input/pointer_listener.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/landlord/card_types.h"
#include "games/cards/landlord/roles.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/labels/number_change.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

constexpr char kBundle[] = "fightlandlordres";
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDimmed = Color::Bytes(130, 130, 130);
constexpr float kDealWait = 0.015f, kDealStep = 0.01f, kCounterStep = 0.02f;
constexpr int kCounterTop = 17;
constexpr int kAlertAt = 3, kCountSoundAt = 2;
constexpr int kJudgeBody = 3;
constexpr int kTopBid = 3;  // points
// The own seat's countdown by the turn's kind: bid, double, play. On a play turn it sits above the hand's
// left end, beside the own seat, clear of the cards played in the middle.
constexpr Vec3 kOwnClock[] = {{0, 450, 0}, {0, 300, 0}, {-460, 165, 0}};

PicturePtr Art(const std::string& path) { return SyncLoadManager::Ins().LoadSprite(kBundle, path); }

// Reads back the number that SetPokerValue wrote as the name. A name that does not begin with a
// number, or one too large for an int, gives 0.
int CardOf(const Object& button) {
  try {
    return std::stoi(button.name());
  } catch (const std::exception&) {
    return 0;
  }
}

bool Shown(const Sprite& button) { return button.object().activeSelf(); }

}  // namespace

void FightLandlordPlayer::OnCreate() {
  selectPoker.clear();
  // A seat without buttons leaves here, so its measures stay 0 and no tap is bound.
  if (handPokers.empty() || !handPokers[0]) return;
  pokerWidth = handPokers[0]->width();
  pokerHeight = handPokers[0]->height();
  // The resting height is taken from the first button and stands for the whole row. Popped, Toggle
  // and the layouts all work from it.
  checkHeight = handPokers[0]->object().localPosition().y;
  for (int index = 0; index < std::ssize(handPokers); ++index) {
    // The tap is bound to the button's place and not to its card, because CloseUpHand and
    // SortPoker put other cards into the same button.
    if (handPokers[index])
      OnTap(*this, handPokers[index]->object(), [this, index] { HandPokerOnClick(index); });
  }
}

bool FightLandlordPlayer::Popped(const Sprite& button) const {
  return button.object().localPosition().y > checkHeight;
}

void FightLandlordPlayer::Toggle(Sprite& button) {
  button.object().SetLocalY(Popped(button) ? checkHeight : checkHeight + kPopUp);
}

void FightLandlordPlayer::HandPokerOnClick(int index) {
  if (index < 0 || index >= std::ssize(handPokers) || !handPokers[index]) return;
  Toggle(*handPokers[index]);
  AudioManager::Ins().play("landlordXuanPai");
}

// A press that begins in the lower four ninths of the screen sweeps the cards whose left edges lie between
// where it began and where it is, at their height; its release toggles them all.
void FightLandlordPlayer::SelectPoker() {
  if (!HasHand()) return;
  const Input& input = The<Input>();
  const Screen& screen = The<Screen>();
  if (input.WasPointerPressed()) {
    touchFirst = input.PointerPosition();
    // Decided once, at the press: on a screen 1080 high the limit is 480, and a press at 500
    // starts no sweep wherever it moves later.
    pressing_ = touchFirst.y <= static_cast<float>(static_cast<int>(screen.size().y) * 4 / 9);
  }
  if (!pressing_) return;
  // The frame of the release is kept out of this branch so that it reaches the toggling below.
  if (input.IsPointerHeld() && !input.WasPointerReleased()) {
    timer += Time::Delta();
    if (timer <= checkTime) return;
    touchCurrent = input.PointerPosition();
    const bool leftwards = touchFirst.x - touchCurrent.x > 0;
    // Pixels per layout unit, as the card's size is in units and the pointer in pixels: 1080
    // pixels over 720 units give 1.5. The lower bound of 1 keeps the division from zero.
    const float scale = screen.size().y / std::max(1.0f, screen.SizeInUnits().y);
    for (int index = 0; index < std::ssize(handPokers); ++index) {
      Sprite* button = handPokers[index].get();
      if (!button || !Shown(*button)) continue;
      const Vec2 at = input.ScreenPointOf(button->object());
      const float left = at.x - pokerWidth * scale / 2;
      const float bottom = at.y - pokerHeight * scale / 2, top = at.y + pokerHeight * scale / 2;
      // Both ends are exclusive. A drag from 400 to 700 takes cards with left edges at 450 and
      // 690, but not one at 380; the same drag from 700 to 400 takes the same cards.
      const bool swept = leftwards ? touchCurrent.x < left && left < touchFirst.x
                                   : touchFirst.x < left && left < touchCurrent.x;
      const bool chosen = std::ranges::count(selectPoker, index) > 0;
      // The height is tested only for taking a card. A pointer that slips above the row keeps the
      // cards already chosen, since they still count as swept.
      if (swept && touchCurrent.y > bottom && touchCurrent.y < top) {
        button->SetColor(kDimmed);
        if (!chosen) {
          selectPoker.push_back(index);
          AudioManager::Ins().play("landlordXuanPai");
        }
      } else if (!swept && chosen) {
        // Drawing the pointer back past a card's left edge lets the card go again before the
        // release.
        button->SetColor(kWhite);
        std::erase(selectPoker, index);
      }
    }
    return;
  }
  if (input.WasPointerReleased() || !input.IsPointerHeld()) {
    pressing_ = false;
    // Sweeping only dims; the lift happens here, so GetSelectPoker does not see a drag until it
    // ends. Toggling also lowers swept cards that were already lifted.
    for (const int index : selectPoker) {
      if (Sprite* button = handPokers[index].get()) {
        button->SetColor(kWhite);
        Toggle(*button);
      }
    }
    selectPoker.clear();
    // Sent after the heights have changed, and also when nothing was swept, so a release after a
    // mere tap sends it too.
    facade().SendNotification(LandlordNoti::Player_Allow_Judge, Value(kJudgeBody));
  }
}

void FightLandlordPlayer::OnUpdate() { SelectPoker(); }

void FightLandlordPlayer::UpdatePlayerData(const pb::LandlordsPlayerData& data, bool GameStart) {
  Log::Debug("座位号：{0},名字：{1}", data.seatid(), data.username());
  ShowPlayer(data.userid(), data.seatid(), data.username(), data.headurl(), data.icurtitle());
  UpdateMyTotalChipsShow(data.usergoldnum());
  OfflineIcon(data.status() == 1);
  if (landlordIcon) {
    // Outside a deal the icon is hidden and its picture left alone.
    landlordIcon->object().SetActive(GameStart);
    if (GameStart) landlordIcon->SetPicture(Art(data.ilandlord() ? "landlordIcon" : "farmerIcon"));
  }
  if (data.idonot() == 1 && curStatu) {
    Log::Debug("出牌为不要");
    curStatu->SetPicture(Art("Art/buyao_0.png"));
    curStatu->SetNativeSize();
    curStatu->object().SetActive(true);
  }
  // An empty list changes nothing: cards already shown stay. The cards are set at once, without
  // the dealing animation.
  if (data.handpoker_size() > 0) GameStartEvent({data.handpoker().begin(), data.handpoker().end()}, false);
  if (data.throwpoker_size() > 0) {
    // All are hidden first, or a play of two cards after one of five would leave three old ones
    // lying.
    for (const auto& picture : throwPokers) {
      if (picture) picture->object().SetActive(false);
    }
    for (int i = 0; i < data.throwpoker_size() && i < std::ssize(throwPokers); ++i) {
      if (throwPokers[i]) SetPokerValue(*throwPokers[i], data.throwpoker(i));
    }
    LayThrown(data.throwpoker_size());
  }
  // Comes after the pass picture because both use curStatu, so a doubling or a bid replaces it.
  // When the message has both, the doubling wins.
  if (data.has_multipleres())
    SetStateTexture(false, data.multipleres());
  else if (data.has_calllandlordres())
    SetStateTexture(true, data.calllandlordres());
}

void FightLandlordPlayer::UpdateMyTotalChipsShow(int64_t total) {
  if (!goldTxt) return;
  // The own seat gets the full figure with grouped digits, another seat a compact one written
  // straight to the label.
  if (own()) return goldTxt->SetValue(total, UINumberChange::kGrouped);
  ChipFigure::ShowCompact(goldTxt->UIText, total);
}

void FightLandlordPlayer::ShowCount(int count) {
  if (curResidueTxt) curResidueTxt->SetText(std::to_string(count));
}

void FightLandlordPlayer::GameStartEvent(const std::vector<int>& handPokerData, bool iSendAnim) {
  curResiduePokerNum = static_cast<int>(handPokerData.size());
  if (!HasHand()) {
    if (pokerBg) pokerBg->SetActive(true);
    return ShowCount(curResiduePokerNum);
  }
  if (iSendAnim) {
    // A deal still being laid out would go on writing its cards into the same buttons as the new
    // one.
    StopRoutine("deal");
    StartRoutine(OneByOneSetPokerValue(handPokerData), "deal");
    return;
  }
  for (auto& button : handPokers) {
    if (button) button->object().SetActive(false);
  }
  for (size_t i = 0; i < handPokerData.size() && i < handPokers.size(); ++i) {
    if (handPokers[i]) SetPokerValue(*handPokers[i], handPokerData[i]);
  }
}

// Takes the cards by value: the routine goes on over many frames, after the caller's list may be
// gone.
Routine FightLandlordPlayer::OneByOneSetPokerValue(std::vector<int> handPokerData) {
  CenterHand(static_cast<int>(handPokerData.size()));
  for (auto& button : handPokers) {
    if (button) button->object().SetActive(false);
  }
  for (size_t i = 0; i < handPokerData.size() && i < handPokers.size(); ++i) {
    if (!handPokers[i]) continue;
    // Active but transparent until its turn, when SetPokerValue gives the card its picture and
    // full alpha.
    handPokers[i]->object().SetActive(true);
    handPokers[i]->object().SetLocalY(checkHeight);
    handPokers[i]->SetAlpha(0);
  }
  for (size_t i = 0; i < handPokerData.size() && i < handPokers.size(); ++i) {
    co_await Seconds(kDealWait);
    if (handPokers[i]) SetPokerValue(*handPokers[i], handPokerData[i]);
    // The pause grows with each card, so the deal slows down: for 17 cards the waits add up to 17
    // * 0.015 + 136 * 0.01, about 1.6 seconds.
    co_await Seconds(static_cast<float>(i) * kDealStep);
  }
}

Routine FightLandlordPlayer::SendPokerNumChange() {
  if (pokerBg) pokerBg->SetActive(true);
  for (int i = 0; i < kCounterTop; ++i) {
    // Only the label counts up; curResiduePokerNum is not touched. With an own hand just the waits
    // run.
    if (!HasHand()) ShowCount(i);
    co_await Seconds(kCounterStep);
  }
}

// Also takes back a dimmed colour and a zero alpha, but not the height: a caller that reuses a
// button sets that itself.
void FightLandlordPlayer::SetPokerValue(Sprite& tex, int value) {
  tex.object().SetName(std::to_string(value));
  tex.SetColor(kWhite);
  tex.SetAlpha(1);
  // What is no card shows its back.
  tex.SetPicture(Art(LandlordPlayPokerMgr::IsCard(value) ? fmt::format("Art/Poker/LandlordPoker{}.png", value)
                                                         : "poker_bk"));
  tex.object().SetActive(true);
}

void FightLandlordPlayer::UpdateHandPoker(const std::vector<int>& pokers, bool iAdd, bool iSettlement) {
  if (HasHand()) {
    if (iAdd) {
      for (size_t i = 0; i < pokers.size(); ++i) {
        // For the own hand curResiduePokerNum stays at the number dealt, so after 17 cards three
        // more go into buttons 17, 18 and 19. Cards beyond the last button are dropped.
        const size_t at = static_cast<size_t>(curResiduePokerNum) + i;
        if (at < handPokers.size() && handPokers[at]) SetPokerValue(*handPokers[at], pokers[i]);
      }
      return;
    }
    // Cards are found by number, so the order of the list does not matter, and a number that the
    // hand lacks is passed over.
    for (auto& button : handPokers) {
      if (button && Shown(*button) && std::ranges::count(pokers, CardOf(button->object())))
        button->object().SetActive(false);
    }
    return CloseUpHand();
  }
  const int before = curResiduePokerNum;
  curResiduePokerNum += (iAdd ? 1 : -1) * static_cast<int>(pokers.size());
  ShowCount(curResiduePokerNum);
  if (iSettlement || iAdd) return;
  // The active object doubles as the mark that the alert was given, so it sounds once until
  // ClearData hides it.
  if (curResiduePokerNum <= kAlertAt && alertDBAnim && !alertDBAnim->activeSelf()) {
    AudioManager::Ins().play("L_common_alert");
    alertDBAnim->SetActive(true);
  }
  // Going from 3 cards to 2 plays L_residue2; going from 2 to 0 plays nothing here.
  if (curResiduePokerNum <= kCountSoundAt && curResiduePokerNum > 0 && before > curResiduePokerNum) {
    AudioManager::Ins().play("L_common_alert");
    AudioManager::Ins().play(fmt::format("L_residue{}", curResiduePokerNum));
  }
}

void FightLandlordPlayer::CenterHand(int count) {
  if (handPokers.size() < 2 || !handPokers[0] || !handPokers[1] || count <= 0) return;
  Object* row = handPokers[0]->object().parent();
  if (!row) return;
  const float step = handPokers[1]->object().localPosition().x - handPokers[0]->object().localPosition().x;
  // Half the room of the unused buttons: with 20 buttons 50 apart, 17 cards move the row 75 to the
  // right. This takes the full row to be centred at x 0 and evenly spaced.
  row->SetLocalX(step * static_cast<float>(std::ssize(handPokers) - count) / 2);
}

void FightLandlordPlayer::LayThrown(int count) {
  if (throwPokers.size() < 2 || !throwPokers[0] || !throwPokers[1] || count <= 0) return;
  Object* row = throwPokers[0]->object().parent();
  if (!row) return;
  // The row's first place is kept, because each call moves the row and later shifts would
  // otherwise add up.
  if (!thrownAnchor_) thrownAnchor_ = row->localPosition().x;
  const float step = throwPokers[1]->object().localPosition().x - throwPokers[0]->object().localPosition().x;
  const float span = step * static_cast<float>(count - 1);
  const bool right = object().localPosition().x > 0;
  // Five cards 40 apart span 160: the own row moves left by 80, that of a seat on the right by
  // 160, and that of a seat on the left stays at the anchor.
  row->SetLocalX(*thrownAnchor_ - (HasHand() ? span / 2 : right ? span : 0));
}

// The cards left after a play move into the first buttons, in their order, and the row centres them again.
void FightLandlordPlayer::CloseUpHand() {
  // The whole hand is copied before any button is written, since the loop below overwrites buttons
  // that later places would still be read from.
  std::vector<std::pair<int, bool>> left;  // each card left, and whether it is lifted
  for (const auto& button : handPokers) {
    if (button && Shown(*button)) left.emplace_back(CardOf(button->object()), Popped(*button));
  }
  CenterHand(static_cast<int>(left.size()));
  for (size_t i = 0; i < handPokers.size(); ++i) {
    if (!handPokers[i]) continue;
    if (i >= left.size()) {
      handPokers[i]->object().SetActive(false);
      continue;
    }
    SetPokerValue(*handPokers[i], left[i].first);
    // The lift moves along with its card, so cards selected but not played stay selected in their
    // new buttons.
    handPokers[i]->object().SetLocalY(checkHeight + (left[i].second ? kPopUp : 0));
  }
}

void FightLandlordPlayer::SortPoker() {
  const std::vector<int> ordered = LandlordPlayPokerMgr::PokerByDescendingOrder(CurrentHandPoker());
  if (ordered.empty()) return;
  CenterHand(static_cast<int>(ordered.size()));
  for (auto& button : handPokers) {
    if (button) button->object().SetActive(false);
  }
  for (size_t i = 0; i < ordered.size() && i < handPokers.size(); ++i) {
    if (!handPokers[i]) continue;
    SetPokerValue(*handPokers[i], ordered[i]);
    // Sorting drops the selection: every card goes back to the resting height.
    handPokers[i]->object().SetLocalY(checkHeight);
  }
}

std::vector<int> FightLandlordPlayer::CurrentHandPoker() const {
  std::vector<int> cards;
  for (const auto& button : handPokers) {
    if (button && Shown(*button)) cards.push_back(CardOf(button->object()));
  }
  return cards;
}

std::vector<int> FightLandlordPlayer::GetSelectPoker() const {
  std::vector<int> cards;
  for (const auto& button : handPokers) {
    // Height alone decides, so cards lifted by a tap, a drag or PopUpPoker count alike. They come
    // in the order of the buttons.
    if (button && Shown(*button) && Popped(*button)) cards.push_back(CardOf(button->object()));
  }
  Log::Debug("当前选中的牌：{}", fmt::join(cards, ","));
  return cards;
}

// Sets the height instead of toggling it, so a second call changes nothing. Cards lifted before
// stay up; PopDownPoker lowers them.
void FightLandlordPlayer::PopUpPoker(const std::vector<int>& pokerId) {
  for (auto& button : handPokers) {
    if (button && Shown(*button) && std::ranges::count(pokerId, CardOf(button->object())))
      button->object().SetLocalY(checkHeight + kPopUp);
  }
}

void FightLandlordPlayer::PopDownPoker() {
  for (auto& button : handPokers) {
    if (button && Shown(*button)) button->object().SetLocalY(checkHeight);
  }
}

// Changes the colour only. SetPokerValue and the end of a sweep turn a button white again by
// themselves.
void FightLandlordPlayer::PokerIsBright(bool iBright) {
  if (!HasHand()) return;
  for (auto& button : handPokers) {
    if (button && Shown(*button)) button->SetColor(iBright ? kWhite : kDimmed);
  }
}

void FightLandlordPlayer::PlayPokerHandler(const std::vector<int>& playPoker, bool iSettlement) {
  const int left = static_cast<int>(playPoker.size());
  if (iSettlement) {
    if (curStatu) curStatu->object().SetActive(false);
    // At the settlement a seat with no cards to show keeps its last play on the table, so this
    // leaves before ClearMyStatu.
    if (playPoker.empty()) return;
  }
  // The last play is cleared before the new one is laid, so a shorter play leaves none of its
  // cards behind.
  ClearMyStatu();
  if (!playPoker.empty()) {
    UpdateHandPoker(playPoker, false, iSettlement);
    for (size_t i = 0; i < playPoker.size() && i < throwPokers.size(); ++i) {
      if (throwPokers[i]) SetPokerValue(*throwPokers[i], playPoker[i]);
    }
    LayThrown(static_cast<int>(playPoker.size()));
  } else if (curStatu) {
    curStatu->SetPicture(Art("Art/buyao_0.png"));
    curStatu->SetNativeSize();
    curStatu->object().SetActive(true);
    // Passing gives up whatever was selected.
    if (HasHand()) PopDownPoker();
  }
  // UpdateHandPoker has just taken these cards off another seat's count; the label gets their
  // number back. With 4 cards left and all 4 laid open it would read 0 and now reads 4.
  if (iSettlement && curResidueTxt) ShowCount(left);
}

void FightLandlordPlayer::ClearMyStatu() {
  if (curStatu) curStatu->object().SetActive(false);
  for (auto& picture : throwPokers) {
    if (picture) picture->object().SetActive(false);
  }
}

void FightLandlordPlayer::SetStateTexture(bool iRob, int result) {
  if (!curStatu) return;
  // A bid of points that the game has not shows nothing.
  if (iRob && (result < 0 || result > kTopBid)) return curStatu->object().SetActive(false);
  // A bid of 2 gives callfen2. For doubling any result but 0 means that the seat doubles.
  const std::string name = iRob ? fmt::format("callfen{}", result) : result != 0 ? "double" : "nodouble";
  curStatu->SetPicture(Art("Art/" + name + ".png"));
  curStatu->SetNativeSize();
  curStatu->object().SetActive(true);
}

void FightLandlordPlayer::UpdateLandlordIdentity(bool type) {
  if (!landlordIcon) return;
  landlordIcon->SetPicture(Art(type ? "landlordIcon" : "farmerIcon"));
  landlordIcon->object().SetActive(true);
}

void FightLandlordPlayer::OpenCountDown(int totalTime, int type) {
  if (!countDown) return;
  countDown->ShutCountDown();
  // The type counts from 1, the table from 0. For another type, or another seat, the clock stays
  // where it is.
  if (own() && type >= 1 && type <= 3) countDown->object().SetLocalPosition(kOwnClock[type - 1]);
  countDown->StartCountDown(totalTime, {}, Countdown::CountDownType::Public_countdown);
  // A clock still due from the turn before would otherwise show at its own, earlier time.
  CancelCalls("showClock");
  CallLater("showClock", 0.35f, [this] {
    // A countdown that has ended within the delay is not shown any more.
    if (countDown && countDown->CoutdownRunning) countDown->object().SetActive(true);
  });
}

void FightLandlordPlayer::ClearData() {
  ClearPlayer();
  UpdateMyTotalChipsShow(0);
  if (alertDBAnim) alertDBAnim->SetActive(false);
  if (curResidueTxt) curResidueTxt->SetText("");
  if (curStatu) curStatu->object().SetActive(false);
  if (pokerBg) pokerBg->SetActive(false);
  if (landlordIcon) landlordIcon->object().SetActive(false);
  for (auto& button : handPokers) {
    if (button) button->object().SetActive(false);
  }
  for (auto& picture : throwPokers) {
    if (picture) picture->object().SetActive(false);
  }
  curResiduePokerNum = 0;
  // A deal still running would switch the hidden buttons on again, card by card.
  StopAllRoutines();
}

void FightLandlordPlayer::Describe(Type<FightLandlordPlayer>& type) {
  using Self = FightLandlordPlayer;
  type.Base<SeatView>();
  type.Field("goldTxt", &Self::goldTxt)
      .Field("handPokers", &Self::handPokers)
      .Field("throwPokers", &Self::throwPokers);
  type.Field("curStatu", &Self::curStatu)
      .Field("pokerBg", &Self::pokerBg)
      .Field("curResidueTxt", &Self::curResidueTxt);
  type.Field("landlordIcon", &Self::landlordIcon).Field("alertDBAnim", &Self::alertDBAnim);
  // Reading "selected" walks the buttons anew and writes the log line of GetSelectPoker each time.
  type.Computed("curResiduePokerNum", [](Self& self) { return self.curResiduePokerNum; })
      .Computed("selected", [](Self& self) { return self.GetSelectPoker(); });
  type.Method("SortPoker", &Self::SortPoker).Method("PopDownPoker", &Self::PopDownPoker);
  type.Method("CurrentHandPoker", &Self::CurrentHandPoker).Method("GetSelectPoker", &Self::GetSelectPoker);
  type.Method("HandPokerOnClick", &Self::HandPokerOnClick).Method("ClearData", &Self::ClearData);
}

}  // namespace hall
