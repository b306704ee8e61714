// The cowboy table's scene parts: the opener of its window, the table itself (its grounds, the cowboy and
// the bull with their result pictures, the three groups of cards and where they are dealt from), and the
// help with its two pages.
#pragma once

#include <array>
#include <span>

#include "games/cards/common/card_table.h"

namespace hall {

class CowBoyPokerMgr;
class Sprite;

class CowBoyGame : public Component {
 protected:
  void OnCreate() override;
};

class CowBoyBG : public CardBackground<CowBoyBG> {
 public:
  static constexpr size_t kPublic = 0, kCowboy = 1, kBull = 2;

  Ref<Sprite> bg, bg_desk, bg_bottom, bg_cowbg, bg_cowboybg, bg_cowbgWL, bg_cowboybgWL;
  Ref<Object> bg_cow, bg_boy, bg_cowWinEffect, bg_boyWinEffect;
  std::array<Ref<CowBoyPokerMgr>, 3> pokerMgrs;

  static CowBoyBG* Ins() { return Instance(); }

  // The win displays: both figures between rounds; the winner's picture with its effect and the loser's
  // picture at a round's end.
  void ReturnDefault();
  void CowWinEffect();
  void BoyWinEffect();
  void NoneWinEffect();

  void SetCardDefault();
  void FaPai();
  void PublicKaiPai(std::span<const int> codes);
  void PublicLeftKaiPai(std::span<const int> codes);
  void MaskPublicCard(std::span<const int> codes);
  void showDefaultCard();
  void stopallTween();
  CowBoyPokerMgr* Group(size_t group) const;

  static void Describe(Type<CowBoyBG>& type);

 protected:
  void OnCreate() override;
  void OnStart() override { ReturnDefault(); }

 private:
  void preLoadPokerImg();
  void ShowResults(bool cowWon, bool boyWon, bool cowEffect, bool boyEffect);
};

// The help: the table's pictures of the areas and what they pay, and the rules in words.
class CowBoyHelp : public Component {
 public:
  Ref<Sprite> descTexBtn, descLabBtn;
  Ref<Object> closeBtn, descTex, descLab, descObj;

  void TexHandler();
  void LabHandler();
  void closeHandler();

  static void Describe(Type<CowBoyHelp>& type);

 protected:
  void OnCreate() override;
  void OnStart() override { TexHandler(); }
};

}  // namespace hall
