/*
 * Registers the fields and methods by which scripts fill a record row and reach the messages tab's
 * list; the one step done natively is putting a loaded picture on the row.
 */
#include "lobby/profile/info/script_cells.h"

#include "core/base/offer.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/asyn_load_manager.h"
#include "ui/lists/loop_scroll_view.h"

namespace hall {

void InfoFightCell::Describe(Type<InfoFightCell>& type) {
  using C = InfoFightCell;
  type.FIELD(C, headImage).FIELD(C, nickname).FIELD(C, rank).FIELD(C, weight).FIELD(C, devourNum);
  // `Time` and `time` are different members, a number and a label, so the case of these names
  // matters.
  type.FIELD(C, survivaltime).FIELD(C, time).FIELD(C, bg).FIELD(C, a).FIELD(C, Time).FIELD(C, TimeNow);
  type.METHOD(C, LoadTexture);
}

void InfoFightCell::LoadTexture(const LoadReturn& loaded) {
  if (loaded.texture2d) headImage->SetPicture(loaded.texture2d);
}

void TabMessages::Describe(Type<TabMessages>& type) { type.FIELD(TabMessages, loopScrollView); }

}  // namespace hall
