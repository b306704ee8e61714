// The red-black table: the black and the red hand of three cards each and the lucky area, on the two-hand
// table of the banker core; its scene's opener, its ground and its trend window.
#pragma once

#include "games/cards/common/banker/duel_table.h"
#include "games/cards/common/banker/duel_trend.h"

namespace hall {

// Opens the table when its scene starts.
class HHDZGame : public Component {
 protected:
  void OnCreate() override;
};

// Each kind of room has its ground.
class HHDZBG : public DuelBackground<HHDZBG> {
 public:
  static constexpr char kFrame[] = "image/hhdz/frameBg";
  static std::string Ground(std::string_view roomType);
  static void Describe(Type<HHDZBG>& type);
};

class HHDZWindow : public DuelTable {
 public:
  HHDZWindow();

  static void Describe(Type<HHDZWindow>& type);

 protected:
  void AddProxies() override;
  const DuelRequests& requests() const override;
  const pb::SAGetHHDZCompleteTrend& Record() const override;
  std::string ResultPicture(int code) const override;
  bool AreaZeroLit(const banker::RoundResult& result) const override;
};

class HHDZTrandWindow : public DuelTrendWindow {
 public:
  HHDZTrandWindow();

  static void Describe(Type<HHDZTrandWindow>& type);

 protected:
  const pb::SAGetHHDZCompleteTrend& Record() const override;
  std::string BeadPicture(int code) const override;
  std::string StripPicture(int code) const override;
};

void RegisterRedBlack(Types& types);

}  // namespace hall
