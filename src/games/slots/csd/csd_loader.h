// Csd's reels and the whole sequence of a spin's result. The machine draws its own reels: fifteen cells,
// each a symbol picture over a scrolling strip and a dimming cover. A result is laid on them cell by cell,
// then the sequence expands the gold wilds, shows the scatters, enters the free game, judges the lines,
// shows them and the win, and leaves the free game, as one timed run of the loader that a spin press or a
// tap cancels: what it had not done by then stays undone. The loader sits in the slot scene beside the other
// machines' components and removes itself for any other room.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "games/slots/common/rules/edge_runs.h"

namespace hall {

class CsdSlotoWindow;
class CsdPlayerWindow;

class CsdGameLoader : public Component {
 public:
  static constexpr int kCells = 15;
  static constexpr int kColumns = 5;
  static constexpr char kBundle[] = "csdslotsres";
  static constexpr char BKTXNAME[] = "bktx";
  static constexpr char kStripPicture[] = "6";

  static CsdGameLoader* Instance();

  Ref<CsdSlotoWindow> mWindow;
  Ref<CsdPlayerWindow> mPlayerWindow;
  Ref<Object> helpPanel, closeHelpBtn;
  Ref<Sprite> bg;
  std::array<std::array<Ref<Sprite>, 3>, kColumns> columnsImg;
  std::array<std::array<Ref<Object>, 3>, kColumns> columnsMask, columnsMaskImg;
  std::array<std::array<Tween, 3>, kColumns> cloumnsImgTweener;
  std::map<std::string, std::string> imgDic;
  bool hasAnim = false;
  int goldWild = slots::kCsdGoldWild, silverWild = slots::kCsdSilverWild, scatter = slots::kCsdScatter;
  std::vector<slots::EdgeRun> lineResult;
  std::array<Ref<Object>, kCells> txList;
  std::deque<Ref<Object>> bktxQueue;
  int animCount = 0;
  int goldWildCount = 0;
  std::vector<int> goldWildCols, goldWildImgCols;
  int allLikeCoin = 0;
  std::vector<int> scatterIdxs;
  std::array<int, kCells> hasPlay{};

  // The window hands its reel area over when it is made.
  void Attach(CsdSlotoWindow& window);
  void GetWindowComponent(Object& roll);
  void RandomSloto();
  void PlaySpin();
  void ApplyResult();
  void StopShow();
  // Every cell shows the last result as the sequence sees it.
  void ShowScreen();
  void HideWinNum();
  void CloseEvent();
  void OpenHelp();

  // The pieces of the sequence, offered to scripts and the benchmark.
  void CoreJudge();
  void ShowWinImg();
  void ShowMegaWinImg();
  void PlayAllLikeAnim();
  void HideAllLikeAnim();
  void ChangeToGoldWild();
  void ShowScatterAnim(bool isShow);
  void HideLight();
  void ShowLineImg(int line, bool active);
  void DestroyAllTx();
  // The result as the sequence sees it: gold columns expanded once the expansion has run.
  const std::vector<int>& Screen() const { return screen_; }
  int LinesWon() const { return static_cast<int>(lineResult.size()); }
  // How many results have been judged.
  int Judged() const { return judged_; }
  bool Showing() const { return showing_; }

  static void Describe(Type<CsdGameLoader>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine ShowResImg();
  void Reveal(int cell);
  void UpdateImg(Sprite* image, const std::string& picture);
  void SymbolPicture(int cell, int symbol);
  void PlaySlotoAnim(Object& mask, int cell);
  void AddImgBk(int col, int row);
  void RemoveImgBk();
  void StopAllShow();
  void PlayAnim(int entry, bool others);
  void CellsOf(const slots::EdgeRun& run, const std::function<void(int cell)>& each) const;
  Object* Cell(int cell) const;
  Sprite* Picture(int cell) const;
  Object* Mask(int cell) const;
  Object* Cover(int cell) const;
  void WinAmount();

  std::vector<int> screen_;
  std::vector<Tween> strips_;
  bool showing_ = false;
  Ref<Object> freeBanner_;  // the free game's banner while it shows
  int judged_ = 0;
};

}  // namespace hall
