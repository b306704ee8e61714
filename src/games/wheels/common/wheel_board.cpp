/*
 * Fills the two picture rows of a history board from the newest rounds: entry i, counted from the
 * newest, goes to slot i of both rows, and the pictures for it come from the game's own `names`
 * function.
 */
#include "games/wheels/common/wheel_board.h"

#include "engine/base/log.h"
#include "games/wheels/common/wheel_rules.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {

void ShowTwoRowBoard(const WheelSetup& setup, const History& history, const std::vector<Ref<Sprite>>& up,
                     const std::vector<Ref<Sprite>>& down, const BoardPictures& names) {
  constexpr size_t kBoardLength = 10;
  const auto entries = wheel::NewestFirst(history, kBoardLength);
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto pictures = names(entries[i]->results);
    if (!pictures) Log::Warn("{}: the board cannot show round {}", setup.game, entries[i]->periods);
    for (const auto& [row, name] : {std::pair{&up, pictures ? pictures->first : ""},
                                    std::pair{&down, pictures ? pictures->second : ""}}) {
      // The rows may differ in length, so each is checked on its own: a row of six slots skips i =
      // 6 and beyond, while the other goes on.
      if (i >= row->size()) continue;
      Sprite& slot = *(*row)[i];
      slot.object().SetActive(!name.empty());
      if (!name.empty()) slot.SetPicture(SyncLoadManager::Ins().LoadImage(setup.bundle, name));
    }
  }
}

}  // namespace hall
