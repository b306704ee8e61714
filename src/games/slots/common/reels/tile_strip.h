// A column of slot tiles taken from the symbol pool: the places of its cells, bottom first, and the tiles in
// them. The machines' reels and the main page's banner reels are strips; each knows its own machine's symbol
// templates and moves in its own way.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

struct SlotsSymbol;
class SlotsTile;

class TileStrip : public Component {
 public:
  std::vector<Vec3> SymbolPos;
  std::vector<Ref<SlotsTile>> Symbols;
  std::vector<Ref<SlotsTile>> newTiles;  // tiles of a drop, not yet in a cell
  // The special symbols among the values the strip is to land on.
  int ScatterNum = 0, JackPotNum = 0, WildNum = 0;

  // Empties a cell, giving its tile back to the pool.
  void RemoveTile(int cell);
  // The visible rows whose tile shows `type` or the wild.
  std::vector<int> GetTypeIndex(int type) const;

 protected:
  // The cells may be filled before the strip itself is made.
  void EnsureCells();
  // The template of a symbol by its value (its number less 1); nullptr where the machine has none.
  virtual const SlotsSymbol* SymbolOf(int value) const = 0;
  // A tile of `value` from the pool at the place of `cell`, under the strip and in no cell yet; nullptr
  // without a template.
  SlotsTile* MakeTile(int value, int cell);
  // Counts the wilds, scatters and jackpot symbols among `values`.
  void CountSpecials(std::span<const int> values);
  // The bottom cell's tile goes back to the pool, the others move one cell down to their places, and a tile
  // of `added` takes the cell at `rows`.
  void ShiftDown(int rows, int added);
  virtual void SetSymbol(int cell, int value) = 0;
  // The name a tile takes in a cell: "SlotsSymbol" and the cell's number.
  static const char* CellName(int cell);
};

}  // namespace hall
