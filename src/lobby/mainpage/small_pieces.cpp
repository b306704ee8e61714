/*
 * Holds the code of four small, independent lobby pieces: a toggle that gathers and spreads a
 * column of buttons, a short trail of scene names, a developer's button, and a page of game cells.
 * The toggle works on positions it reads once at start. The trail is one shared list, and the
 * questions about login, lobby and tips are answered from its length or its last name. The
 * developer's button keeps a shared reference to its latest instance, and the page builds its
 * cells as soon as it is created.
 */
#include "lobby/mainpage/small_pieces.h"

#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "engine/animation/tween_components.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "lobby/mainpage/mode_item_cell.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/controls/come_back.h"
#include "ui/screen/screen_fitting.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr float kGatherAboveToggle = 200;
constexpr size_t kTrailLength = 3;
constexpr int kModeCells = 4;

struct LatestTestEntry {
  Ref<TestEntry> entry;
};

// One list serves the whole client, which is why the static methods of EnterSceneLocus need no
// instance.
std::vector<std::string>& Trail() { return The<EnterSceneLocus>().sceneList; }

}  // namespace

void RightButtonsScroll::OnStart() {
  // Home positions must be read before the first tap moves anything. Entry i belongs to tween i,
  // and infoHandle relies on that pairing.
  for (const auto& tween : tweenPostion_) btnPostion_.emplace_back(Vec2(tween->object().localPosition()), 0);
  // The gathering point lies 200 above the toggle: with the toggle at (500, -300), the buttons
  // meet at (500, -100, 0).
  targetPositon_ = {Vec2(scrollBtn_->localPosition()) + Vec2(0, kGatherAboveToggle), 0};
  OnTap(*this, scrollBtn_, [this] { infoHandle(); });
}

void RightButtonsScroll::infoHandle() {
  currentState_ = currentState_ == kAtHome ? kGathered : kAtHome;
  for (size_t i = 0; i < btnPostion_.size(); ++i) {
    PositionTween& tween = *tweenPostion_.at(i);
    // Starting from where the button is now lets a tap in the middle of a move turn it round
    // without a jump.
    tween.from = tween.object().localPosition();
    tween.to = currentState_ == kGathered ? targetPositon_ : btnPostion_[i];
    tween.Restart();
  }
  scrollSprite_->SetSpriteName(currentState_ == kGathered ? "mainPage_settingON" : "mainPage_settingOFF");
}

void RightButtonsScroll::Describe(Type<RightButtonsScroll>& type) {
  using Self = RightButtonsScroll;
  type.Field("scrollSprite", &Self::scrollSprite_).Field("scrollBtn", &Self::scrollBtn_);
  type.Field("tweenPostion", &Self::tweenPostion_).Field("currentState", &Self::currentState_);
  type.METHOD(Self, infoHandle);
}

void EnterSceneLocus::Add(const std::string& scenename) {
  // Dropping the oldest name first keeps the list at three: after A, B, C and D it holds B, C, D.
  if (Trail().size() >= kTrailLength) Trail().erase(Trail().begin());
  Trail().push_back(scenename);
}

// True for the first two recorded scenes and false from the third on, until dispose empties the
// trail.
bool EnterSceneLocus::isLogin() { return Trail().size() < kTrailLength; }

bool EnterSceneLocus::isInLobby() { return !Trail().empty() && Trail().back() == NotiConst::Lobby_Scene; }

bool EnterSceneLocus::isCanBeShowPigTips() { return HallPopUpGuid::Ins().isOver && isLogin(); }

void EnterSceneLocus::dispose() {
  Trail().clear();
  // Tips stay off after this until the guide is over again, even though the emptied trail makes
  // isLogin true.
  HallPopUpGuid::Ins().isOver = false;
}

void EnterSceneLocus::Describe(Type<EnterSceneLocus>& type) {
  using Self = EnterSceneLocus;
  type.Single().FIELD(Self, sceneList).OFFER(Self, Add).OFFER(Self, isLogin).OFFER(Self, isInLobby);
  type.OFFER(Self, isCanBeShowPigTips).OFFER(Self, dispose);
}

TestEntry* TestEntry::Instance() { return The<LatestTestEntry>().entry; }

void TestEntry::OnCreate() {
  The<LatestTestEntry>().entry = this;
  OnTap(*this, object(), [this] { SelfOnClick(); });
}

void TestEntry::SelfOnClick() {
  // The room id is taken over only while the UI manager has a "MainPage"; otherwise the tap
  // changes nothing.
  if (UIManager::Ins().GetUI("MainPage")) globals().current_roomID = roomId;
}

void TestEntry::Describe(Type<TestEntry>& type) {
  using Self = TestEntry;
  type.FIELD(Self, screenName).FIELD(Self, roomId).FIELD(Self, iGameId).FIELD(Self, bundles);
  type.OFFER(Self, Instance).METHOD(Self, SelfOnClick).METHOD(Self, GetTestScreenName);
}

void GameMode::OnCreate() {
  // If the picture does not load, the background stays as it is and the cells are still built.
  if (const auto picture = SyncLoadManager::Ins().LoadImage("image/loading/background2.png", true)) {
    bg->SetPicture(picture);
    ImageSetting::Ins().setImageToFullScreen(bg);
  }
  CreateModeList();
}

void GameMode::CreateModeList() {
  ModeCellList.clear();
  for (int i = 0; i < kModeCells; ++i) {
    Object& cell = modeItem->Clone(&contentGrid->object());
    cell.SetActive(true);  // So that it sets itself up.
    cell.ResetTransform();
    cell.SetActive(false);
    ModeCellList.emplace_back(cell.Get<ModeItemCell>());
  }
  // The grid lays out its children once, after the last cell has been added.
  contentGrid->Reposition();
}

void GameMode::Describe(Type<GameMode>& type) {
  using Self = GameMode;
  type.FIELD(Self, bg).FIELD(Self, returnBtn).FIELD(Self, modeContent).FIELD(Self, ModeCellList);
  type.FIELD(Self, modeItem).FIELD(Self, contentGrid).FIELD(Self, contenScrollview);
  type.METHOD(Self, CreateModeList).METHOD(Self, isShow).METHOD(Self, SetActive).METHOD(Self, SetModeContent);
}

}  // namespace hall
