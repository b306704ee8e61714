// The elements bonus of the five-elements machine. One step an entry of the bonus result: the step's
// element lights its title, frame and tip, and three small columns spin to the entry's symbols. Three equal
// symbols that are one of the element's own earn an all-same play, played after the last step on a board
// of fifteen cells that light in gold pass after pass until all are lit. It only animates: the chips come
// from the server's figures once the machine is back.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "games/slots/five_elements/five_elements_rules.h"

namespace hall {

namespace pb {
class FsSpecialSpinAllResultS2C;
}

class SpeciallSlotPanel : public Component {
 public:
  static constexpr float kPassStart = 0.1f, kFrameStep = 0.1f, kCellStep = 0.02f, kGoldRests = 1.5f;
  static constexpr int kFrameSteps = 20, kSpinFrames = 15;

  std::vector<Ref<Sprite>> symbols;   // the fifteen cells
  std::vector<int> SpeciallElements;  // still to play, the first next
  std::array<slots::AllSameCell, slots::kAllSameCells> SymbolsStatu{};
  int curElementID = -1;

  void InitialData(const std::vector<int>& data);
  void PlaySpeciallById(int id);
  void Close();
  // Passes played for the symbol under way, and the symbols played to the end.
  int Passes() const { return passes_; }
  int Played() const { return played_; }
  // The board is all in gold, for a moment before the next symbol or the end.
  bool Complete() const { return complete_; }

  static void Describe(Type<SpeciallSlotPanel>& type);

 private:
  Routine Spin();
  Routine LoadResultSprite(std::vector<int> lightIndex);
  void AfterPass(bool allLit);
  void SetPicture(size_t cell, const std::string& name);

  int passes_ = 0, played_ = 0;
  bool complete_ = false;
};

class FiveElementsPanel : public Component {
 public:
  static constexpr char kSpinPath[] = "FSZRes/smallgame/BonusEleSpin_";
  static constexpr float kSpinStarts = 0.5f, kStepStops = 2.5f, kFrameStep = 0.1f, kColumnStep = 0.05f,
                         kStepRests = 1;
  static constexpr int kSpinFrames = 8;

  std::vector<Ref<Object>> lightTitle;  // element k's lit title
  Ref<Sprite> frameTex, tipTex;
  int Step = 0;
  int64_t curStepChip = 0;
  std::vector<int> SpeciallElements;
  std::vector<Ref<Sprite>> symbols;  // the three small columns
  std::vector<int> IndexArr;
  bool iSpin = false;
  std::vector<int> result;
  int curElement = -1;
  Ref<SpeciallSlotPanel> speciallPanel;

  void InitialStatu();
  void SetSymbolRandom();
  void StartStep();
  void Spin();
  void ShowSpinResult(float delay);
  void Stop();
  // Ends the bonus at once, its timers with it.
  void Close();
  // The steps it plays.
  int Steps() const { return static_cast<int>(steps_.size()); }

  static void Describe(Type<FiveElementsPanel>& type);

 private:
  Routine LoadResultSprite();
  void SpeciallElementsAction();
  void ShowParts(bool on);
  void SetPicture(Sprite* sprite, const std::string& name);

  struct Entry {
    int type = 0;
    int64_t win = 0;
    std::vector<int> symbols;
  };
  std::vector<Entry> steps_;
};

// The bonus is over: the machine is ready for its next spin, by itself when auto spins remain.
void EndFiveElementsBonus();

}  // namespace hall
