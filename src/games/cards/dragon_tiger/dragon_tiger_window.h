// The dragon-tiger table: a card for the dragon and one for the tiger, and the tie, on the two-hand table of
// the banker core; its scene's opener, its ground and its trend window.
#pragma once

#include "games/cards/common/banker/duel_table.h"
#include "games/cards/common/banker/duel_trend.h"

namespace hall {

// Opens the table when its scene starts.
class DragonTigerGame : public Component {
 protected:
  void OnCreate() override;
};

// Each kind of room has its ground.
class DragonTigerBG : public DuelBackground<DragonTigerBG> {
 public:
  static constexpr char kFrame[] = "frameBg";
  static std::string Ground(std::string_view roomType);
  static void Describe(Type<DragonTigerBG>& type);
};

class DragonTigerWindow : public DuelTable {
 public:
  DragonTigerWindow();

  static void Describe(Type<DragonTigerWindow>& type);

 protected:
  void AddProxies() override;
  const DuelRequests& requests() const override;
  const pb::SAGetHHDZCompleteTrend& Record() const override;
  std::string ResultPicture(int code) const override;
};

class DragonTigerTrandWindow : public DuelTrendWindow {
 public:
  DragonTigerTrandWindow();

  static void Describe(Type<DragonTigerTrandWindow>& type);

 protected:
  const pb::SAGetHHDZCompleteTrend& Record() const override;
  std::string BeadPicture(int code) const override;
  std::string StripPicture(int code) const override;
};

void RegisterDragonTiger(Types& types);

}  // namespace hall
