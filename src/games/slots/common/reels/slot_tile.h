// What a reel's cell shows. `SlotsTile` sits on each tile object: it loads its symbol's picture the first
// time it is enabled, for the running machine, and keeps it when the pool hands it out again; it plays the
// win highlight. `SlotSymbolPool` keeps the idle tiles of each symbol so that a turning reel only moves
// tiles between its cells and the pool.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

namespace hall {

class FlickerSprite;

class SlotsTile : public Component {
 public:
  static constexpr float kPulse = 0.94f;
  static constexpr float kPulseSeconds = 0.4f;
  static constexpr float kGlowSeconds = 0.45f;
  static constexpr float kBurstSeconds = 0.55f;

  Ref<Sprite> image;  // the child "Shape"
  std::string imageUrl;
  Ref<Object> winFx;  // shown while the tile is highlighted
  Ref<Object> elmFx;
  Ref<Object> tipDouble;
  Ref<Object> tallParts;  // a tall piece's dragon, word and coin, laid out in the part of it that shows
  int type = 0;           // the symbol's number, from 1
  int mvalue = -1;
  std::string resBundleName;

  int TileType() const { return type; }
  bool IsNLSpecial() const { return mvalue == 7; }

  void SetChoice();
  void UnSetChoice();
  void ShowChoice(float seconds);
  void ShowChoice() { SetChoice(); }
  bool chosen() const { return chosen_; }
  void SetImageEnable(bool shown);
  // The elimination machine: the tile glows, then bursts; `elmFxOverFunc` runs once the burst has ended.
  // Nothing on an inactive tile.
  void ShowDelEff(Action elmFxOverFunc);
  // The burst's light over a scatter for `time` seconds.
  void ELMScatterChoice(float time);
  void delFXOverfunc();
  void CloseTipDouble();
  // Nine-line tiles take their picture by reel and value; the lion's scatter by the chosen lion.
  void SetReelForNL(int reel, int value);
  // A tall piece at `cell` of its reel (from the bottom; the three lowest show at rest, `step` apart) lays
  // its dragon over its word in the middle of the cells of it that show there, smaller when only one does, so
  // that the word shows whole however much of the piece the reels show.
  void PlaceTallParts(int cell, float step);
  void SetReelForWszb(int value);
  void SetReelForWlzb(int /*value*/) {}
  // Ready to go back to the pool.
  void RemoveFormPanel();

  static void Describe(Type<SlotsTile>& type);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void LoadPicture();
  void ShowFx(bool shown);

  friend class SlotSymbolPool;
  const Object* prototype_ = nullptr;  // the template the pool copied
  bool pictured_ = false;
  bool chosen_ = false;
  bool bursting_ = false;
  float pulse_ = 0;  // seconds into the pulse
};

// A symbol's template: the tile object that the pool copies, and its number.
struct SlotsSymbol {
  Ref<Object> prfab;
  int _type = -1;
  int SymbolType() const { return _type; }
};

class SlotSymbolPool : public Component {
 public:
  static constexpr char kPoolName[] = "ObjectPool";

  // The scene's pool, made on first use.
  static SlotSymbolPool& instance();

  // Makes `count` idle copies of the template, once.
  void CreatePool(const Object& prototype, int count);
  // A tile of the template's symbol, under `parent` at the local position.
  Object& Spawn(const Object& prototype, Object* parent, Vec3 at);
  // Back to its pool, parked out of sight; a tile the pool did not hand out is destroyed.
  void Unspawn(Object& object);

  static void Describe(Type<SlotSymbolPool>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  struct Idle {
    Ref<const Object> prototype;
    std::vector<Ref<Object>> objects;
  };
  Idle* IdleOf(const Object& prototype);

  std::vector<Idle> idle_;
};

}  // namespace hall
