/*
 * Moves tiles between a strip's cells and the symbol pool and keeps cell, position and object name
 * in step. SymbolPos has to be filled first, because it sets how many cells there are. Subclasses
 * supply the templates and the way a cell is filled, which ShiftDown relies on for its new top
 * tile.
 */
#include "games/slots/common/reels/tile_strip.h"

#include <array>

#include "games/slots/common/reels/slot_tile.h"
#include "games/slots/common/slot_util.h"

namespace hall {
namespace {

constexpr std::array<const char*, 8> kCellNames{"SlotsSymbol0", "SlotsSymbol1", "SlotsSymbol2",
                                                "SlotsSymbol3", "SlotsSymbol4", "SlotsSymbol5",
                                                "SlotsSymbol6", "SlotsSymbol7"};

}  // namespace

const char* TileStrip::CellName(int cell) {
  return cell >= 0 && cell < static_cast<int>(kCellNames.size()) ? kCellNames[static_cast<size_t>(cell)] : "";
}

void TileStrip::EnsureCells() {
  // Only ever grows, so tiles already in cells stay put.
  if (Symbols.size() < SymbolPos.size()) Symbols.resize(SymbolPos.size());
  if (newTiles.capacity() < SlotUtil::RowCount) newTiles.reserve(SlotUtil::RowCount);
}

void TileStrip::RemoveTile(int cell) {
  EnsureCells();
  if (cell < 0 || cell >= static_cast<int>(Symbols.size()) || !Symbols[static_cast<size_t>(cell)]) return;
  SlotsTile& tile = *Symbols[static_cast<size_t>(cell)];
  tile.RemoveFormPanel();
  SlotSymbolPool::instance().Unspawn(tile.object());
  // The pool may now hand this tile to another cell, so this one must let go of it.
  Symbols[static_cast<size_t>(cell)] = nullptr;
}

SlotsTile* TileStrip::MakeTile(int value, int cell) {
  const SlotsSymbol* symbol = SymbolOf(value);
  if (!symbol || !symbol->prfab || cell < 0 || cell >= static_cast<int>(SymbolPos.size())) return nullptr;
  Object& made =
      SlotSymbolPool::instance().Spawn(*symbol->prfab, &object(), SymbolPos[static_cast<size_t>(cell)]);
  return made.GetComponent<SlotsTile>();
}

void TileStrip::CountSpecials(std::span<const int> values) {
  const SlotUtil& util = SlotUtil::Ins();
  for (const int value : values) {
    // Values count from 0 and symbol numbers from 1: value 11 is number 12. The counters add up
    // over calls and are not reset here.
    const int number = value + 1;
    if (number == util.JackPotIndex) ++JackPotNum;
    if (number == util.scatterIndex) ++ScatterNum;
    if (number == util.wildIndex) ++WildNum;
  }
}

void TileStrip::ShiftDown(int rows, int added) {
  EnsureCells();
  // Needs rows + 1 cells: with three rows, at least four.
  if (static_cast<int>(Symbols.size()) <= rows) return;
  RemoveTile(0);
  for (int cell = 0; cell < rows; ++cell)
    Symbols[static_cast<size_t>(cell)] = Symbols[static_cast<size_t>(cell) + 1];
  // This cell still refers to the tile that now also sits one below. Clearing it keeps SetSymbol
  // from treating that tile as the old content of the top cell.
  Symbols[static_cast<size_t>(rows)] = nullptr;
  SetSymbol(rows, added);
  for (int cell = 0; cell <= rows; ++cell) {
    if (SlotsTile* tile = Symbols[static_cast<size_t>(cell)]) {
      tile->object().SetLocalPosition(SymbolPos[static_cast<size_t>(cell)]);
      tile->object().SetName(CellName(cell));
    }
  }
}

std::vector<int> TileStrip::GetTypeIndex(int type) const {
  std::vector<int> rows;
  for (int row = 0; row < SlotUtil::RowCount && row < static_cast<int>(Symbols.size()); ++row) {
    const SlotsTile* tile = Symbols[static_cast<size_t>(row)];
    // A wild counts for every type; empty cells are skipped, and rows come out from the bottom up.
    if (tile && (tile->TileType() == type || tile->TileType() == SlotUtil::Ins().wildIndex))
      rows.push_back(row);
  }
  return rows;
}

}  // namespace hall
