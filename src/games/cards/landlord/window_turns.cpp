// The own player's actions at the landlord table, and every player's bids, doubles and plays with their
// sounds and effects.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/services/audio_manager.h"
#include "engine/base/random.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/landlord/player.h"
#include "games/cards/landlord/roles.h"
#include "games/cards/landlord/window.h"
#include "lobby/data/account_util.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

using T = LandlordPokerType;

// The tint is also the state of a bid button: RobBankBtnOnClick reads it back through IsGrey and
// drops the press, so a button recoloured with another grey would count as allowed.
constexpr Color kAllowed{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Compares red, green and blue exactly and leaves alpha out, so a fading button keeps its meaning.
bool IsGrey(const Sprite& button) {
  const Color color = button.color();
  return color.r == kGrey.r && color.g == kGrey.g && color.b == kGrey.b;
}

}  // namespace

// The label is looked up as "Text" first and "Label" second; a button with neither just gets its
// picture tinted.
void FightLandlordWindow::TintBidButton(Sprite& button, const Color& color) {
  button.SetColor(color);
  Object* named = button.object().Find("Text");
  if (!named) named = button.object().Find("Label");
  if (Label* text = named ? named->GetComponent<Label>() : nullptr) text->SetColor(color);
}

// curMax is compared with button indices, not with scores: with curMax 1, button 1 turns grey
// while 2 and 3 stay white. Button 0 is left out of the loop because declining is possible
// whatever the highest bid is.
void FightLandlordWindow::RobBankSetting(int curMax) {
  if (!robBankBtns.empty() && robBankBtns[0]) ShowBar(&robBankBtns[0]->object(), true);
  for (int i = 1; i < std::ssize(robBankBtns); ++i) {
    if (robBankBtns[i]) TintBidButton(*robBankBtns[i], i > curMax ? kAllowed : kGrey);
  }
}

void FightLandlordWindow::RobBankBtnOnClick(int index) {
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  if (!proxy || index < 0 || index >= std::ssize(robBankBtns) || !robBankBtns[index]) return;
  if (IsGrey(*robBankBtns[index])) return;
  // Button n stands for robScoreArr[n - 1], so button 3 sends the third score. The check keeps a
  // button beyond the scores the proxy holds from reading past their end.
  if (index > 0 && index - 1 >= std::ssize(proxy->robScoreArr)) return Log::Warn("no bid value {}", index);
  pb::LandlordsPlayerOperateC2S bid;
  bid.set_roboperate(index == 0 ? 0 : proxy->robScoreArr[index - 1]);
  proxy->PlayerOperateReq(bid);
}

// Only the multiple is set and roboperate stays absent, which keeps a double apart from a bid in
// the shared message.
void FightLandlordWindow::MultipleBtnOnClick(int index) {
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  if (!proxy) return;
  pb::LandlordsPlayerOperateC2S choice;
  choice.set_multiple(index);
  proxy->PlayerOperateReq(choice);
}

// A bid is taken from the seat whose turn it is, a double once from each seat: a copy changes nothing.
void FightLandlordWindow::PlayerOperateResultHandler(const pb::LandlordsPlayerOperateS2C* package) {
  if (!package || package->result() != kResultSuccess) return;
  FightLandlordPlayer* seat = SeatOf(package->userid());
  if (!seat) return;
  // The presence of roboperate decides the kind, not its value, since a bid of 0 is still a bid.
  // Both branches record the action as they test it, so this must run before anything below
  // changes the seat or the count.
  const bool taken = package->has_roboperate() ? TakeTurn(package->userid(), kBidTurn)
                                               : doubled_.insert(package->userid()).second;
  if (!taken) return Log::Warn("{}'s bid or double told again", package->userid());
  seat->CloseCountDown();
  // The own bars close on the server's accepted answer and not on the press, so after a refusal,
  // which returns above, they are still there to choose again.
  if (package->userid() == AccountUtil::UserID()) {
    if (!robBankBtns.empty() && robBankBtns[0]) ShowBar(&robBankBtns[0]->object(), false);
    if (!iMultipleBtns.empty()) ShowBar(iMultipleBtns[0].get(), false);
  }
  if (package->has_roboperate()) {
    // Bids of 0 count too: three of them with no landlord known make NobodyBid true. A copy
    // counted here would reach kSeats too early.
    ++bidsMade_;
    Log::Info("抢地主操作");
    AudioManager::Ins().play(fmt::format("landlordCall{}", package->roboperate()));
    seat->SetStateTexture(true, package->roboperate());
  } else {
    Log::Info("加倍操作");
    AudioManager::Ins().play(package->multiple() < 1 ? "landlordUnDouble" : "landlordDouble");
    seat->SetStateTexture(false, package->multiple());
  }
}

// With iPopUp the proposed cards are raised, or a pass is sent at once when there are none.
// Without it the call only tests whether the hand has an answer and sets the notices to match,
// leaving the player's selection alone if it has.
void FightLandlordWindow::TipChuPaiBtnOnClick(bool iPopUp) {
  FightLandlordPlayer* mine = own();
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  if (!mine || !proxy) return;
  mine->PokerIsBright(true);
  std::vector<int> last;
  // No lastOutPoker means that the own player leads, so the hint search gets an empty list and has
  // nothing to beat.
  if (proxy->lastOutPoker) {
    last.assign(proxy->lastOutPoker->pokerid().begin(), proxy->lastOutPoker->pokerid().end());
    Log::Info("上家出牌情况:[{}]", fmt::join(last, ","));
  } else {
    Log::Info("自己发牌");
  }
  const std::vector<int> proposal = hints_.TipPlayPoker(last, mine->CurrentHandPoker());
  if (proposal.empty()) {
    Log::Info("没有大过上家的牌");
    if (iPopUp) return BuYaoBtnOnClick();
    if (unYaoBuQiTip) unYaoBuQiTip->SetActive(true);
    mine->PokerIsBright(false);
    mine->PopDownPoker();
    return;
  }
  if (unYaoBuQiTip) unYaoBuQiTip->SetActive(false);
  if (unChuPaiObj) unChuPaiObj->SetActive(false);
  if (!iPopUp) return;
  // Cards raised earlier go down first, so that the proposal alone stands up and is not mixed with
  // an older selection.
  mine->PopDownPoker();
  mine->PopUpPoker(proposal);
}

// unChuPaiObj is active while the selection may not be played. Call this again whenever the
// selection or lastOutPoker changes, as nothing is remembered between calls.
void FightLandlordWindow::JudgeIsAllowPlayPoker() {
  FightLandlordPlayer* mine = own();
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  if (!mine || !proxy || !unChuPaiObj) return;
  const std::vector<int> selection = mine->GetSelectPoker();
  const LandlordTypeResult chosen = LandlordPlayPokerMgr::CheckLandlordPokerType(selection);
  if (chosen.type == T::DDZ_PASS && !selection.empty()) Log::Info("不符合出牌类型");
  std::vector<int> last;
  if (proxy->lastOutPoker)
    last.assign(proxy->lastOutPoker->pokerid().begin(), proxy->lastOutPoker->pokerid().end());
  const LandlordTypeResult lastType = LandlordPlayPokerMgr::CheckLandlordPokerType(last);
  Log::Debug("MyInfo:{}/{}/{} LastInfo:{}/{}/{}", static_cast<int>(chosen.type), chosen.maxCount,
             chosen.maxValue, static_cast<int>(lastType.type), lastType.maxCount, lastType.maxValue);
  // An empty selection is ruled out first, because passing has its own button. When leading, any
  // recognised type will do; otherwise the selection must beat the last play.
  const bool allowed =
      !selection.empty() &&
      (proxy->lastOutPoker ? LandlordPlayPokerMgr::Beats(chosen, lastType) : chosen.type != T::DDZ_PASS);
  unChuPaiObj->SetActive(!allowed);
}

// Only sends the selection: the bar closes and the cards are played when the server's answer
// reaches PlayerPlayPokerHandler.
void FightLandlordWindow::ChuPaiBtnOnClick() {
  FightLandlordPlayer* mine = own();
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  if (!mine || !proxy) return;
  const std::vector<int> selection = mine->GetSelectPoker();
  pb::LandlordsPlayerPlayPokerC2S play;
  for (const int card : selection) play.add_pokerid(card);
  play.set_type(0);
  Log::Info("选中的牌：[{}]", fmt::join(selection, ","));
  proxy->PlayerPlayPokerReq(play);
}

// A pass is the play message without cards, and PlayerPlayPokerHandler likewise reads an empty
// list as a pass.
void FightLandlordWindow::BuYaoBtnOnClick() {
  FightLandlordProxy* proxy = FightLandlordProxy::instance();
  if (!proxy) return;
  pb::LandlordsPlayerPlayPokerC2S pass;
  pass.set_type(0);
  proxy->PlayerPlayPokerReq(pass);
}

// A play is taken from the seat whose turn it is: a copy, once the turn has passed, changes nothing.
void FightLandlordWindow::PlayerPlayPokerHandler(const pb::LandlordsPlayerPlayPokerS2C* data) {
  if (!data) return;
  FightLandlordPlayer* seat = SeatOf(data->userid());
  if (!seat) return;
  if (!TakeTurn(data->userid(), kPlayTurn)) return Log::Warn("{}'s play told again", data->userid());
  seat->CloseCountDown();
  const std::vector<int> cards(data->pokerid().begin(), data->pokerid().end());
  if (!cards.empty()) {
    const LandlordTypeResult result = LandlordPlayPokerMgr::CheckLandlordPokerType(cards);
    PokerTypeAudio(result);
    // A plane with wings borrows the bare plane's effect, so one configured clip serves all three
    // plane types.
    const bool plane = result.type == T::PLANE_WITH_SINGLE || result.type == T::PLANE_WITH_TWIN;
    PlayEffect(static_cast<int>(plane ? T::PLANE_PURE : result.type));
  } else {
    PokerTypeAudio({});
  }
  if (data->userid() == AccountUtil::UserID()) {
    // The hints are reset once the own play or pass is taken, so that the next turn's search does
    // not go on from this one's.
    hints_.Initial();
    if (FightLandlordPlayer* mine = own()) mine->PokerIsBright(true);
    ShowBar(chuPaiBtn.get(), false);
    if (unYaoBuQiTip) unYaoBuQiTip->SetActive(false);
    if (unBuYaoObj) unBuYaoObj->SetActive(false);
  }
  seat->PlayPokerHandler(cards, false);
}

// Singles, pairs and triples name their rank, so a maxValue of 7 plays L_7, L_D_7 or L_T_7. The
// other types have one fixed clip, and straights, pair runs, planes and bombs add a second sound
// over it.
void FightLandlordWindow::PokerTypeAudio(const LandlordTypeResult& result) {
  AudioManager& audio = AudioManager::Ins();
  const int key = result.maxValue;
  switch (result.type) {
    case T::DDZ_PASS:
      Log::Info("不要...");
      return audio.play(fmt::format("L_pass{}", The<Random>().Range(0, 3)));
    case T::SINGLE: return audio.play(fmt::format("L_{}", key));
    case T::TWIN: return audio.play(fmt::format("L_D_{}", key));
    case T::TRIPLE: return audio.play(fmt::format("L_T_{}", key));
    case T::TRIPLE_WITH_SINGLE: return audio.play("L_sandaiyi");
    case T::TRIPLE_WITH_TWIN: return audio.play("L_sandaiyidui");
    case T::STRAIGHT_SINGLE: audio.play("L_shunzi"); return audio.play("L_E_shunzi");
    case T::STRAIGHT_TWIN: audio.play("L_liandui"); return audio.play("L_E_liandui");
    case T::PLANE_PURE:
    case T::PLANE_WITH_SINGLE:
    case T::PLANE_WITH_TWIN: audio.play("L_feiji"); return audio.play("L_E_feiji");
    case T::FOUR_WITH_SINGLE: return audio.play("L_sidaier");
    case T::FOUR_BOMB: audio.play("L_zhadan"); return audio.play("L_E_Boom");
    case T::KING_BOMB: audio.play("L_wangzha"); return audio.play("L_E_huojian");
    default: return;
  }
}

}  // namespace hall
