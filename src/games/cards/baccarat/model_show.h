// A 3D model among the widgets of a window, here a baccarat card: a camera of its own, far from everything
// else, draws the model into a picture that a widget shows, and a tap on that picture asks the server to
// squeeze the card. `ModelCamera` is the camera's side: the parent under which models are placed. Each live
// view takes the first free place for its camera, 10000 units from the next.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace hall {

namespace pb {
class BJL_SendCardRes;
}

class A_Pokers;
class Animator;
class Camera;
class Label;
class PositionTween;
class ScaleTween;
class Sprite;
class Widget;

namespace baccarat {
// The places of the live model views' cameras: the lowest free one is taken, so two live views never share
// one.
int TakeModelPlace();
void FreeModelPlace(int place);
}  // namespace baccarat

class ModelCamera : public Component {
 public:
  Ref<Object> modelParent;

  // Made under the camera when the layout gives none.
  Object& Parent();
  void Clear();
  void HideAll();

  static void Describe(Type<ModelCamera>& type);

 protected:
  void OnStart() override;
};

class ModelShowInUI : public Component {
 public:
  enum ModelEffectType { None = 0, Effect_jimao = 1, Effect_qipao = 2, Effect_yachi = 3 };
  static constexpr int kModelLayer = 26, kPictureSide = 256;
  static constexpr float kPlaceApart = 10000, kFieldOfView = 46;

  // Given by the layout: a built-in model to show from the start, its scale and its click effect.
  std::string modelPath;
  float scale = 0;
  int modelEffectType = 0;
  float intervalClickTime = 1;

  int ModelId() const { return modelid; }
  int isWho() const { return iswho; }
  bool isTurnOver() const { return isturnover; }
  bool canClick() const { return mCanClick; }
  A_Pokers* Pokers() const { return pokers.get(); }
  Sprite* picture() const { return mTexture.get(); }
  Camera* camera() const { return mCamera.get(); }
  int place() const { return place_; }
  // The live views, as their places count them.
  static int Live();

  void LoadByModelId(const std::string& path, float uniformScale, int effectType);
  void LoadByModelId(const std::string& path, Vec3 curScale, int effectType);
  void InitAnimalAndEffect();
  void SetPokerInfo(const pb::BJL_SendCardRes& info);
  void PlayFaPai();
  void PlayTurnOver();
  void ResetPoker();
  void EnableMipai() { mCanClick = true; }
  void enableCanClickState() { mCanClick = true; }
  void DisableMipai() { mCanClick = false; }
  int GetPokerValue() const;
  void clickImage();

  static void Describe(Type<ModelShowInUI>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<Widget> widget;
  Ref<Sprite> mTexture;
  Ref<ModelCamera> modelCamera;
  Ref<Camera> mCamera;
  PicturePtr mRenderTexture;
  Ref<PositionTween> pokersTweenpos;
  Ref<ScaleTween> pokersTweensca;
  Ref<Object> mModelObject, clickEffectInstance;
  Ref<Animator> mModelAnimator;
  Ref<A_Pokers> pokers;
  int mEffectType = 0;
  int modelid = 0;
  int iswho = 0;
  bool isturnover = false;
  bool mCanClick = true;
  bool isStart = false;
  bool _isNeedLoadModel = false;
  std::string m_modelPath;
  float _scale = 0;
  int place_ = -1;
};

// A developer's screen that nothing opens but its own scene: a card in a model view, dealt, made tappable,
// turned and reset by its buttons, with the card's point and the squeeze requests its taps have sent.
class ModelShowTest : public Component {
 public:
  Ref<ModelShowInUI> view;
  Ref<Label> valueLabel, requestsLabel;
  Ref<Object> dealBtn, turnBtn, resetBtn;
  int face = 9;

  void Deal();
  void TurnOver();
  void ResetCard();
  int requests() const { return requests_; }

  static void Describe(Type<ModelShowTest>& type);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Show();

  int requests_ = 0;
};

}  // namespace hall
