// A playing card as a mesh with a front and a back, so that it can be turned over. Card 0, or one without a
// picture, shows the back on both sides. `kit.TurningCard` makes one.
#pragma once

#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace hall {

class Niu_Poker : public Component {
 public:
  Ref<MeshRenderer> pokerimage;
  Ref<Object> pokerMask;

  // Both sides, with the usual faces or with CowBoy's.
  void SetPokerInfo(int card);
  void SetCowPokerInfo(int card);

  // Setting these changes the front alone.
  int serialNum() const { return serialnum_; }
  void SetSerialNum(int card);
  int cowserialNum() const { return cowserialnum_; }
  void SetCowSerialNum(int card);

  void SetSigns() { ShowFront("POKER", serialnum_); }
  void SetCowSigns() { ShowFront("CowPOKER", cowserialnum_); }
  void SetBackPic();
  void SetMask(bool shown);

  static void Describe(Type<Niu_Poker>& type);

 private:
  void ShowFront(std::string_view prefix, int card);

  int serialnum_ = 0;
  int cowserialnum_ = 0;
};

}  // namespace hall
