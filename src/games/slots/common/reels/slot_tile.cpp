/*
 * Decides what one reel cell shows and recycles the objects that show it. A tile picks its bundle
 * and picture path from the current scene and machine on its first enable; later calls swap the
 * picture for particular machines. Glow, burst and timed highlights run on named delayed calls and
 * on tweens owned by the tile, and UnSetChoice cancels those calls and restores the resting look,
 * so the pool runs it before a tile rests. The pool keeps one idle list per template: Spawn takes
 * from that list or clones, and Unspawn finds the list again through the template remembered in
 * the tile.
 */
#include "games/slots/common/reels/slot_tile.h"

#include <algorithm>

#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "games/slots/common/machine_setup.h"
#include "games/slots/common/slot_util.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr Vec3 kParked{10000, 10000, 10000};
constexpr char kLobbyBundle[] = "gamelobbyres";
constexpr char kLobbyTile[] = "fruit/ft";
constexpr char kLionScatter[] = "images/FiveLion_Symbol_Symbol_";
// The nine-line machine's tall wild: its two pieces' values, the cells it covers, and where its parts lie
// from the middle of what shows of it.
constexpr int kTallRises = 7, kTallHangs = 8, kTallCells = 3, kTallFedAbove = 5;
constexpr float kTallInset = 5;
constexpr float kTallFigure = 42, kTallWord = -80, kTallWholeFigure = 72, kTallWholeWord = -92;
constexpr float kTallAloneScale = 0.72f, kTallAloneWordScale = 0.8f;
constexpr float kTallAloneFigure = 30, kTallAloneWord = -56, kTallAloneShift = -28;
constexpr float kTallCoinX = 52, kTallCoinBelowTop = 34;

}  // namespace

// The tile

void SlotsTile::OnEnable() {
  // Never cleared, so a tile enabled again keeps the picture it has, including one set since by
  // SetReelForNL or SetReelForWszb. A picture not found on the first enable is not looked for
  // again here.
  if (pictured_) return;
  pictured_ = true;
  UnSetChoice();
  if (!image) {
    if (Object* shape = object().Find("Shape")) image = shape->GetComponent<Sprite>();
  }
  LoadPicture();
}

void SlotsTile::LoadPicture() {
  if (The<Scenes>().current() == NotiConst::Lobby_Scene) {
    resBundleName = kLobbyBundle;
    imageUrl = kLobbyTile + std::to_string(type);
  } else {
    const MachineSetup& setup = MachineSetup::Current();
    resBundleName = setup.tileBundle;
    imageUrl = setup.TilePicture(type);
    // Symbol 12 of this machine has its own art per free type: with WLFreeType 2 the path ends in
    // WlzbSymbol_12_2. Type 0 keeps the machine's usual picture.
    if (setup.Is("OLSLOTO_WLZB") && type == 12 && SlotUtil::Ins().WLFreeType != 0)
      imageUrl = "WLZBRes/art/FreeArt/WlzbSymbol_12_" + std::to_string(SlotUtil::Ins().WLFreeType);
  }
  // With no path, or no picture found, the sprite keeps what it already shows.
  if (!image || imageUrl.empty()) return;
  if (auto picture = SyncLoadManager::Ins().FindImage(resBundleName, imageUrl)) image->SetPicture(picture);
}

// The win effect shows by its alpha, so that a highlight switches nothing on or off.
void SlotsTile::ShowFx(bool shown) {
  if (!winFx) return;
  if (auto* face = winFx->GetComponent<Drawable>()) {
    if (!winFx->activeSelf()) winFx->SetActive(true);
    face->SetAlpha(shown ? 1 : 0);
  } else if (winFx->activeSelf() != shown) {
    // Without a Drawable there is no alpha to set, so the object itself is switched, and only when
    // its state differs.
    winFx->SetActive(shown);
  }
}

void SlotsTile::SetChoice() {
  if (!object().activeInHierarchy() || !enabled()) return;
  const MachineSetup& setup = MachineSetup::Current();
  ShowFx(true);
  // Here the effect replaces the picture. `chosen_` stays false, so nothing pulses, and
  // UnSetChoice switches the picture on again.
  if (setup.Is("OLSLOTO_WSZB")) return SetImageEnable(false);
  if (setup.Is("OLSLOTO_NL") && type == SlotUtil::Ins().wildIndex) {
    // The tip grows from nothing to full size during free spins. The activeSelf test keeps a
    // repeated highlight from restarting the growth; CloseTipDouble hides the tip, UnSetChoice
    // does not.
    if (tipDouble && !tipDouble->activeSelf() &&
        SlotUtil::Ins().CurrentFreeSpinState == FreeSpinState::Freeing) {
      tipDouble->SetUniformScale(0);
      tipDouble->SetActive(true);
      Tween::Scale(*this, tipDouble, 1, 0.3f).Ease(Ease::InExpo);
    }
    return;
  }
  chosen_ = true;
  pulse_ = 0;
}

// Returns the tile to its resting look from any stage of a highlight or burst, and may be called
// when none is running. Cancelling "DelEff" or "DelEffOver" also drops the callback given to
// ShowDelEff, which then never runs.
void SlotsTile::UnSetChoice() {
  chosen_ = false;
  for (const char* call : {"UnSetChoice", "DelEff", "DelEffOver", "ELMScatterChoice"}) {
    if (HasCall(call)) CancelCalls(call);
  }
  if (image) {
    // The burst's tweens have to end before scale and alpha are reset, or they would go on writing
    // over the values set below.
    if (bursting_) {
      bursting_ = false;
      Tween::KillOwnedBy(*this);
    }
    image->object().SetUniformScale(1);
    if (!image->object().activeSelf()) image->object().SetActive(true);
    if (auto* face = image->object().GetComponent<Drawable>(); face && face->alpha() < 1) face->SetAlpha(1);
  }
  ShowFx(false);
  if (elmFx && elmFx->activeSelf()) elmFx->SetActive(false);
}

void SlotsTile::ShowChoice(float seconds) {
  SetChoice();
  // Where SetChoice returned early there is no timed end: that look stays until UnSetChoice is
  // called.
  if (!chosen_) return;
  CallLater("UnSetChoice", seconds, [this] { UnSetChoice(); });
}

// The pulse: down to 0.94 and back, each way in 0.4 s, while highlighted.
void SlotsTile::OnUpdate() {
  if (!chosen_ || !image) return;
  pulse_ += Time::Delta();
  // The phase runs from 0 to 2 over both halves, and the second half is folded back. At 0.6 s it
  // is 1.5, the depth 0.5 and the scale 0.97.
  const float phase = std::fmod(pulse_, 2 * kPulseSeconds) / kPulseSeconds;
  const float depth = phase < 1 ? phase : 2 - phase;
  image->object().SetUniformScale(1 - (1 - kPulse) * depth);
}

void SlotsTile::SetImageEnable(bool shown) {
  if (image) image->object().SetActive(shown);
}

// Two timed stages: 0.45 s of glow, then 0.55 s of burst, so the callback comes about one second
// after the call. It is moved from one delayed call into the next.
void SlotsTile::ShowDelEff(Action elmFxOverFunc) {
  if (!object().activeInHierarchy() || !enabled()) return;
  ShowFx(true);
  CallLater("DelEff", kGlowSeconds, [this, over = std::move(elmFxOverFunc)]() mutable {
    ShowFx(false);
    if (elmFx) {
      elmFx->SetActive(true);
      elmFx->SetUniformScale(0.6f);
      if (auto* face = elmFx->GetComponent<Visual>()) face->SetAlpha(1);
      Tween::Scale(*this, elmFx, 1.5f, kBurstSeconds).Ease(Ease::OutQuad);
      Tween::Fade(*this, elmFx, 0, kBurstSeconds).Ease(Ease::InQuad);
    }
    if (image) {
      // Tells UnSetChoice that there are tweens to kill and a faded, enlarged picture to restore.
      bursting_ = true;
      if (auto* face = image->object().GetComponent<Drawable>()) face->SetAlpha(1);
      Tween::Scale(*this, image->object(), 1.3f, kBurstSeconds).Ease(Ease::OutQuad);
      Tween::Fade(*this, image->object(), 0, kBurstSeconds);
    }
    CallLater("DelEffOver", kBurstSeconds, [over = std::move(over)]() mutable {
      // A local owns the callback while it runs, so it does not depend on the storage of the
      // closure it came from.
      const Action run = std::move(over);
      if (run) run();
    });
  });
}

void SlotsTile::ELMScatterChoice(float time) {
  if (!elmFx) return;
  elmFx->SetActive(true);
  elmFx->SetUniformScale(1);
  if (auto* face = elmFx->GetComponent<Visual>()) face->SetAlpha(1);
  CallLater("ELMScatterChoice", time, [this] {
    // The tile may have been switched off during the wait; the light is then left for UnSetChoice
    // to put out.
    if (object().activeInHierarchy() && enabled()) delFXOverfunc();
  });
}

void SlotsTile::delFXOverfunc() {
  if (elmFx) elmFx->SetActive(false);
}

void SlotsTile::CloseTipDouble() {
  if (tipDouble && MachineSetup::Current().Is("OLSLOTO_NL") && type == SlotUtil::Ins().wildIndex)
    tipDouble->SetActive(false);
}

void SlotsTile::SetReelForNL(int reel, int value) {
  // Kept even without a sprite, because IsNLSpecial and PlaceTallParts read it.
  mvalue = value;
  if (!image) return;
  // Both pieces of the tall wild share a picture chosen by reel: reel 2 gives
  // ico_slots_ol9_11_2.png, or ico_slots_ol9_11_f2.png in free spins. Other values go by the
  // tile's `type`, not by `value`.
  if (value == 7 || value == 8) {
    const bool freeSpins = SlotUtil::Ins().TotalFreeSpin >= 1;
    imageUrl = std::string("image/SlotoIcon/ol9/ico_slots_ol9_11_") + (freeSpins ? "f" : "") +
               std::to_string(reel) + ".png";
  } else {
    imageUrl = "image/SlotoIcon/ol9/ico_slots_ol9_" + std::to_string(type) + ".png";
  }
  if (auto picture = SyncLoadManager::Ins().FindImage("slotsres", imageUrl)) image->SetPicture(picture);
}

void SlotsTile::PlaceTallParts(int cell, float step) {
  // Needs `mvalue`, so SetReelForNL has to come first; any other value leaves the parts alone.
  if (!tallParts || (mvalue != kTallRises && mvalue != kTallHangs)) return;
  // The cells that come to rest in sight: a piece that rises covers its cell and two above, one that hangs
  // its cell and two below. The final values come in five cells above their places, so those lay out as
  // there.
  const int rest = cell >= kTallFedAbove ? cell - kTallFedAbove : cell;
  // A rising piece in cell 1 shows 3 - 1 = 2 cells, and a hanging one in cell 0 shows 1. Cell 6
  // counts as cell 1.
  int shown = mvalue == kTallRises ? kTallCells - rest : rest + 1;
  // A piece resting wholly out of sight gives a count outside 1 to 3, such as 4 for one hanging
  // from cell 3, and is laid out as a whole one.
  if (shown < 1 || shown > kTallCells) shown = kTallCells;
  const float direction = mvalue == kTallRises ? 1.0f : -1.0f;
  // With two cells showing and a step of 100, the middle lies 50 above the origin for a rising
  // piece and 50 below for a hanging one. `half` is then 95, which puts the coin of a rising piece
  // at 50 + 95 - 34 = 111.
  const float middle = direction * static_cast<float>(shown - 1) * step / 2;
  const float half = static_cast<float>(shown) * step / 2 - kTallInset;
  const bool alone = shown == 1;
  const bool doubled = SlotUtil::Ins().TotalFreeSpin >= 1;
  const bool whole = shown == kTallCells;
  if (Object* figure = tallParts->Find("Figure")) {
    figure->SetUniformScale(alone ? kTallAloneScale : 1.0f);
    const float above = alone ? kTallAloneFigure : whole ? kTallWholeFigure : kTallFigure;
    // Only a lone cell with the coin showing moves the figure left, away from the coin on the
    // right.
    figure->SetLocalXY({alone && doubled ? kTallAloneShift : 0.0f, middle + above});
  }
  if (Object* word = tallParts->Find("Word")) {
    word->SetUniformScale(alone ? kTallAloneWordScale : 1.0f);
    word->SetLocalXY({0, middle + (alone ? kTallAloneWord : whole ? kTallWholeWord : kTallWord)});
  }
  if (Object* coin = tallParts->Find("Double")) {
    coin->SetActive(doubled);
    coin->SetLocalXY({kTallCoinX, middle + half - kTallCoinBelowTop});
  }
}

void SlotsTile::SetReelForWszb(int value) {
  constexpr int kLionScatterValue = 12;
  // Other values keep the picture they have. With LionType 3 the path ends in Symbol_3.
  if (!image || value != kLionScatterValue) return;
  imageUrl = kLionScatter + std::to_string(SlotUtil::Ins().LionType);
  if (auto picture = SyncLoadManager::Ins().FindImage("wszbslotsres", imageUrl)) image->SetPicture(picture);
}

void SlotsTile::RemoveFormPanel() {
  if (!object().activeInHierarchy()) return;
  UnSetChoice();
  // Pictures outlast a stay in the pool, so this scatter is put back to its fixed one before the
  // tile is used again.
  if (MachineSetup::Current().Is("OLSLOTO_ELM") && type == SlotUtil::Ins().scatterIndex && image) {
    if (auto picture =
            SyncLoadManager::Ins().FindImage("slotsres", "ELMSlotoRes/elmSlotoIcon/ico_slots_eml_10.png"))
      image->SetPicture(picture);
  }
}

void SlotsTile::Describe(Type<SlotsTile>& type) {
  using Self = SlotsTile;
  type.FIELD(Self, image).FIELD(Self, winFx).FIELD(Self, elmFx).FIELD(Self, tipDouble).FIELD(Self, tallParts);
  type.FIELD(Self, type);
  type.Method("SetChoice", &Self::SetChoice).Method("UnSetChoice", &Self::UnSetChoice);
  type.Method("TileType", &Self::TileType);
}

// The pool

SlotSymbolPool& SlotSymbolPool::instance() {
  if (auto* found = The<World>().FindComponent<SlotSymbolPool>()) return *found;
  return Object::Create(kPoolName).AddComponent<SlotSymbolPool>();
}

void SlotSymbolPool::OnCreate() {
  const MachineSetup& setup = MachineSetup::Current();
  if (setup.Is("OLSLOTO_Csd") || setup.Is("OLSLOTO_SHZ") || setup.Is("SLOTO_FSZ")) RemoveComponent();
}

void SlotSymbolPool::OnStart() {
  const GlobalVariable& state = globals();
  Log::Error("这里只能加载一次：{}", object().name());
  Log::Error("{}", state.current_gamemode);
  Log::Error("{}", state.current_roomType);
  // The lobby opens no machine window, and elsewhere an empty key opens none either.
  if (The<Scenes>().current() == NotiConst::Lobby_Scene) return;
  const char* key = MachineSetup::Current().windowKey;
  if (*key) UIManager::Ins().Show(key);
}

// Templates are matched by address. The pointer leads into `idle_`, so it must not be kept across
// a CreatePool, which may move the entries.
SlotSymbolPool::Idle* SlotSymbolPool::IdleOf(const Object& prototype) {
  const auto found =
      std::ranges::find_if(idle_, [&](const Idle& idle) { return idle.prototype == &prototype; });
  return found == idle_.end() ? nullptr : &*found;
}

void SlotSymbolPool::CreatePool(const Object& prototype, int count) {
  // A second call for the same template adds nothing, even with a larger count.
  if (IdleOf(prototype)) return;
  Idle& idle = idle_.emplace_back(Idle{&prototype, {}});
  // Room for twice the count, since clones that Spawn makes when the list runs dry join it later.
  idle.objects.reserve(static_cast<size_t>(std::max(count, 1)) * 2);
  for (int i = 0; i < count; ++i) {
    Object& made = prototype.Clone(&The<World>().shelf());
    // Switched off before it moves under the pool, so that it arrives there inactive.
    made.SetActive(false);
    // Without this mark Unspawn could not find the list and would destroy the tile.
    if (auto* tile = made.GetComponent<SlotsTile>()) tile->prototype_ = &prototype;
    made.SetParent(&object());
    made.SetLocalPosition(kParked);
    idle.objects.emplace_back(&made);
  }
}

Object& SlotSymbolPool::Spawn(const Object& prototype, Object* parent, Vec3 at) {
  Object* taken = nullptr;
  if (Idle* idle = IdleOf(prototype)) {
    // Tiles rest under their last parent and can be destroyed along with it, which leaves dead
    // entries here.
    std::erase_if(idle->objects, [](const Ref<Object>& rest) { return !rest || rest->doomed(); });
    // One that already rests under the same parent first: it only has to move.
    auto found = std::ranges::find_if(idle->objects,
                                      [parent](const Ref<Object>& rest) { return rest->parent() == parent; });
    // Otherwise the last one in the list, which then has to change parents.
    if (found == idle->objects.end() && !idle->objects.empty()) found = idle->objects.end() - 1;
    if (found != idle->objects.end()) {
      taken = found->get();
      idle->objects.erase(found);
    }
    if (!taken) {
      taken = &prototype.Clone(parent);
      Log::Info("SpawnInstantiate:{}", prototype.name());
      if (auto* tile = taken->GetComponent<SlotsTile>()) tile->prototype_ = &prototype;
    }
  } else {
    // A template without a pool: the copy gets no mark, so Unspawn destroys it.
    taken = &prototype.Clone(parent);
  }
  if (taken->parent() != parent) taken->SetParent(parent);
  taken->SetLocalPosition(at);
  taken->SetUniformScale(1);
  // Switched on last, once place and scale are right. For a copy made by CreatePool this is the
  // enable that loads its picture.
  taken->SetActive(true);
  return *taken;
}

// A tile stays where it rests, parked out of sight, so that taking it again only moves it: a turning reel
// then neither makes nor moves objects between parents.
void SlotSymbolPool::Unspawn(Object& object) {
  auto* tile = object.GetComponent<SlotsTile>();
  Idle* idle = tile && tile->prototype_ ? IdleOf(*tile->prototype_) : nullptr;
  if (!idle) return object.Destroy();
  // Clears calls left from this use, which would otherwise fire after the tile has moved to
  // another cell.
  tile->UnSetChoice();
  object.SetLocalPosition(kParked);
  // Nothing here looks for duplicates: hand a tile back once per Spawn, or two cells could be
  // given the same object.
  idle->objects.emplace_back(&object);
}

void SlotSymbolPool::Describe(Type<SlotSymbolPool>& type) { type.Base<Component>(); }

}  // namespace hall
