/*
 * Recycles effect objects, pages a help panel by dragging, tells a held spin button from a tapped
 * one, and steps the stake through the bets on offer. The four parts are separate components that
 * share no state with each other. The three panels hook up their input in OnCreate and then react
 * to it; the pools are reached through Ins() while a manager exists. Stake changes end in
 * refreashUI, which writes the bet to SlotUtil before notifying the rest of the game.
 */
#include "games/slots/csd/csd_controls.h"

#include <algorithm>
#include <cmath>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/slot_util.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

CsdTxManager*& CurrentPools() {
  static CsdTxManager* pools = nullptr;
  return pools;
}

constexpr char kHold[] = "PressingDown";
constexpr int kCsdLines = 9;

}  // namespace

// The pools

CsdTxManager* CsdTxManager::Ins() { return CurrentPools(); }

// The manager created last is the one Ins() returns.
void CsdTxManager::OnCreate() { CurrentPools() = this; }

void CsdTxManager::OnDestroy() {
  // A manager that was already replaced must not clear its successor's registration.
  if (CurrentPools() == this) CurrentPools() = nullptr;
}

bool CsdTxManager::CreateNewPool(const std::string& name, Object* prototype) {
  if (poolsName.contains(name)) return false;
  // Indexing creates the empty queue. Both maps gain and lose a name together, and PushPool relies
  // on the queue being there.
  objPool[name];
  poolsName[name] = prototype;
  return true;
}

bool CsdTxManager::HasPool(const std::string& name) const { return poolsName.contains(name); }

Object* CsdTxManager::GetObj(const std::string& name, Object* prototype, Object& parent) {
  // For a name already known this does nothing, so the prototype recorded first stays in force and
  // the one passed here is ignored.
  CreateNewPool(name, prototype);
  std::deque<Ref<Object>>& idle = objPool[name];
  Object* made = nullptr;
  // An idle entry whose object is gone reads as null; such entries are dropped until a live one
  // turns up or the queue is empty.
  while (!idle.empty() && !made) {
    made = idle.front().get();
    idle.pop_front();
  }
  if (made) {
    made->SetParent(&parent);
  } else {
    Object* recorded = poolsName[name].get();
    if (!recorded) return nullptr;
    made = &recorded->Clone(&parent);
  }
  made->SetLocalPosition({0, 0, 0});
  return made;
}

// The object goes in as it is: hiding it beforehand is up to the caller, and GetObj will not
// change its active state either.
void CsdTxManager::PushPool(const std::string& name, Object& object) {
  const auto pool = objPool.find(name);
  if (pool == objPool.end()) return Log::Error("无法获取名为：{}的缓存池", name);
  pool->second.push_back(&object);
}

void CsdTxManager::Dispose(const std::string& name) {
  // Both maps must forget the name, or a later CreateNewPool would refuse it while no queue
  // existed.
  objPool.erase(name);
  poolsName.erase(name);
}

void CsdTxManager::DisposeAll() {
  objPool.clear();
  poolsName.clear();
}

// No pool is involved: the caller keeps the returned figure and passes it back as `before`, in
// which case `parent` and `prototype` go unused. The result is null when there is neither a figure
// nor a prototype.
Object* CsdTxManager::CreateDragonTx(Object& parent, Object* prototype, bool isActive,
                                     const std::string& animName, Object* before) {
  Object* figure = before;
  if (!figure) {
    if (!prototype) return nullptr;
    figure = &prototype->Clone(&parent);
    figure->SetLocalPosition({0, 0, 0});
  }
  figure->SetActive(isActive);
  if (isActive) PlayFigureOnce(*this, *figure, animName);
  return figure;
}

void CsdTxManager::Describe(Type<CsdTxManager>& type) { type.Method("HasPool", &CsdTxManager::HasPool); }

// A figure's animations are its children named after them: the one named plays, swelling in, and the others
// rest; a figure without such a child swells in as a whole.
void PlayFigureOnce(Tracked& owner, Object& figure, const std::string& animName) {
  Object* shown = nullptr;
  for (Object* child : figure.Children()) {
    if (child->name().starts_with("anim:")) {
      // With animName "gxhd", the child "anim:gxhd" is switched on and the other "anim:" children
      // off; children without the prefix are left alone.
      const bool named = child->name() == "anim:" + animName;
      child->SetActive(named);
      if (named) shown = child;
    }
  }
  Object& swelling = shown ? *shown : figure;
  // A swell still running from an earlier call would go on writing the scale against the new one.
  Tween::KillTarget(swelling);
  swelling.SetUniformScale(0.6f);
  Tween::Scale(owner, swelling, 1.0f, 0.45f).Ease(Ease::OutBack);
}

// The help

void CsdHelpPanel::OnCreate() {
  curIdx = 1;
  LightPage();
  if (!scrollView) return;
  PointerListener& drags = PointerListener::Of(scrollView->object());
  drags.onDragBegin.Add(*this, [this] { OnBeginDragEvent(); });
  // Each step is added to where the content stands now, so the steps accumulate over the drag.
  drags.onDrag.Add(*this, [this](Vec2 step) {
    if (scrollviewContent) scrollviewContent->SetLocalX(ContentPosX() + step.x);
  });
  drags.onDragEnd.Add(*this, [this] { OnEndDragEvent(); });
}

float CsdHelpPanel::ItemWidth() const { return scrollView ? scrollView->width() : 0; }
float CsdHelpPanel::ContentPosX() const {
  return scrollviewContent ? scrollviewContent->localPosition().x : 0;
}

// The end of the drag is measured against this position, so it has to be taken before the content
// moves.
void CsdHelpPanel::OnBeginDragEvent() { beginPos = ContentPosX(); }

void CsdHelpPanel::OnEndDragEvent() {
  // Content moved left leads to the next page, moved right to the previous one. On page 1 with a
  // width of 800, a drag from 0 to -120 passes kSnap, gives page 2 and slides to 800 * (1 - 2) =
  // -800; a drag to -60 slides back to 0.
  if (std::abs(beginPos - ContentPosX()) >= kSnap) curIdx = ChagePage(beginPos < ContentPosX() ? -1 : 1);
  LightPage();
  if (scrollviewContent)
    Tween::LocalMoveX(*this, scrollviewContent, ItemWidth() * static_cast<float>(1 - curIdx), kSlide);
}

int CsdHelpPanel::ChagePage(int num) const {
  const int pages = scrollviewContent ? std::max(1, scrollviewContent->ChildCount()) : 1;
  // The first and last pages hold: there is no wrapping, and missing content counts as one page.
  return std::clamp(curIdx + num, 1, pages);
}

void CsdHelpPanel::Drag(float dx) {
  // Runs the same begin and end steps as a pointer drag, so a `dx` shorter than kSnap changes no
  // page.
  OnBeginDragEvent();
  if (scrollviewContent) scrollviewContent->SetLocalX(ContentPosX() + dx);
  OnEndDragEvent();
}

void CsdHelpPanel::LightPage() {
  const size_t dot = static_cast<size_t>(curIdx - 1);
  if (pageLight && dot < pageDots.size() && pageDots[dot])
    pageLight->SetLocalX(pageDots[dot]->localPosition().x);
}

int CsdHelpPanel::LitPage() const {
  if (!pageLight) return 0;
  for (size_t dot = 0; dot < pageDots.size(); ++dot) {
    // Exact comparison works because LightPage copies the dot's x unchanged.
    if (pageDots[dot] && pageDots[dot]->localPosition().x == pageLight->localPosition().x)
      return static_cast<int>(dot) + 1;
  }
  return 0;
}

void CsdHelpPanel::Describe(Type<CsdHelpPanel>& type) {
  using Self = CsdHelpPanel;
  type.FIELD(Self, scrollView).FIELD(Self, scrollviewContent).FIELD(Self, pageDots).FIELD(Self, pageLight);
  type.FIELD(Self, beginPos).FIELD(Self, curIdx);
  type.Method("Drag", &Self::Drag).Method("LitPage", &Self::LitPage);
}

// The spin button that slides its holder out when held

void CsdButtonEvent::OnCreate() {
  if (!button) return;
  OnTap(*this, button, [this] { ButtonClick(); });
  OnPressChange(*this, button, [this](bool down) {
    if (down) {
      ButtonPointDown();
    } else {
      ButtonPointUp();
    }
  });
  // The tween is kept and paused so that one object can be played out and back repeatedly.
  if (container) m_tweener = Tween::LocalMoveY(*this, container, kSlideY, kSlide).Keep().Pause();
}

void CsdButtonEvent::ButtonPointDown() {
  // Cleared on press and not on release, so the click that follows a long press can still see that
  // it was long.
  enterPressEvent = false;
  StartRoutine(PressingDown(), kHold);
}

Routine CsdButtonEvent::PressingDown() {
  float held = 0;
  // Time is summed frame by frame, so the press counts as long on the first frame at or past
  // pressTime.
  while (held < pressTime) {
    co_await NextFrame();
    held += Time::Delta();
  }
  enterPressEvent = true;
  OnPressEvent();
}

void CsdButtonEvent::OnPressEvent() {
  StopAllRoutines();
  m_tweener.PlayForward();
}

// Releasing early ends the count with enterPressEvent still false, which leaves the click to act
// as a tap.
void CsdButtonEvent::ButtonPointUp() { StopAllRoutines(); }

void CsdButtonEvent::ButtonClick() {
  // The click that ends a long press neither spins nor draws the holder back; the next short tap
  // does both.
  if (enterPressEvent) return;
  m_tweener.PlayBackwards();
  facade().SendNotification(SlotNoti::slotoSpinClick);
}

void CsdButtonEvent::Describe(Type<CsdButtonEvent>& type) {
  using Self = CsdButtonEvent;
  type.FIELD(Self, pressTime).FIELD(Self, button).FIELD(Self, container).FIELD(Self, enterPressEvent);
}

// A bet selector of its own

void CsdBetSelect::OnCreate() {
  if (addBtn) OnTap(*this, addBtn, [this] { addBtnHandler(); });
  if (subBtn) OnTap(*this, subBtn, [this] { subBtnHandler(); });
  if (maxBtn) OnTap(*this, maxBtn, [this] { maxBtnHandler(); });
}

void CsdBetSelect::setBet(int betcount) {
  const auto& bets = SlotUtil::Ins().currentTypeBetList;
  const auto found = std::ranges::find(bets, betcount);
  // A bet that is not on offer falls back to the first one.
  currentIndex = found == bets.end() ? 0 : static_cast<int>(found - bets.begin());
  PlayMusic();
  refreashUI();
}

void CsdBetSelect::addBtnHandler() {
  const int count = static_cast<int>(SlotUtil::Ins().currentTypeBetList.size());
  // The modulo below needs a count other than zero.
  if (count == 0) return;
  Log::Info("addBtnHandler");
  currentIndex = (currentIndex + 1) % count;
  PlayMusic();
  refreashUI();
}

void CsdBetSelect::subBtnHandler() {
  const int count = static_cast<int>(SlotUtil::Ins().currentTypeBetList.size());
  if (count == 0) return;
  Log::Info("subBtnHandler");
  // Adding count - 1 steps back without going negative: with 5 bets, index 0 becomes 4 and index 3
  // becomes 2.
  currentIndex = (currentIndex + count - 1) % count;
  PlayMusic();
  refreashUI();
}

void CsdBetSelect::maxBtnHandler() {
  currentIndex = std::max(0, static_cast<int>(SlotUtil::Ins().currentTypeBetList.size()) - 1);
  PlayMusic();
  refreashUI();
}

// Sounds the level at currentIndex, so the handlers move the index first. The last bet has its own
// click; below it, index 0 plays "PI_bet1" and indexes from 29 up share "PI_bet30".
void CsdBetSelect::PlayMusic() const {
  const int count = static_cast<int>(SlotUtil::Ins().currentTypeBetList.size());
  if (currentIndex >= count - 1) return AudioManager::Ins().play("TurboClick");
  AudioManager::Ins().play("PI_bet" + std::to_string(std::min(currentIndex + 1, 30)));
}

void CsdBetSelect::refreashUI() {
  SlotUtil& util = SlotUtil::Ins();
  const auto& bets = util.currentTypeBetList;
  if (bets.empty()) {
    // Nothing is staked until the room offers its bets.
    if (totalBetCount) ChipFigure::ShowCompact(totalBetCount, 0);
    return Log::Warn("a Csd bet selector without bets");
  }
  // The list belongs to SlotUtil and may have become shorter since the index was chosen.
  if (currentIndex >= static_cast<int>(bets.size())) currentIndex = static_cast<int>(bets.size()) - 1;
  betCount = bets[static_cast<size_t>(currentIndex)];
  util.CurrentBet = betCount;
  // Widened before multiplying, so a large bet cannot overflow int. The integer division rounds
  // down to a multiple of ten: a bet of 25 gives 225, shown as 220.
  const int64_t total = static_cast<int64_t>(betCount) * kCsdLines / 10 * 10;
  ChipFigure::ShowCompact(totalBetCount, total);
  facade().SendNotification(SlotNoti::changeBetCount);
}

// Blocks the buttons alone; the handlers and setBet still work when called directly.
void CsdBetSelect::SetEnable(bool bol) {
  for (Object* button : {addBtn.get(), subBtn.get(), maxBtn.get()}) {
    if (auto* face = button ? button->GetComponent<Button>() : nullptr) face->SetInteractable(bol);
  }
}

void CsdBetSelect::Describe(Type<CsdBetSelect>& type) {
  using Self = CsdBetSelect;
  type.FIELD(Self, addBtn).FIELD(Self, subBtn).FIELD(Self, maxBtn).FIELD(Self, totalBetCount);
  type.FIELD(Self, betCount).FIELD(Self, currentIndex);
  type.Method("addBtnHandler", &Self::addBtnHandler).Method("subBtnHandler", &Self::subBtnHandler);
  type.Method("maxBtnHandler", &Self::maxBtnHandler).Method("BetCount", &Self::BetCount);
}

}  // namespace hall
