/*
 * Runs one column on named delayed calls and one routine. Spin books its own next step until Show
 * or StopRolling ends it. ApplyResult only stores the numbers, so it must come before the Show
 * that ShowSpinResult books. A normal end plays DelayShowResult, which reports through the shared
 * ReelsDone slot; StopRolling cancels that path, and its caller finishes the roll. Lighting and
 * greying redraw pictures from result, while frames are child objects of the cells, found by name.
 */
#include "games/slots/common/columns/slot_line_panel.h"

#include <algorithm>

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "games/slots/common/slot_util.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr char kShz[] = "OLSLOTO_SHZ";
constexpr char kFiveElements[] = "SLOTO_FSZ";
constexpr char kShzBundle[] = "shzslotsres";
constexpr char kElementsBundle[] = "slotsres";
constexpr char kStep[] = "Spin";
constexpr char kShow[] = "Show";
constexpr char kDips[] = "DelayShowResult";
constexpr char kFrame[] = "kuangEffect";
constexpr char kTemporary[] = "TempItemEffect";
constexpr float kStepSeconds = 0.1f;
constexpr float kDip = -10, kDipSeconds = 0.1f;

// One slot serves all columns, so setting a new callback replaces the previous one.
std::function<void()>& ReelsDone() {
  static std::function<void()> done;
  return done;
}

}  // namespace

namespace slots {

// Symbols 1 to 9 (and 11 to 19) light as pictures 10 to 18 and grey as 1 to 9; the wild has pictures of its
// own, 19 and 0, rather than symbol 1's.
std::string ShzSymbolPicture(int symbol) {
  // Symbol 12 gives 2 + 9 = 11, the same picture as symbol 2, while 10 has remainder 0 and gives
  // 19.
  const int n = symbol % 10 == 0 ? 19 : symbol % 10 + 9;
  return "images/0_" + std::to_string(n);
}

std::string ShzGreyPicture(int symbol) { return "images/0_" + std::to_string(symbol % 10); }

std::string ShzIdlePicture(int number) { return "images/0_" + std::to_string(number); }

std::string ElementPicture(int symbol) { return "FSZRes/Ele" + std::to_string(symbol); }

}  // namespace slots

void SlotLinePanel::OnReelsDone(std::function<void()> done) { ReelsDone() = std::move(done); }

bool SlotLinePanel::Shz() const { return globals().current_roomType == kShz; }
bool SlotLinePanel::FiveElements() const { return globals().current_roomType == kFiveElements; }

// In other rooms spinImgMax keeps its default of 0, and Spin then changes no pictures.
void SlotLinePanel::OnCreate() {
  if (Shz()) {
    spinImgMax = 9;
    bundleName = kShzBundle;
    spinPath = "images/flush_";
  } else if (FiveElements()) {
    spinImgMax = 15;
    bundleName = kElementsBundle;
    spinPath = "FSZRes/EleSpin_";
    // Each row draws its own starting frame, so the rows need not show the same picture. Three
    // entries are made, and Spin moves no row beyond them.
    for (int row = 0; row < 3; ++row) IndexArr.push_back(The<Random>().Range(1, 15));
  }
}

// The cell is the picture's parent. Frames hang there, so they stay still when the picture dips.
Object* SlotLinePanel::CellOf(size_t row) const {
  if (row >= symbols.size() || !symbols[row]) return nullptr;
  return symbols[row]->object().parent();
}

void SlotLinePanel::SetPicture(size_t row, const std::string& bundle, const std::string& name) {
  if (row >= symbols.size() || !symbols[row]) return;
  // A missing picture leaves the row's previous one.
  if (auto picture = SyncLoadManager::Ins().FindImage(bundle, name)) symbols[row]->SetPicture(picture);
}

void SlotLinePanel::Spin() {
  iSpin = true;
  if (spinImgMax > 0) {
    if (Shz()) {
      for (size_t row = 0; row < symbols.size(); ++row)
        SetPicture(row, bundleName, spinPath + std::to_string(index));
      // Advanced once per step, after the loop, so the rows share a frame. With 9 frames, index 8
      // wraps to 0.
      index = (index + 1) % spinImgMax;
    } else if (FiveElements()) {
      for (size_t row = 0; row < symbols.size() && row < IndexArr.size(); ++row) {
        SetPicture(row, bundleName, spinPath + std::to_string(IndexArr[row]));
        IndexArr[row] = (IndexArr[row] + 1) % spinImgMax;
      }
    }
  }
  if (iSpin) CallLater(kStep, kStepSeconds, [this] { Spin(); });
}

void SlotLinePanel::ApplyResult(std::vector<int> data) { result = std::move(data); }

void SlotLinePanel::ShowSpinResult(float delay) {
  CallLater(kShow, delay, [this] { Show(); });
}

void SlotLinePanel::Show() {
  iSpin = false;
  // The pending step must go before the result is drawn, or it would put a spin frame over it.
  CancelCalls(kStep);
  LoadResultSprite();
  StopRoutine(kDips);
  StartRoutine(DelayShowResult(), kDips);
}

void SlotLinePanel::LoadResultSprite() {
  // With no result the last spin frames stay on screen.
  if (result.empty()) return;
  for (size_t row = 0; row < symbols.size() && row < result.size(); ++row) {
    if (Shz()) SetPicture(row, kShzBundle, slots::ShzSymbolPicture(result[row]));
    if (FiveElements()) SetPicture(row, kElementsBundle, slots::ElementPicture(result[row]));
  }
}

// Each row dips and comes back, half a dip after the one above it; the last column of the main reels then
// reports.
Routine SlotLinePanel::DelayShowResult() {
  // A dip takes 0.1 s down and 0.1 s back, but the next row starts after 0.1 s. Three rows start
  // at 0, 0.1 and 0.2 s, and the report comes at about 0.3 s, while the third is still returning.
  for (const Ref<Sprite>& row : symbols) {
    if (row) Tween::LocalMoveY(*this, row.get(), kDip, kDipSeconds).Loops(2, LoopMode::Yoyo);
    co_await Seconds(kDipSeconds);
  }
  if (isEndLine && normalStatus && ReelsDone()) ReelsDone()();
}

// Brings the column to rest at once, without dips and without a report.
void SlotLinePanel::StopRolling() {
  // Without a name this drops both the next spin step and a Show still waiting for its delay.
  CancelCalls();
  StopRoutine(kDips);
  for (const Ref<Sprite>& row : symbols) {
    if (!row) continue;
    // The tween ends before the position is reset, or it would go on moving the picture.
    Tween::KillTarget(row->object());
    row->object().SetLocalPosition({0, 0, 0});
  }
  iSpin = false;
  LoadResultSprite();
}

void SlotLinePanel::InitialPosition() {
  CloseBoxEffect(false);
  for (size_t row = 0; row < symbols.size(); ++row) {
    if (symbols[row]) symbols[row]->object().SetLocalPosition({0, 0, 0});
    if (Object* cell = CellOf(row)) {
      // Temporary effects are destroyed here, whereas CloseBoxEffect only hides them.
      if (Object* temporary = cell->Find(kTemporary)) temporary->Destroy();
    }
  }
}

void SlotLinePanel::SetSymbolRandom() {
  Random& random = The<Random>();
  // Only pictures change; result keeps its old numbers, and lighting or greying later would draw
  // those.
  for (size_t row = 0; row < symbols.size() && row < static_cast<size_t>(SlotUtil::RowCount); ++row) {
    if (Shz()) SetPicture(row, kShzBundle, slots::ShzIdlePicture(random.Range(10, 19)));
    if (FiveElements()) SetPicture(row, kElementsBundle, slots::ElementPicture(random.Range(1, 15)));
  }
}

// Undoes the greying of one row by drawing its lit picture from result again. A row outside the
// result is ignored.
void SlotLinePanel::LightUpImg(int row, bool /*iAll*/) {
  const size_t at = static_cast<size_t>(row);
  if (row < 0 || at >= result.size()) return;
  if (FiveElements()) return SetPicture(at, kElementsBundle, slots::ElementPicture(result[at]));
  SetPicture(at, kShzBundle, slots::ShzSymbolPicture(result[at]));
}

void SlotLinePanel::ShowBoxEffect(const std::string& abName, const std::string& path, int row, bool iAll) {
  for (size_t at = 0; at < symbols.size(); ++at) {
    if (!iAll && static_cast<int>(at) != row) continue;
    Object* cell = CellOf(at);
    if (!cell) continue;
    // A frame made earlier is shown again instead of cloning another.
    if (Object* frame = cell->Find(kFrame)) {
      frame->SetActive(true);
      continue;
    }
    const Object* prototype = SyncLoadManager::Ins().LoadPrefab(abName, path);
    if (!prototype) continue;
    Object& frame = prototype->Clone(cell);
    // This name is how later calls find the frame to reuse, hide or destroy it.
    frame.SetName(kFrame);
    frame.SetLocalPosition({0, 0, 0});
    frame.SetActive(true);
  }
}

void SlotLinePanel::CloseBoxEffect(bool destroy) {
  for (size_t row = 0; row < symbols.size(); ++row) {
    Object* cell = CellOf(row);
    if (!cell) continue;
    if (Object* temporary = cell->Find(kTemporary)) temporary->SetActive(false);
    if (Object* frame = cell->Find(kFrame)) {
      if (destroy) {
        // The name is cleared first, so a later search for kFrame cannot match an object on its
        // way out.
        frame->SetName("");
        frame->Destroy();
      } else {
        frame->SetActive(false);
      }
    }
  }
}

// Grey pictures come from the Shz bundle whatever the room is. Symbol 12 becomes picture 2.
void SlotLinePanel::GrayAllTex() {
  for (size_t row = 0; row < symbols.size() && row < result.size(); ++row)
    SetPicture(row, kShzBundle, slots::ShzGreyPicture(result[row]));
}

void SlotLinePanel::ShowAppointElement(int id) {
  if (result.empty()) return;
  for (size_t row = 0; row < result.size() && row < symbols.size(); ++row) {
    // Repeated symbols each get a frame: for a result of 4, 7, 4 and id 4, rows 0 and 2 are
    // framed.
    if (result[row] == id)
      ShowBoxEffect(kElementsBundle, "FSZRes/prefab/ziKuang", static_cast<int>(row), false);
  }
}

void SlotLinePanel::Describe(Type<SlotLinePanel>& type) {
  using Self = SlotLinePanel;
  type.FIELD(Self, symbols).FIELD(Self, index).FIELD(Self, isEndLine).FIELD(Self, normalStatus);
  type.FIELD(Self, iSpin).FIELD(Self, result).FIELD(Self, spinImgMax).FIELD(Self, bundleName);
  type.FIELD(Self, spinPath).FIELD(Self, IndexArr);
  type.Method("Spin", &Self::Spin).Method("StopRolling", &Self::StopRolling);
}

}  // namespace hall
