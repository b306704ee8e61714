// Csd's small parts: the pools of effects and the one-off figures, the paged help, the spin button that a
// long press turns into a slide-out, and a bet selector that keeps the engine's bet on its own.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace hall {

class CsdTxManager : public Component {
 public:
  static CsdTxManager* Ins();

  bool CreateNewPool(const std::string& name, Object* prototype);
  bool HasPool(const std::string& name) const;
  // An idle object of the pool (made on first use with `prototype`), or a new one, under `parent` at its
  // origin. The caller activates it.
  Object* GetObj(const std::string& name, Object* prototype, Object& parent);
  void PushPool(const std::string& name, Object& object);
  void Dispose(const std::string& name);
  void DisposeAll();
  // The figure made before, or one made now from `prototype` under `parent`; shown playing `animName` once,
  // or hidden.
  Object* CreateDragonTx(Object& parent, Object* prototype, bool isActive, const std::string& animName,
                         Object* before);

  static void Describe(Type<CsdTxManager>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::map<std::string, std::deque<Ref<Object>>> objPool;
  std::map<std::string, Ref<Object>> poolsName;
};

// Plays a figure's named animation once: it swells in and settles.
void PlayFigureOnce(Tracked& owner, Object& figure, const std::string& animName);

class CsdHelpPanel : public Component {
 public:
  static constexpr float kSnap = 100, kSlide = 0.5f;

  Ref<Widget> scrollView;
  Ref<Object> scrollviewContent;
  std::vector<Ref<Object>> pageDots;  // a dot for each page, under the pages
  Ref<Object> pageLight;              // the light on the dot of the page shown
  float beginPos = 0;
  int curIdx = 1;

  float ItemWidth() const;
  float ContentPosX() const;
  void OnBeginDragEvent();
  void OnEndDragEvent();
  int ChagePage(int num) const;
  // The drag of `dx` units as a whole, for scripts.
  void Drag(float dx);
  // The page the light says is shown, from 1; 0 without dots.
  int LitPage() const;

  static void Describe(Type<CsdHelpPanel>& type);

 protected:
  void OnCreate() override;

 private:
  void LightPage();
};

class CsdButtonEvent : public Component {
 public:
  static constexpr float kSlideY = 220, kSlide = 0.4f;

  float pressTime = 1;
  Ref<Object> button, container;
  bool enterPressEvent = false;

  void ButtonClick();
  void ButtonPointDown();
  void ButtonPointUp();
  void OnPressEvent();

  static void Describe(Type<CsdButtonEvent>& type);

 protected:
  void OnCreate() override;

 private:
  Routine PressingDown();
  Tween m_tweener;
};

class CsdBetSelect : public Component {
 public:
  Ref<Object> addBtn, subBtn, maxBtn;
  Ref<Label> totalBetCount;
  int betCount = 0;
  int currentIndex = 0;

  void setBet(int betcount);
  void SetEnable(bool bol);
  int BetCount() const { return betCount; }
  void refreashUI();
  void addBtnHandler();
  void subBtnHandler();
  void maxBtnHandler();
  void PlayMusic() const;

  static void Describe(Type<CsdBetSelect>& type);

 protected:
  void OnCreate() override;
};

}  // namespace hall
