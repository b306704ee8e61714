// One cell of the edit panel's list of built-in avatars: the picture, its price or the owned mark, and the
// mark of the one in use. A tap wears an owned avatar or offers a dearer one for sale.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace rows {
class PlayerHead;
}
class Label;
class Sprite;

class BuyheadPrefab : public Component {
 public:
  static void Describe(Type<BuyheadPrefab>& type);

  void SetItemInfo(const rows::PlayerHead* info, bool IsOwned, bool IsUsed);
  void SetUsedSign();
  void SetOwnedSign();
  void SetPriceObj();
  void UnSelectHead();
  void OnClickHandle();

 private:
  void OnCreate() override;

  Ref<Object> IconFrame;
  Ref<Sprite> headImage, selecteSign;
  Ref<Label> ownedSign;
  Ref<Object> priceObj;
  Ref<Label> headPrice;
  std::string headId;
  int headprice = 0;
  bool isowned = false, isused = false;
};

}  // namespace hall
