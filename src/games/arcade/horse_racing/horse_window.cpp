/*
 * Shows the horse race and takes the player's clicks. The proxy's notifications drive it: room
 * data rebuilds the board, a round's start slides in a fresh one, the end of betting slides the
 * board away and runs the track, and the end of the run shows the win and brings the board back
 * with the winning area blinking. Figures come mostly from the shared `HorseUtil`, which the proxy
 * has updated by then. Since a new phase may cut into a running one, `ParkTrack` and `ClearRoom`
 * stop what is left over before anything new is shown.
 */
#include "games/arcade/horse_racing/horse_window.h"

#include <charconv>
#include <string>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "games/arcade/common/arcade_texts.h"
#include "games/arcade/horse_racing/horse_proxy.h"
#include "games/arcade/horse_racing/horse_util.h"
#include "games/arcade/horse_racing/racetrack.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/labels/number_change.h"
#include "ui/table/ticks.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr ArcadeWindowSetup kWindowSetup = {
    .mediator = "HorseRacingMediator", .mediatorOnEnable = false, .joinsAfterPause = true};

constexpr char kBetSound[] = "horsebet";
constexpr char kButtonSound[] = "horsebutton";
constexpr char kWaitingSound[] = "horsewaitting";
constexpr char kRaceSound[] = "HorseRunBG";
constexpr char kWinSound[] = "horsewin";
constexpr char kBackCall[] = "back to the board";
// The plate over the board while a race that the player came back to runs.
constexpr char kBettingClosed[] = "MidPanel/Closed";

constexpr Color kAllColor = {1, 1, 1, 1}, kOwnColor = {1, 0, 0, 1}, kMultipleColor = {1, 1, 0, 1};
constexpr float kBlinkAlpha = 0.4f, kBlinkSeconds = 0.2f;
constexpr Color kResultColor = {1, 28.f / 255, 0, 1};
constexpr float kResultDim = 160.f / 255, kResultSeconds = 0.6f;
constexpr int kResultPasses = 6;  // three times there and back

// This and `SetText` accept an empty reference, so a node that `FindNodes` did not find costs only
// its own display.
void SetShown(const Ref<Object>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetText(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

// A label's figure when it reads as a number.
std::optional<float> Reads(const Label& label) {
  const std::string text = label.PlainText();
  float value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text has to parse: "2.5" gives 2.5, while an empty text or "1,000" gives none.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string FloatFigure(float value) { return fmt::format("{:.7g}", value); }

void Reset(const Ref<Label>& label, std::string_view text, const Color& color) {
  if (!label) return;
  // A blink still running would go on changing the colour set below, so it is stopped first. An
  // empty `text` means that the label keeps its words, not that it is cleared.
  Tween::KillTarget(label->object());
  if (!text.empty()) label->SetText(text);
  label->SetColor(color);
}

// Only the alpha changes, from the label's own down to 0.4 and back, without end. `Reset` is what
// stops it, when the board is cleared.
void Blink(Tracked& owner, Label* label, Color color) {
  if (!label) return;
  color.a = kBlinkAlpha;
  Tween::Tint(owner, label->object(), color, kBlinkSeconds)
      .Ease(Ease::Linear)
      .Loops(Tween::kEndless, LoopMode::Yoyo);
}

}  // namespace

// The history places.

void HorseHistroyData::OnCreate() {
  // A button already set is kept; otherwise the child named "Button" is taken.
  if (!detailBtn) {
    if (Object* button = object().Find("Button")) detailBtn = button->GetComponent<Button>();
  }
  if (detailBtn) OnTap(*this, detailBtn->object(), [this] { DetailBtnOnClick(); });
}

// Called as data arrives and not from `OnCreate`, so filling a place does not depend on its having
// been created first.
void HorseHistroyData::FindTexts() {
  const auto find = [this](const char* name) -> Label* {
    Object* node = object().Find(name);
    return node ? node->GetComponent<Label>() : nullptr;
  };
  if (!resultTxt) resultTxt = find("Result");
  if (!multipleTxt) multipleTxt = find("Multiple");
}

void HorseHistroyData::SetMData(const pb::HorseHistroyData& data) {
  // The result is kept because its id is what the detail button asks the server for.
  mData = data;
  object().SetActive(true);
  FindTexts();
  SetText(resultTxt, horse::AreaLabel(data.result()));
  SetText(multipleTxt, std::to_string(data.multiple()));
}

void HorseHistroyData::DetailBtnOnClick() {
  // A place that was never filled has no race to ask about.
  if (!mData) return;
  // The panel opens at once and its rows are filled when the answer comes back as
  // `ShowDetailData`.
  facade().SendNotification(HorseNoti::OpenDetailPanel);
  HorseRacingProxy* proxy = HorseRacingProxy::instance();
  if (!proxy) return;
  pb::HorseHistroyDetailC2S request;
  request.set_iid(mData->iid());
  proxy->GetHistroyDetailReq(request);
}

void HorseHistroyData::Describe(Type<HorseHistroyData>& type) {
  using Self = HorseHistroyData;
  type.Field("resultTxt", &Self::resultTxt).Field("multipleTxt", &Self::multipleTxt);
  type.Field("detailBtn", &Self::detailBtn);
  type.Method("DetailBtnOnClick", &Self::DetailBtnOnClick);
}

// The window.

HorseRacingWindow::HorseRacingWindow() : ArcadeWindow(kWindowSetup) {}

void HorseRacingWindow::AddProxy() { roles().AddProxy<HorseRacingProxy>(); }

void HorseRacingWindow::ListenTo(ArcadeMediator& mediator) {
  using Self = HorseRacingWindow;
  // Wraps a handler that takes a message pointer, so that the notification's body reaches it
  // already typed. The handlers routed this way return on null.
  const auto route = [&]<class Message>(std::string_view name, void (Self::*reaction)(const Message*)) {
    mediator.Listen(name, *this,
                    [this, reaction](const Value& body) { (this->*reaction)(body.Get<Message>()); });
  };
  route(HorseNoti::GetRoomData, &Self::InitialRoom);
  route("USER_NEWSHORTDATA_RES", &Self::UpdateUserData);
  mediator.Listen(HorseNoti::GameStart, *this, [this](const Value& body) {
    // A start without a body counts as one with no time left.
    GameStartHandler(body.IsNil() ? 0 : static_cast<int>(body.AsInt()));
  });
  mediator.Listen(HorseNoti::GameOver, *this, [this] { GameOverHandler(); });
  mediator.Listen(HorseNoti::RuningEnd, *this, [this] { HorseRunEndHandler(); });
  mediator.Listen(HorseNoti::OwnBet, *this, [this] { OwnBetHandler(); });
  route(HorseNoti::AllBet, &Self::AllBetHandler);
  mediator.Listen(HorseNoti::OpenDetailPanel, *this, [this] { OpenDetailPanel(); });
  route(HorseNoti::ShowDetailData, &Self::ShowHistroyData);
  mediator.Listen(HorseNoti::ExitRoom, *this, [this] { ExitRoomHandler(); });
}

// Fills only the fields that are still empty, so a reference set beforehand wins over the path. A
// missing node is logged and its field stays empty, which is why the rest of the window tests
// before use.
void HorseRacingWindow::FindNodes() {
  Object& root = object();
  const auto node = [&](std::string_view path) -> Object* {
    Object* found = root.Find(path);
    if (!found) Log::Error("the horse racing window has no {}", path);
    return found;
  };
  const auto part = [&]<class T>(std::string_view path, Ref<T>& field) {
    if (field) return;
    if (Object* found = node(path)) field = found->GetComponent<T>();
  };
  const auto take = [&](std::string_view path, Ref<Object>& field) {
    if (!field) field = node(path);
  };
  take("TopPanel", topPanel);
  take("MidPanel", midPanel);
  take("BottomPanel", bomPanel);
  take("WaitPanel", waitPanel);
  take("DetailPanel", detailPanel);
  take("HelpPanel", helpPanel);
  part("RacetrackPanel", runPanel);
  part("TopPanel/ExitButton", exitBtn);
  part("RacetrackPanel/ExitButton", raceExitBtn);
  part("TopPanel/SettingButton", setBtn);
  part("BottomPanel/HelpButton", helpBtn);
  part("BottomPanel/TabChipButton", tabChipBtn);
  part("HelpPanel/CloseButton", exitHelpBtn);
  part("BottomPanel/CurWinText", curWinTxt);
  part("BottomPanel/AllScoreText", mChipTxt);
  part("BottomPanel/CurBetText", curBetTxt);
  part("BottomPanel/CurChipText", curChipTxt);
  part("RacetrackPanel/ResultTxt", resultTxt);
  part("MidPanel/TimeTxt", betTimes);
  part("DetailPanel/Image/ReturnButton", exitDetailBtn);

  const auto label = [](Object* parent, const char* name) -> Ref<Label> {
    Object* found = parent ? parent->Find(name) : nullptr;
    return found ? found->GetComponent<Label>() : nullptr;
  };
  Object* areas = node("MidPanel/Image/Details");
  // A missing area still adds an empty entry to each list, so that area n stays at index n - 1.
  for (int i = 1; i <= horse::kAreas; ++i) {
    Object* area = areas ? areas->Find(std::to_string(i)) : nullptr;
    if (!area) Log::Error("the horse racing board has no area {}", i);
    AreaBetBtns.push_back(area ? area->GetComponent<Button>() : nullptr);
    AreaMultipTxts.push_back(label(area, "Multip"));
    AreaAllBetTxts.push_back(label(area, "Me"));
    AreaOwnBetTxts.push_back(label(area, "AllArea"));
    AreaLights.push_back(area ? area->Find("Lit") : nullptr);
  }
  if (Object* places = node("MidPanel/Histroy")) {
    // Stops at the nodes present or at five, whichever comes first, as no more than five results
    // are kept.
    for (int i = 0; i < places->ChildCount() && i < horse::kHistoryPlaces; ++i) {
      histroyDatas.push_back(places->Child(i).GetComponent<HorseHistroyData>());
    }
  }
  if (Object* rows = detailPanel ? detailPanel->Find("Image/Details") : nullptr) {
    for (int i = 0; i < rows->ChildCount() && i < horse::kAreas; ++i) {
      Object& row = rows->Child(i);
      Object* pair = row.Find("Pair");
      // The two pictures of a pair are its children 0 and 1; a row without them gets empty
      // references.
      const auto silk = [pair](int index) -> Ref<Sprite> {
        return pair && index < pair->ChildCount() ? pair->Child(index).GetComponent<Sprite>() : nullptr;
      };
      DetailAreas.push_back(
          {label(&row, "Multip"), label(&row, "Me"), label(&row, "AllArea"), silk(0), silk(1)});
    }
  }
}

void HorseRacingWindow::OnMade() {
  // The scale is the real width over 1334, so a width of 2001 gives 1.5. It is set before the rest
  // because the slides multiply by it. With neither a canvas nor a root the scale keeps its last
  // value.
  if (!mCanvas) {
    if (UiRoot* root = object().GetComponentInParent<UiRoot>()) {
      HorseUtil::Ins().MapScaleX = root->ActiveSize().x / horse::kDesignWidth;
    }
  } else {
    HorseUtil::Ins().MapScaleX = mCanvas->width() / horse::kDesignWidth;
  }
  Log::Error("X缩放比例：{}", HorseUtil::Ins().MapScaleX);
  FindNodes();
  for (int i = 1; i <= static_cast<int>(AreaBetBtns.size()); ++i) {
    if (const Ref<Button>& button = AreaBetBtns[static_cast<size_t>(i - 1)]) {
      // The tap carries the area's id, counted from 1, and not the index in the list.
      OnTap(*this, button->object(), [this, i] { AreaBtnOnClick(i); });
    }
  }
  const auto tap = [this](const auto& button, void (HorseRacingWindow::*handler)()) {
    if (button) OnTap(*this, button->object(), [this, handler] { (this->*handler)(); });
  };
  tap(exitBtn, &HorseRacingWindow::ExitBtnOnClick);
  tap(raceExitBtn, &HorseRacingWindow::ExitBtnOnClick);
  tap(setBtn, &HorseRacingWindow::SetBtnOnClick);
  tap(helpBtn, &HorseRacingWindow::HelpBtnOnClick);
  tap(tabChipBtn, &HorseRacingWindow::TabChipBtnOnClick);
  tap(exitHelpBtn, &HorseRacingWindow::ExitHelpBtnOnClick);
  tap(exitDetailBtn, &HorseRacingWindow::ExitDetailBtnOnClick);
  // The track starts out parked and hidden, so the board is what shows until a race ends the
  // betting.
  if (runPanel) {
    runPanel->SetUp();
    ParkTrack();
  }
  setTaskPoint();
}

void HorseRacingWindow::OnDestroy() {
  // The copy of the board may still be sliding out when the window goes.
  if (tempMidObj) tempMidObj->Destroy();
  ArcadeWindow::OnDestroy();
}

Label* HorseRacingWindow::AreaLabel(const std::vector<Ref<Label>>& labels, int areaId) const {
  // Ids count from 1 and the list from 0. An id outside the fifteen, or beyond the labels found,
  // gives null, which callers have to test.
  if (!horse::IsArea(areaId) || static_cast<size_t>(areaId) > labels.size()) return nullptr;
  return labels[static_cast<size_t>(areaId - 1)].get();
}

void HorseRacingWindow::SetPanelsX(float x) {
  for (const Ref<Object>& panel : {topPanel, midPanel, bomPanel}) {
    if (!panel) continue;
    // A slide still under way would carry the panel off again after it was placed.
    Tween::KillTarget(*panel);
    panel->SetLocalX(x);
  }
}

void HorseRacingWindow::SlidePanels(float x) {
  for (const Ref<Object>& panel : {topPanel, midPanel, bomPanel}) {
    if (panel) Tween::LocalMoveX(*this, *panel, x, kSlideSeconds);
  }
}

void HorseRacingWindow::HideOverlays() {
  // Goes through the button's handler and not just `SetShown`, so that the rows are emptied too.
  ExitDetailBtnOnClick();
  UIManager::Ins().Hide("SystemSetting", true);
  UIManager::Ins().Hide("Service", true);
  SetShown(helpPanel, false);
}

// Ends whatever the track is doing and leaves it hidden at its first position. Safe to call with
// no race on, which is how each new phase begins.
void HorseRacingWindow::ParkTrack() {
  // A return to the board left from the last race would otherwise fire in the next phase and move
  // the panels and light a winner there.
  CancelCalls(kBackCall);
  if (!runPanel) return;
  runPanel->StopAllHorseAnim();
  // With this off, `HorseRunEndHandler` ignores an end reported for a race that was cut short.
  runPanel->iRuning = false;
  // The slide onto the track starts the horses when it completes, so it must not outlive the
  // parking.
  Tween::KillTarget(runPanel->object());
  if (runPanel->object().activeSelf()) runPanel->InitialRacetrack();
  runPanel->object().SetActive(false);
  runPanel->SetInitPosition();
  // `Reset` with an empty text only stops the fade and restores the colour; the words are cleared
  // by the next call.
  Reset(resultTxt, {}, kResultColor);
  SetText(resultTxt, "");
}

void HorseRacingWindow::ShowChip() { SetText(curChipTxt, horse::Figure(HorseUtil::Ins().curSingleBetNum)); }

// Empties the board of the last round: stakes to 0, blinks stopped, lights off, panels back in
// place. The multiples keep their text until `UpdateAllAreaMultip` writes new ones. With
// `keepOpened` only the detail panel closes, while help and settings stay.
void HorseRacingWindow::ClearRoom(bool keepOpened) {
  for (const Ref<Label>& label : AreaAllBetTxts) Reset(label, "0", kAllColor);
  for (const Ref<Label>& label : AreaOwnBetTxts) Reset(label, "0", kOwnColor);
  for (const Ref<Label>& label : AreaMultipTxts) Reset(label, {}, kMultipleColor);
  for (const Ref<Object>& light : AreaLights) {
    if (!light) continue;
    // The fade has no end of its own, so hiding the light is not enough to be rid of it.
    Tween::KillTarget(*light);
    light->SetActive(false);
  }
  // A round without stakes or a win yet reads 0 on both plates.
  SetText(curWinTxt, "0");
  SetText(curBetTxt, "0");
  if (keepOpened) {
    ExitDetailBtnOnClick();
  } else {
    HideOverlays();
  }
  SetPanelsX(0);
}

void HorseRacingWindow::UpdateAllAreaMultip() {
  const auto& multiples = HorseUtil::Ins().CurPerAreaMultiple;
  for (int area = 1; area <= horse::kAreas; ++area) {
    Label* label = AreaLabel(AreaMultipTxts, area);
    if (!label) continue;
    const auto multiple = multiples.find(area);
    // An area without a multiple this round goes blank, so last round's number does not linger.
    label->SetText(multiple == multiples.end() ? "" : std::to_string(multiple->second));
  }
}

void HorseRacingWindow::UpdateAllAreaAllBet(
    const google::protobuf::RepeatedPtrField<pb::HorseAreaData>& areas) {
  for (const pb::HorseAreaData& area : areas) {
    if (Label* label = AreaLabel(AreaAllBetTxts, area.areaid())) label->SetText(horse::Figure(area.allbet()));
  }
}

void HorseRacingWindow::UpdateAllAreaOwnBet(
    const google::protobuf::RepeatedPtrField<pb::HorseAreaData>& areas) {
  for (const pb::HorseAreaData& area : areas) {
    if (horse::IsArea(area.areaid())) {
      // The index counts from 0 here, and the amount is turned into shown chips before it is added
      // to the label.
      UpdateSingleAreaOwnBet(area.areaid() - 1,
                             static_cast<float>(area.ownbet()) / GlobalVariable::ChipsScale);
    }
  }
}

// Adds to what the label reads instead of replacing it: "2.5" and 1 give "3.5". The labels must
// therefore be back at 0 before a whole room's stakes go in, as `InitialRoom` does through
// `ClearRoom`. Text that is no number counts as nothing.
void HorseRacingWindow::UpdateSingleAreaOwnBet(int index, float value) {
  if (index < 0 || static_cast<size_t>(index) >= AreaOwnBetTxts.size() || !AreaOwnBetTxts[index]) return;
  Label& label = *AreaOwnBetTxts[static_cast<size_t>(index)];
  const auto shown = Reads(label);
  label.SetText(FloatFigure(shown ? *shown + value : value));
}

void HorseRacingWindow::UpdateHistroyShow() {
  // Places are hidden first and `SetMData` shows those it fills, so with 3 results the last two of
  // five stay hidden.
  for (const Ref<HorseHistroyData>& place : histroyDatas) {
    if (place) place->object().SetActive(false);
  }
  const auto& history = HorseUtil::Ins().HistroyDatas;
  for (size_t n = 0; n < histroyDatas.size(); ++n) {
    const auto index = horse::HistoryIndex(history.size(), n);
    if (index && histroyDatas[n]) histroyDatas[n]->SetMData(history[*index]);
  }
}

void HorseRacingWindow::UpdateMyTotalChipsShow(int64_t total) {
  if (mChipTxt) mChipTxt->SetValue(total, UINumberChange::kGrouped);
}

// Rebuilds the window from the server's view of the room, on a first join as on a return. Flag 1
// shows the waiting panel, 2 an open board with its countdown, and anything else a closed board.
void HorseRacingWindow::InitialRoom(const pb::HorseGetRoomDataS2C* data) {
  if (!data) return;
  JoinAnswered();
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kWaitingSound);
  HorseUtil& round = HorseUtil::Ins();
  // Back during a race that the player saw start: it is the room's last result, and the board shows it as it
  // does once the horses are home, with the stakes that ran. Any other room data leaves no race behind.
  const bool raceTold = data->flag() == 3 && round.CurGameOverData && !round.HistroyDatas.empty() &&
                        round.HistroyDatas.back().iid() == round.CurGameOverData->result().iid();
  // Without a race on record the next `GameStartHandler` makes no copy of the board, so the new
  // one appears in place instead of sliding in.
  if (!raceTold) round.CurGameOverData.reset();
  // No race of this visit is pending any more, so leaving now has no win to report.
  raceUnseen_ = false;
  // A copy of the board from an earlier start would cover the rebuilt one.
  if (tempMidObj) {
    Tween::KillTarget(*tempMidObj);
    tempMidObj->Destroy();
    tempMidObj = nullptr;
  }
  // Has to come before the stakes are written below, since those are added to what the labels
  // show.
  ClearRoom();
  // Whatever the phase, a race still on screen ends here: the room is shown as the server has it now.
  ParkTrack();
  if (data->flag() == 1) {
    Log::Info("进入等待界面");
    SetShown(waitPanel, true);
    SetShown(midPanel, false);
  } else {
    SetShown(waitPanel, false);
    SetShown(midPanel, true);
    // While betting is open the countdown runs; during a race the board shows its stakes, closed.
    const bool betting = data->flag() == 2;
    if (betTimes && betting) betTimes->setStateTime(static_cast<float>(data->residuetime()));
    if (betTimes && !betting) betTimes->object().SetActive(false);
    SetShown(object().Find(kBettingClosed), !betting);
    UpdateAllAreaMultip();
    UpdateAllAreaAllBet(data->areadata());
    UpdateAllAreaOwnBet(data->areadata());
    // The plate reads the stakes that the server holds, as the areas do.
    SetText(curBetTxt, horse::Figure(round.StakedInAll()));
    if (raceTold) {
      SetText(curWinTxt, horse::Figure(round.CurGameOverData->mywin()));
      // Comes after the clearing and the figures, because `ClearRoom` would stop the blink again.
      LightWinner();
    }
  }
  ShowChip();
  UpdateHistroyShow();
  const auto& player = HallData::Ins().UserBaseData;
  // The balance known so far is shown at once; the answer to the request below corrects it through
  // `UpdateUserData`.
  UpdateMyTotalChipsShow(player ? player->stuserchips().ilongvalue() : AccountUtil::PlayerChips());
  // The room's data tells no balance, and a join after a cut may follow rounds that the server settled
  // meanwhile: the lobby's short data has the balance.
  PublicProxy::Ins().sendShortDataReq();
}

void HorseRacingWindow::UpdateUserData(const pb::CGameShortDataRes* data) {
  // Short data may be about another player, whose balance must not land on this plate.
  if (data && data->iuserid() == AccountUtil::UserID())
    UpdateMyTotalChipsShow(data->stuserchips().ilongvalue());
}

void HorseRacingWindow::GameStartHandler(int time) {
  HorseUtil& round = HorseUtil::Ins();
  Object* copy = nullptr;
  // The copy is taken before anything is cleared, so it leaves with the old round's figures. It
  // sits just above the real board, which is refilled beneath it. While an earlier copy is still
  // there no second is made.
  if (round.CurGameOverData && midPanel && !tempMidObj) {
    copy = &midPanel->Clone(&object());
    copy->SetSiblingIndex(midPanel->SiblingIndex() + 1);
    tempMidObj = copy;
  }
  // The next round's start ends a race that is still on screen. The board is back from the race before it, so
  // a window that the player opened over the board since then stays open as the new board slides in.
  ParkTrack();
  ClearRoom(true);
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kWaitingSound);
  SetShown(waitPanel, false);
  SetShown(object().Find(kBettingClosed), false);
  UpdateAllAreaMultip();
  UpdateMyTotalChipsShow(AccountUtil::PlayerChips());
  SetShown(midPanel, true);
  if (betTimes) betTimes->setStateTime(static_cast<float>(time));
  if (copy && midPanel) {
    // At a scale of 1.5 the new board comes in from 2001 to 0 while the copy goes from 0 to -2001.
    // The start position is set only now because `ClearRoom` has put the panels at 0.
    const float width = horse::kDesignWidth * round.MapScaleX;
    midPanel->SetLocalX(width);
    Tween::LocalMoveX(*this, *midPanel, 0, kSlideSeconds);
    copy->SetLocalPosition(Vec3(0));
    Tween::LocalMoveX(*this, *copy, -width, kSlideSeconds).OnComplete([this] {
      if (tempMidObj) tempMidObj->Destroy();
      // Emptied as well as destroyed, so that the next round can make its own copy.
      tempMidObj = nullptr;
    });
  }
}

void HorseRacingWindow::TabChipBtnOnClick() {
  HorseUtil& round = HorseUtil::Ins();
  // Nothing is sent for a change of chip: the choice stays in `HorseUtil`, where the next bet is
  // judged by it. Without chips from the room the button does nothing.
  const auto next = horse::NextChip(round.AllowBetType, round.curSingleBetNum);
  if (!next) return;
  round.curSingleBetNum = *next;
  ShowChip();
}

void HorseRacingWindow::OwnBetHandler() {
  const HorseUtil& round = HorseUtil::Ins();
  // The stakes are written from the record and not added up on the labels, so a repeated call
  // shows the same figures.
  for (const auto& [area, stake] : round.PlayerCurRoundBetDic) {
    if (Label* label = AreaLabel(AreaOwnBetTxts, area)) label->SetText(horse::Figure(stake));
  }
  UpdateMyTotalChipsShow(AccountUtil::PlayerChips());
  SetText(curBetTxt, horse::Figure(round.StakedInAll()));
}

void HorseRacingWindow::AllBetHandler(const pb::HorseAllBetS2C* push) {
  if (!push) return;
  for (const pb::HorseAreaData& area : push->areadata()) {
    Label* label = AreaLabel(AreaAllBetTxts, area.areaid());
    if (!label) continue;
    if (label->object().localScale() != Vec3(1)) label->object().SetLocalScale(Vec3(1));
    const std::string figure = horse::Figure(area.allbet());
    // Only a figure that changed is written, as these pushes cover areas that may have had no new
    // bets.
    if (label->PlainText() != figure) label->SetText(figure);
  }
}

void HorseRacingWindow::AreaBtnOnClick(int areaId) {
  Log::Info("点击了下注区域：{}", areaId);
  AudioManager::Ins().play(kBetSound);
  const HorseUtil& round = HorseUtil::Ins();
  // Judged here so that a hopeless bet never reaches the server. A passing one changes nothing on
  // the board yet: stake and balance move in `OwnBetHandler`, once the server accepts.
  switch (JudgeBet(round, AccountUtil::PlayerChips(), areaId)) {
    case HorseBet::Closed: return ShowToast(arcade_text::kCannotNow);
    case HorseBet::TooPoor: return ShowToast(arcade_text::kNotEnoughChips);
    case HorseBet::OverLimit: return ShowToast(arcade_text::kOverAreaLimit);
    case HorseBet::NoLimit: return Log::Warn("no limit is known for area {}", areaId);
    case HorseBet::Send: break;
  }
  HorseRacingProxy* proxy = HorseRacingProxy::instance();
  if (!proxy) return;
  pb::HorseOwnBetC2S request;
  request.set_areaid(areaId);
  // The cast loses nothing, as `JudgeBet` lets through only a chip that fits 32 bits.
  request.set_chips(static_cast<int32_t>(round.curSingleBetNum));
  proxy->OwnBetReq(request);
}

void HorseRacingWindow::GameOverHandler() {
  // Set until the horses are home. In between the result is known here but not yet shown, which
  // `roundInPlay` passes on if the player leaves.
  raceUnseen_ = true;
  // What leaving does to the stakes is said to a player who has some in the race.
  if (Object* note = raceExitBtn ? raceExitBtn->object().Find("LeaveNote") : nullptr)
    note->SetActive(HorseUtil::Ins().StakedInAll() > 0);
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kRaceSound);
  HideOverlays();
  if (tempMidObj) {
    tempMidObj->Destroy();
    tempMidObj = nullptr;
  }
  // Clears the track before the new slide. Called after the slide began, it would stop the track
  // and hide it again.
  ParkTrack();
  SlidePanels(-horse::kDesignWidth * HorseUtil::Ins().MapScaleX);
  if (runPanel) {
    Object& track = runPanel->object();
    // The track is switched on before it is laid out; `ParkTrack` likewise lays it out only while
    // it is active.
    track.SetActive(true);
    runPanel->InitialRacetrack();
    // The horses start only when the track has arrived, and not at all if `ParkTrack` stops the
    // slide first.
    Tween::LocalMove(*this, track, runPanel->StartPosition(), kSlideSeconds).OnComplete([this] {
      if (runPanel) runPanel->StartAnim();
    });
  }
  UpdateHistroyShow();
}

void HorseRacingWindow::HorseRunEndHandler() {
  // Only the first end of a running race counts: the flag is cleared below, and by `ParkTrack` for
  // a race cut short.
  if (!runPanel || !runPanel->iRuning) return;
  Log::Info("动画播放完毕！");
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kWinSound);
  const auto& race = HorseUtil::Ins().CurGameOverData;
  if (resultTxt) {
    if (race) {
      // Shows the pair and its multiple, such as "1-6  12".
      resultTxt->SetText(
          fmt::format("{}  {}", horse::AreaLabel(race->result().result()), race->result().multiple()));
    }
    Tween::KillTarget(resultTxt->object());
    resultTxt->SetColor(kResultColor);
    Color dim = kResultColor;
    dim.a = kResultDim;
    // Six passes of 0.6 seconds take 3.6, and an even number ends on the full colour.
    Tween::Tint(*this, resultTxt->object(), dim, kResultSeconds)
        .Ease(Ease::Linear)
        .Loops(kResultPasses, LoopMode::Yoyo);
  }
  SetText(curWinTxt, horse::Figure(race ? race->mywin() : 0));
  // The win is on the plate now, so leaving from here on has nothing more to tell.
  raceUnseen_ = false;
  runPanel->StopAllHorseAnim();
  runPanel->iRuning = false;
  // The result stays in view for a while first. `ParkTrack` cancels this call if another phase
  // begins before it is due.
  CallLater(kBackCall, kBackSeconds, [this] { BackToBoard(); });
}

void HorseRacingWindow::BackToBoard() {
  // Placed at once, without a slide, since the track still covers the change until it is hidden
  // below.
  SetPanelsX(0);
  if (runPanel) {
    runPanel->object().SetActive(false);
    runPanel->SetInitPosition();
  }
  SetText(resultTxt, "");
  LightWinner();
}

// Marks the winning area with its three labels and its light, after a race or on a return to one
// already told. It runs until `ClearRoom` stops it, and without a race on record it does nothing.
void HorseRacingWindow::LightWinner() {
  const auto& race = HorseUtil::Ins().CurGameOverData;
  if (!race) return;
  const int area = race->result().result();
  Blink(*this, AreaLabel(AreaAllBetTxts, area), kAllColor);
  Blink(*this, AreaLabel(AreaOwnBetTxts, area), kOwnColor);
  Blink(*this, AreaLabel(AreaMultipTxts, area), kMultipleColor);
  if (horse::IsArea(area) && static_cast<size_t>(area) <= AreaLights.size()) {
    if (const Ref<Object>& light = AreaLights[static_cast<size_t>(area - 1)]) {
      light->SetActive(true);
      // A pass of the light takes 0.4 seconds, twice as long as one of the labels.
      Tween::Fade(*this, *light, kBlinkAlpha, kBlinkSeconds * 2)
          .Ease(Ease::Linear)
          .Loops(Tween::kEndless, LoopMode::Yoyo);
    }
  }
}

void HorseRacingWindow::OpenDetailPanel() { SetShown(detailPanel, true); }

void HorseRacingWindow::ShowHistroyData(const pb::HorseHistroyDetailS2C* reply) {
  // An answer that comes after betting has closed is dropped: `GameOverHandler` has closed the
  // panel and emptied its rows by then.
  if (!reply || !HorseUtil::Ins().iBetStage) return;
  // Stops at the shorter of the two lists; rows beyond the reply are not touched.
  for (int n = 0; n < reply->areadata_size() && static_cast<size_t>(n) < DetailAreas.size(); ++n) {
    const pb::HorseAreaData& area = reply->areadata(n);
    const DetailRow& row = DetailAreas[static_cast<size_t>(n)];
    // The rows follow the reply's order, so each shows the pair of its entry.
    const std::string_view pair = horse::AreaLabel(area.areaid());
    // A label like "2-5" gives the pictures silk_2 and silk_5. An unknown area has an empty label,
    // and its row keeps the pictures it had.
    if (pair.size() == 3 && row.first && row.second) {
      row.first->SetPicture(SyncLoadManager::Ins().LoadSprite(kHorseBundle, fmt::format("silk_{}", pair[0])));
      row.second->SetPicture(
          SyncLoadManager::Ins().LoadSprite(kHorseBundle, fmt::format("silk_{}", pair[2])));
    }
    SetText(row.multip, std::to_string(area.multiple()));
    SetText(row.all, horse::Figure(area.allbet()));
    SetText(row.own, horse::Figure(area.ownbet()));
  }
}

void HorseRacingWindow::ExitDetailBtnOnClick() {
  // The rows are emptied on closing, so the next opening does not show the last race's figures
  // while its own are on the way.
  for (const DetailRow& row : DetailAreas) {
    SetText(row.multip, "");
    SetText(row.all, "");
    SetText(row.own, "");
  }
  SetShown(detailPanel, false);
}

void HorseRacingWindow::ExitBtnOnClick() {
  AudioManager::Ins().play(kButtonSound);
  // This only asks. The window leaves in `ExitRoomHandler`, when the server agrees; on a refusal
  // the proxy shows a toast and the game goes on.
  if (HorseRacingProxy* proxy = HorseRacingProxy::instance()) proxy->ExitRoomReq(pb::HorseExitRoomC2S());
}

void HorseRacingWindow::ExitRoomHandler() { LeaveArcade(roundInPlay()); }

std::optional<ArcadeWindow::RoundInPlay> HorseRacingWindow::roundInPlay() const {
  const HorseUtil& round = HorseUtil::Ins();
  // Needs a race not yet seen to its end, its result, and a stake in it. The stakes are still that
  // race's, because they are cleared only by the next start or by new room data.
  if (!raceUnseen_ || !round.CurGameOverData || round.StakedInAll() <= 0) return std::nullopt;
  return RoundInPlay{round.CurGameOverData->mywin()};
}

void HorseRacingWindow::SetBtnOnClick() {
  AudioManager::Ins().play(kButtonSound);
  UIManager::Ins().Show("SystemSetting");
}

void HorseRacingWindow::HelpBtnOnClick() {
  AudioManager::Ins().play(kButtonSound);
  SetShown(helpPanel, true);
}

void HorseRacingWindow::ExitHelpBtnOnClick() {
  AudioManager::Ins().play(kButtonSound);
  SetShown(helpPanel, false);
}

void HorseRacingWindow::Describe(Type<HorseRacingWindow>& type) {
  using Self = HorseRacingWindow;
  type.Base<ArcadeWindow>();
  type.Field("mCanvas", &Self::mCanvas).Field("runPanel", &Self::runPanel);
  type.Field("betTimes", &Self::betTimes).Field("mChipTxt", &Self::mChipTxt);
  type.Field("AreaBetBtns", &Self::AreaBetBtns).Field("histroyDatas", &Self::histroyDatas);
  // Registered without the member's trailing underscore, so a lookup by name has to use
  // "raceUnseen".
  type.Field("raceUnseen", &Self::raceUnseen_);
  type.Method("AreaBtnOnClick", &Self::AreaBtnOnClick).Method("ExitBtnOnClick", &Self::ExitBtnOnClick);
  type.Method("SetBtnOnClick", &Self::SetBtnOnClick).Method("HelpBtnOnClick", &Self::HelpBtnOnClick);
  type.Method("ExitHelpBtnOnClick", &Self::ExitHelpBtnOnClick);
  type.Method("TabChipBtnOnClick", &Self::TabChipBtnOnClick);
  type.Method("ExitDetailBtnOnClick", &Self::ExitDetailBtnOnClick);
  type.Method("RequestEnterRoom", &Self::RequestEnterRoom);
}

}  // namespace hall
