// The baccarat scene's controller, which opens the table's window, and the table of six cards with its
// camera.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hall {

class A_Pokers;
class Camera;

// Opens the window "Baccarat" when the scene starts.
class BaccaratGame : public Component {
 protected:
  void OnCreate() override;
};

class BaccaratFight : public Component {
 public:
  // The first camera under the table; switched off while a pop-up shows.
  Ref<Camera> gameCamera;
  // Each side's cards: the first two, then the third.
  std::vector<Ref<A_Pokers>> playerPokers, bankerPokers;
  float startTime = 0;

  A_Pokers* Card(bool banker, int index) const;
  // Deals one card each: the player's three, then the banker's three. Nothing calls them.
  void test1();
  void test2();
  void test3();
  void test4();
  void test5();
  void test6();

  static void Describe(Type<BaccaratFight>& type);

 protected:
  void OnCreate() override;
};

}  // namespace hall
