// The roads: the desk road on the table and the road window that a tap on it opens.
#include "engine/scene/object.h"
#include "games/cards/baccarat/card_road.h"
#include "games/cards/baccarat/window.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr char kRoadWindow[] = "Prefab/RoadPoints/RoadWindow";

}  // namespace

// After each list from the server: the desk road, and the road window while it shows.
void BaccaratWindow::ShowRoads() {
  if (CardRoad* desk = cardRoad.get()) desk->UpdateRoadInfo(&roadInfo);
  CardRoadWindow* window = cardRoadWindow.get();
  if (window && window->object().activeSelf()) window->UpdateCardRoadInfo(roadInfo);
}

// A shuffle: the desk road starts again and the road window goes, with all its blocks and marks.
void BaccaratWindow::ClearRoads() {
  if (CardRoad* desk = cardRoad.get()) desk->ClearRoadInfo();
  if (CardRoadWindow* window = cardRoadWindow.get()) window->object().Destroy();
  cardRoadWindow = nullptr;
  UpdateCardCamera();
}

// Made on the first tap, shown with the list the table holds on every tap; its close button only hides it.
void BaccaratWindow::OnClickCardRoad() {
  if (!cardRoadWindow) {
    const Object* prototype = SyncLoadManager::Ins().LoadPrefab(RoomBundle(), kRoadWindow);
    if (!prototype) return;
    Object& made = prototype->Clone(roadwindowParent ? roadwindowParent.get() : &object());
    made.SetLocalPosition(Vec3(0));
    made.SetLocalScale(Vec3(1));
    made.SetActive(false);
    cardRoadWindow = made.GetComponent<CardRoadWindow>();
    if (!cardRoadWindow) return made.Destroy();
    cardRoadWindow->onShown.Add(*this, [this](bool) { UpdateCardCamera(); });
  }
  Object& window = cardRoadWindow->object();
  if (window.activeSelf()) return;
  window.SetActive(true);
  cardRoadWindow->UpdateCardRoadInfo(roadInfo);
}

}  // namespace hall
