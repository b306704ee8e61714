/*
 * Opens the cowboy window, dresses its table and runs its help. CowBoyBG paints the grounds once,
 * then switches the figures, result pictures and effects between two states: ReturnDefault for the
 * time between rounds and ShowResults for a round's end. Card calls pass on to the groups in
 * pokerMgrs, which do the moving themselves. CowBoyHelp shows one of its two pages at a time
 * inside a content object that starts hidden.
 */
#include "games/cards/cowboy/cowboy_bg.h"

#include <fmt/format.h>

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/parts.h"
#include "engine/widgets/sprite.h"
#include "games/cards/cowboy/cowboy_cards.h"
#include "games/cards/cowboy/cowboy_setup.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/table/niu_poker.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

// A sprite that the scene leaves unbound is skipped. The folder is put in front of the name, so
// "bg_dznz" becomes "image/cowboy/bg_dznz".
void Paint(Sprite* sprite, std::string_view name) {
  if (sprite) sprite->SetSpriteName(fmt::format("image/cowboy/{}", name));
}

}  // namespace

void CowBoyGame::OnCreate() { UIManager::Ins().Show(kCowBoySetup.window); }

void CowBoyBG::OnCreate() {
  CardBackground::OnCreate();
  preLoadPokerImg();
  Paint(bg.get(), "bg_dznz");
  Paint(bg_desk.get(), "img_bg_tzq");
  Paint(bg_bottom.get(), "tab_xzdb");
  Paint(bg_cowboybg.get(), "img_qz_hong");
  Paint(bg_cowbg.get(), "img_qz_lan");
  // The effects are hidden at creation; the figures and result pictures get their first state from
  // ReturnDefault in OnStart.
  ShowPart(bg_cowWinEffect, false);
  ShowPart(bg_boyWinEffect, false);
}

// The faces are looked up once, when the table opens, so that no turn waits for its picture.
void CowBoyBG::preLoadPokerImg() {
  // The returned images are not used here, the lookup itself is the purpose. Codes 1 to 52 each
  // have a face picture, and the back is looked up separately.
  for (int code = 1; code <= 52; ++code)
    SyncLoadManager::Ins().FindImage("pokercardsres", fmt::format("image/papercard/CowPOKER{}.png", code));
  SyncLoadManager::Ins().FindImage("pokercardsres", "image/papercard/BackImage.png");
}

// The figures give way to the result pictures. Pictures and effects have separate flags because
// NoneWinEffect shows both winning pictures with no effect.
void CowBoyBG::ShowResults(bool cowWon, bool boyWon, bool cowEffect, bool boyEffect) {
  ShowPart(bg_cow, false);
  ShowPart(bg_boy, false);
  ShowPart(bg_cowbgWL, true);
  ShowPart(bg_cowboybgWL, true);
  Paint(bg_cowbgWL.get(), cowWon ? "B_bull_win" : "B_bull_lose");
  Paint(bg_cowboybgWL.get(), boyWon ? "B_cowboy_win" : "B_cowboy_lose");
  ShowPart(bg_cowWinEffect, cowEffect);
  ShowPart(bg_boyWinEffect, boyEffect);
}

// Undoes every part that ShowResults switches, so a part added there has to be set back here too.
void CowBoyBG::ReturnDefault() {
  ShowPart(bg_cow, true);
  ShowPart(bg_boy, true);
  ShowPart(bg_cowbgWL, false);
  ShowPart(bg_cowboybgWL, false);
  ShowPart(bg_cowWinEffect, false);
  ShowPart(bg_boyWinEffect, false);
}

void CowBoyBG::CowWinEffect() { ShowResults(true, false, true, false); }
void CowBoyBG::BoyWinEffect() { ShowResults(false, true, false, true); }
void CowBoyBG::NoneWinEffect() { ShowResults(true, true, false, false); }

// An index past the end and an unbound group both give null, so callers need a single test.
CowBoyPokerMgr* CowBoyBG::Group(size_t group) const {
  return group < pokerMgrs.size() ? pokerMgrs[group].get() : nullptr;
}

// Each group also stops its running moves before it hides its cards.
void CowBoyBG::SetCardDefault() {
  for (const Ref<CowBoyPokerMgr>& group : pokerMgrs) {
    if (group) group->defaultCard();
  }
}

// No call waits for another: each group counts its delays from now, so the first card of every
// group leaves at the same moment.
void CowBoyBG::FaPai() {
  if (CowBoyPokerMgr* cowboy = Group(kCowboy)) cowboy->Fapai();
  if (CowBoyPokerMgr* bull = Group(kBull)) bull->Fapai();
  if (CowBoyPokerMgr* board = Group(kPublic)) board->PublicFapai();
}

void CowBoyBG::PublicKaiPai(std::span<const int> codes) {
  if (CowBoyPokerMgr* board = Group(kPublic)) board->PublicKaiPai(codes);
}

void CowBoyBG::PublicLeftKaiPai(std::span<const int> codes) {
  if (CowBoyPokerMgr* board = Group(kPublic)) board->PublicLeftKaiPai(codes);
}

// Compares faces, so the public cards must have received theirs before this call.
void CowBoyBG::MaskPublicCard(std::span<const int> codes) {
  if (CowBoyPokerMgr* board = Group(kPublic)) board->MaskCards(codes);
}

// Switches the card objects on but leaves their scale alone: a card that defaultCard shrank to
// zero stays unseen until it is dealt, turned or laid out.
void CowBoyBG::showDefaultCard() {
  for (const Ref<CowBoyPokerMgr>& group : pokerMgrs) {
    if (!group) continue;
    for (const Ref<Niu_Poker>& card : group->Pokers) {
      if (card) card->object().SetActive(true);
    }
  }
}

// Stops the moves only; SetCardDefault is the call that also puts the cards back.
void CowBoyBG::stopallTween() {
  for (const Ref<CowBoyPokerMgr>& group : pokerMgrs) {
    if (group) group->OnQuitGame();
  }
}

// Registers the scene parts and the methods without arguments under their names. The calls that
// take card codes are left out, as is Group.
void CowBoyBG::Describe(Type<CowBoyBG>& type) {
  using Self = CowBoyBG;
  type.Static("Ins", &Self::Instance)
      .FIELD(Self, bg)
      .FIELD(Self, bg_desk)
      .FIELD(Self, bg_bottom)
      .FIELD(Self, bg_cowbg)
      .FIELD(Self, bg_cowboybg)
      .FIELD(Self, bg_cowbgWL)
      .FIELD(Self, bg_cowboybgWL)
      .FIELD(Self, bg_cow)
      .FIELD(Self, bg_boy)
      .FIELD(Self, bg_cowWinEffect)
      .FIELD(Self, bg_boyWinEffect)
      .FIELD(Self, pokerMgrs)
      .Method("ReturnDefault", &Self::ReturnDefault)
      .Method("CowWinEffect", &Self::CowWinEffect)
      .Method("BoyWinEffect", &Self::BoyWinEffect)
      .Method("NoneWinEffect", &Self::NoneWinEffect)
      .Method("SetCardDefault", &Self::SetCardDefault)
      .Method("FaPai", &Self::FaPai)
      .Method("showDefaultCard", &Self::showDefaultCard)
      .Method("stopallTween", &Self::stopallTween);
}

// The help's content is its own object unless the scene names another.
void CowBoyHelp::OnCreate() {
  if (!descObj) descObj = &object();
  // The content starts closed, while OnStart still chooses the first page.
  ShowPart(descObj, false);
  OnTap(*this, closeBtn.get(), [this] { closeHandler(); });
  OnTap(*this, descTexBtn ? &descTexBtn->object() : nullptr, [this] { TexHandler(); });
  OnTap(*this, descLabBtn ? &descLabBtn->object() : nullptr, [this] { LabHandler(); });
}

// Page and button pictures change together: the shown page's button takes the picture ending in
// "_p", the other the one ending in "_n". LabHandler is the mirror image.
void CowBoyHelp::TexHandler() {
  ShowPart(descTex, true);
  ShowPart(descLab, false);
  Paint(descTexBtn.get(), "btn_yxjs_p");
  Paint(descLabBtn.get(), "btn_yxgz_n");
}

void CowBoyHelp::LabHandler() {
  ShowPart(descTex, false);
  ShowPart(descLab, true);
  Paint(descTexBtn.get(), "btn_yxjs_n");
  Paint(descLabBtn.get(), "btn_yxgz_p");
}

// Hides the content but keeps the chosen page, which is there again when the content is next
// shown.
void CowBoyHelp::closeHandler() { ShowPart(descObj, false); }

void CowBoyHelp::Describe(Type<CowBoyHelp>& type) {
  using Self = CowBoyHelp;
  type.FIELD(Self, descTexBtn)
      .FIELD(Self, descLabBtn)
      .FIELD(Self, closeBtn)
      .FIELD(Self, descTex)
      .FIELD(Self, descLab)
      .FIELD(Self, descObj)
      .Method("TexHandler", &Self::TexHandler)
      .Method("LabHandler", &Self::LabHandler)
      .Method("closeHandler", &Self::closeHandler);
}

}  // namespace hall
