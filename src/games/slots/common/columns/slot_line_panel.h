// One reel column of the machines that draw their own reels from spin frames (Shz, the five-elements
// machine, and the one-symbol columns of Shz's marquee): it does not scroll. While it spins it swaps its
// rows' pictures through a short cycle of blurred frames every 0.1 s; when its result comes it puts the
// result's pictures in and dips its rows one after the other, and the last column of the main reels then
// tells its machine that the reels are done. It also frames, lights and greys its cells and fills itself at
// random for the idle screen. Which machine it serves is read from the room.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

namespace hall {

namespace slots {

// The pictures of a symbol of the Shz machine (bundle "shzslotsres"): lit, grey, and an idle one (10 to 18).
std::string ShzSymbolPicture(int symbol);
std::string ShzGreyPicture(int symbol);
std::string ShzIdlePicture(int number);
// The five-elements machine's (bundle "slotsres").
std::string ElementPicture(int symbol);

}  // namespace slots

class SlotLinePanel : public Component {
 public:
  std::vector<Ref<Sprite>> symbols;  // the cells' pictures, top to bottom
  int index = 0;                     // Shz's spin frame, shared by the rows
  bool isEndLine = false;            // the last column of its reels
  bool normalStatus = false;         // a column of the main reels, which reports their end
  bool iSpin = false;
  std::vector<int> result;
  int spinImgMax = 0;
  std::string bundleName, spinPath;
  std::vector<int> IndexArr;  // the five-elements machine's spin frame of each row

  // What the machine's window does once the last column of its main reels is done.
  static void OnReelsDone(std::function<void()> done);

  void Spin();
  void ApplyResult(std::vector<int> data);
  void ShowSpinResult(float delay);
  void Show();
  void LoadResultSprite();
  void StopRolling();
  void InitialPosition();
  void SetSymbolRandom();
  void LightUpImg(int row, bool iAll);
  void ShowBoxEffect(const std::string& abName, const std::string& path, int row, bool iAll);
  void CloseBoxEffect(bool destroy);
  void GrayAllTex();
  void ShowAppointElement(int id);

  static void Describe(Type<SlotLinePanel>& type);

 protected:
  void OnCreate() override;

 private:
  Routine DelayShowResult();
  Object* CellOf(size_t row) const;
  void SetPicture(size_t row, const std::string& bundle, const std::string& name);
  bool Shz() const;
  bool FiveElements() const;
};

}  // namespace hall
