/*
 * Builds the country items from the table and passes the player's choice on. A tap stores the code
 * for the windows that read `strCode`, updates the labels and hides the popup.
 */
#include "lobby/signin/country_list.h"

#include "core/base/offer.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

void ShowPicture(Object& holder, const std::string& name) {
  holder.Get<Sprite>().SetPicture(SyncLoadManager::Ins().LoadImage("configimgres", name));
}

}  // namespace

void CountryList::RefreshCountryShow() {
  Close();
  // Repeated calls rebuild the list instead of doubling it. `ItemPrefab` must lie outside this
  // parent, or it would be discarded too.
  ItemPerent->DiscardChildren();
  for (const rows::CountyDataTable& country : tables().CountyDataList.getLstItems()) {
    const std::string code = std::to_string(country.iid());
    Object& item = ItemPrefab->Clone(ItemPerent);
    item.SetName(code);
    item.SetActive(true);
    // The frame follows the parity of the sort number: 3 gets FrameBox2, 4 gets FrameBox1.
    ShowPicture(item, country.isort() % 2 != 0 ? "FrameBox2.png" : "FrameBox1.png");
    ShowPicture(item.At("Flag"), country.szpath());
    item.At("Name").Get<Label>().SetLiteral(country.szname());
    item.At("Number").Get<Label>().SetLiteral(code);
    // The code is captured by value, since the loop's variable is gone by the time of a tap.
    OnTap(*this, item, [this, code] { CountryBtnOnClick(code); });
  }
}

void CountryList::CountryBtnOnClick(const std::string& code) {
  // Requests use the bare code and labels add the sign: "44" is stored, "+44" is shown.
  strCode = code;
  for (const Ref<Label>& label : codeLabels) {
    label->SetLiteral("+" + code);
    // A label without such a sibling is simply passed over.
    if (Object* invitation = label->object().parent()->Find("Unchosen")) invitation->SetActive(false);
  }
  Close();
}

void CountryList::Describe(Type<CountryList>& type) {
  using C = CountryList;
  type.FIELD(C, ItemPrefab).FIELD(C, ItemPerent).FIELD(C, codeLabels).FIELD(C, strCode);
  type.METHOD(C, RefreshCountryShow).METHOD(C, Open).METHOD(C, Close);
}

}  // namespace hall
