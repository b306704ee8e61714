/*
 * Shows a 3D card inside a window by drawing it with a private camera into a picture that a sprite
 * displays. OnStart builds the sprite, then the camera, then loads a model asked for earlier; a
 * load requested before that is only remembered. A deal passes through SetPokerInfo and PlayFaPai
 * to the card component found in the loaded model, and a tap on the picture leaves as a squeeze
 * request notification. The list of camera places is shared by the live views, so a view gives its
 * place back when it is destroyed. The test screen drives the same calls from buttons and counts
 * the requests.
 */
#include "games/cards/baccarat/model_show.h"

#include <vector>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween_components.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/facade/facade.h"
#include "engine/input/box_collider.h"
#include "engine/input/pointer_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/baccarat/a_pokers.h"
#include "protocol/games/baccarat.pb.h"
#include "protocol/games/baccarat_squeeze.pb.h"
#include "resources/loaders/resources_load_manager.h"
#include "ui/effects/click_background_effect.h"

namespace hall {
namespace {

constexpr char kCameraPath[] = "Prefab/UI_China/Base/ModelCamera";
// Has to stay equal to BaccaratNoti::MIPAI_REQ in proxy.h, the name under which the request is
// tied to its server command.
constexpr char kMipaiReq[] = "BJL_MIPAI_REQ";
constexpr float kModelDistance = 530, kLoadDelay = 0.1f;
constexpr int kFullSqueeze = 100;
const Vec3 kParentPlace{0, -1.4f, 6};

// Which places the live views' cameras take; a freed place is the next one taken.
struct ModelPlaces {
  std::vector<bool> taken;
};

}  // namespace

namespace baccarat {

// Scans for the first gap before growing the list: with places 0 and 2 taken it returns 1, and
// with 0, 1 and 2 taken it appends and returns 3. The list never shrinks, so the index of a live
// view stays valid.
int TakeModelPlace() {
  std::vector<bool>& taken = The<ModelPlaces>().taken;
  for (size_t k = 0; k < taken.size(); ++k) {
    if (!taken[k]) {
      taken[k] = true;
      return static_cast<int>(k);
    }
  }
  taken.push_back(true);
  return static_cast<int>(taken.size()) - 1;
}

void FreeModelPlace(int place) {
  std::vector<bool>& taken = The<ModelPlaces>().taken;
  // The range check lets a view that never got a camera pass its initial -1 without effect.
  if (place >= 0 && place < static_cast<int>(taken.size())) taken[static_cast<size_t>(place)] = false;
}

}  // namespace baccarat

namespace {

// Gives null for None and for any number outside the enum, which LoadByModelId takes as no click
// effect.
const char* ClickEffect(int type) {
  switch (type) {
    case ModelShowInUI::Effect_jimao: return "Prefab/Effect/C_UI_DengLu_01";
    case ModelShowInUI::Effect_qipao: return "Prefab/Effect/C_UI_DengLu_02";
    case ModelShowInUI::Effect_yachi: return "Prefab/Effect/C_UI_DengLu_07";
    default: return nullptr;
  }
}

// Where the picture lies so that it covers the widget, by the widget's pivot.
Vec3 PictureAt(Pivot pivot, Vec2 size) {
  // Halves are whole units, so a side of 256 gives 128 and a side of 255 gives 127. A bottom left
  // pivot on a 256 square moves the picture by (128, 128), a top right one by (-128, -128), and a
  // centred one leaves it at the origin.
  const int w = static_cast<int>(size.x) / 2, h = static_cast<int>(size.y) / 2;
  const Vec2 offset = PivotOffset(pivot);  // (0, 0) bottom left to (1, 1) top right
  const auto across = [](float share, int half) { return share < 0.25f ? half : share > 0.75f ? -half : 0; };
  return Vec3(across(offset.x, w), across(offset.y, h), 0);
}

}  // namespace

// The camera's side

void ModelCamera::OnStart() { Parent(); }

// Created on first use because a view can load a model right after cloning the camera, without
// relying on OnStart having run. Whichever call comes first makes the parent and the later ones
// find it.
Object& ModelCamera::Parent() {
  if (Object* parent = modelParent.get()) return *parent;
  Object& parent = Object::Create("ModelParent", &object());
  parent.SetLayer(object().layer());
  parent.SetLocalPosition(kParentPlace);
  modelParent = &parent;
  return parent;
}

void ModelCamera::Clear() {
  if (!modelParent) return;
  const auto& children = modelParent->children();
  // Going from the last child to the first keeps the remaining indices valid even if Destroy takes
  // a child out of the list at once.
  for (size_t k = children.size(); k-- > 0;) children[k]->Destroy();
}

void ModelCamera::HideAll() {
  if (!modelParent) return;
  const auto& children = modelParent->children();
  for (size_t k = children.size(); k-- > 0;) children[k]->SetActive(false);
}

void ModelCamera::Describe(Type<ModelCamera>& type) {
  type.FIELD(ModelCamera, modelParent)
      .Method("Clear", &ModelCamera::Clear)
      .Method("HideAll", &ModelCamera::HideAll);
}

// The view

int ModelShowInUI::Live() {
  int live = 0;
  for (const bool taken : The<ModelPlaces>().taken) live += taken ? 1 : 0;
  return live;
}

void ModelShowInUI::OnCreate() {
  widget = object().GetComponent<Widget>();
  pokersTweenpos = object().GetComponent<PositionTween>();
  pokersTweensca = object().GetComponent<ScaleTween>();
}

void ModelShowInUI::OnStart() {
  // Without a widget on the object the picture falls back to a 256 square around the centre.
  const Vec2 size = widget ? widget->size() : Vec2(kPictureSide);
  Object& image = Object::Create("Image", &object());
  image.SetLocalScale(Vec3(1));
  image.SetLocalPosition(PictureAt(widget ? widget->pivot() : Pivot::Center, size));
  Sprite& sprite = image.AddComponent<Sprite>();
  sprite.material().SetShader("Custom/Fix alpha");
  sprite.SetSize(size);
  if (widget) sprite.SetDepth(widget->depth());
  mTexture = &sprite;
  // The collider has the picture's size, so the whole picture takes taps and not just the part the
  // model covers.
  image.AddComponent<BoxCollider>().size = Vec3(size, 0);
  OnTap(*this, image, [this] { clickImage(); });
  image.GetOrAddComponent<PlayCustom>();

  // If the camera prefab can't be loaded, place_ stays -1 and modelCamera stays empty, and
  // LoadByModelId then returns before it creates anything.
  if (const Object* prototype = ResourcesLoadManager::Ins().LoadPrefab(kCameraPath)) {
    Object& made = prototype->Clone(&object());
    made.SetLayer(kModelLayer);
    made.SetLocalScale(Vec3(1));
    place_ = baccarat::TakeModelPlace();
    // Place 0 sits at the view itself and place 2 at (20000, -20000, 0). The distance keeps one
    // view's model out of another camera's picture, since the models all share one layer.
    made.SetLocalPosition(Vec3(place_ * kPlaceApart, place_ * -kPlaceApart, 0));
    modelCamera = made.GetComponent<ModelCamera>();
    mCamera = made.GetComponent<Camera>();
  }
  if (Camera* camera = mCamera.get()) {
    // A mask with only bit 26 set makes this camera draw the model layer and nothing else, so the
    // models need kModelLayer to appear in the picture.
    camera->layerMask = 1u << kModelLayer;
    camera->orthographic = false;
    camera->fieldOfView = kFieldOfView;
    mRenderTexture = camera->DrawToPicture(kPictureSide, kPictureSide);
    sprite.SetPicture(mRenderTexture);
    sprite.SetSize(size);
  }
  // Must be set before the call below, or LoadByModelId would only store the request again.
  isStart = true;
  if (_isNeedLoadModel) LoadByModelId(m_modelPath, _scale, 0);
  // A model from the layout needs both a path and a scale other than zero; it is loaded 0.1 after
  // the start through the same path as any other.
  if (!modelPath.empty() && scale != 0)
    CallLater("InitAnimalAndEffect", kLoadDelay, [this] { InitAnimalAndEffect(); });
}

void ModelShowInUI::OnDestroy() {
  mModelObject = nullptr;
  mModelAnimator = nullptr;
  // The place can be taken by another view from here on. Resetting place_ to -1 makes a repeated
  // release harmless, because FreeModelPlace ignores negative numbers.
  baccarat::FreeModelPlace(place_);
  place_ = -1;
  mRenderTexture = nullptr;
  if (Object* image = mTexture ? &mTexture->object() : nullptr) image->Destroy();
  if (Object* camera = mCamera ? &mCamera->object() : nullptr) camera->Destroy();
}

void ModelShowInUI::InitAnimalAndEffect() { LoadByModelId(modelPath, scale, modelEffectType); }

void ModelShowInUI::LoadByModelId(const std::string& path, float uniformScale, int effectType) {
  // Kept for a load that comes before the start: OnStart repeats the call with this scale and the
  // stored path.
  _scale = uniformScale;
  LoadByModelId(path, Vec3(uniformScale), effectType);
}

void ModelShowInUI::LoadByModelId(const std::string& path, Vec3 curScale, int effectType) {
  m_modelPath = path;
  if (!isStart) {
    _isNeedLoadModel = true;
    return;
  }
  const Object* prototype = ResourcesLoadManager::Ins().LoadPrefab(path);
  ModelCamera* holder = modelCamera.get();
  // Checked before the old model is destroyed, so a failed load leaves the current model on show.
  if (!prototype || !holder) return;
  if (Object* old = mModelObject.get()) old->Destroy();
  Object& made = prototype->Clone(&holder->Parent());
  made.SetName("3Dmodel");
  made.SetLayer(kModelLayer);
  made.SetLocalScale(curScale);
  made.SetLocalRotation(Quat(1, 0, 0, 0));
  // The model stands 530 in front of its parent, along the local z axis.
  made.SetLocalPosition(Vec3(0, 0, kModelDistance));
  mModelObject = &made;
  mModelAnimator = made.GetComponentInChildren<Animator>();
  // The card is looked up again for each model. Card data handed over before the model exists
  // doesn't reach it, so SetPokerInfo belongs after the load.
  pokers = made.GetComponentInChildren<A_Pokers>();
  mEffectType = effectType;
  if (Object* old = clickEffectInstance.get()) old->Destroy();
  clickEffectInstance = nullptr;
  if (const char* effect = ClickEffect(effectType)) {
    if (const Object* burst = ResourcesLoadManager::Ins().LoadPrefab(effect)) {
      Object& copy = burst->Clone(&object());
      // The effect waits switched off until clickImage turns it on.
      copy.SetActive(false);
      copy.SetLocalPosition(Vec3(0));
      copy.SetLocalScale(Vec3(1));
      clickEffectInstance = &copy;
    }
  }
}

void ModelShowInUI::SetPokerInfo(const pb::BJL_SendCardRes& info) {
  iswho = info.iwho();
  modelid = info.icardid();
  // New data is what makes the card turnable again; PlayTurnOver ignores calls while this flag is
  // set.
  isturnover = false;
  if (A_Pokers* card = pokers.get()) card->SetPokerInfo(info.ipaimian());
}

void ModelShowInUI::PlayFaPai() {
  if (PositionTween* move = pokersTweenpos.get()) {
    move->SetEnabled(true);
    move->Restart();
  }
  if (ScaleTween* grow = pokersTweensca.get()) {
    grow->SetEnabled(true);
    grow->Restart();
  }
  if (A_Pokers* card = pokers.get()) card->PlaySend();
}

void ModelShowInUI::PlayTurnOver() {
  A_Pokers* card = pokers.get();
  if (!card || isturnover) return;
  card->PlayTurnOver();
  isturnover = true;
}

void ModelShowInUI::ResetPoker() {
  for (TweenComponent* tween : {static_cast<TweenComponent*>(pokersTweenpos.get()),
                                static_cast<TweenComponent*>(pokersTweensca.get())}) {
    if (!tween) continue;
    // Rewinds before disabling, so that the object rests at the start of its move and PlayFaPai
    // can run it anew.
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
  if (A_Pokers* card = pokers.get()) card->InitPokerInfo();
  // Taps stay without effect until EnableMipai or enableCanClickState is called.
  mCanClick = false;
}

// Also 0 while no card model is loaded, so a caller can't tell that from a card whose number is 0.
int ModelShowInUI::GetPokerValue() const { return pokers ? pokers->realNum() : 0; }

// Every tap while the card may be squeezed asks again; the server decides what comes of it.
void ModelShowInUI::clickImage() {
  if (!mCanClick) return;
  if (Animator* animator = mModelAnimator.get()) animator->SetTrigger("OnClick");
  if (Object* effect = clickEffectInstance.get()) {
    // Switching off and on again restarts an effect that is still active from the tap before.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  pb::BJL_Mipai request;
  request.set_icardid(modelid);
  request.set_iwho(iswho);
  // A tap asks for the whole card at once, 100 percent, with the id and side that the last
  // SetPokerInfo stored.
  request.set_ipercent(kFullSqueeze);
  facade().SendNotification(kMipaiReq, Value(request));
}

void ModelShowInUI::Describe(Type<ModelShowInUI>& type) {
  using Self = ModelShowInUI;
  type.FIELD(Self, modelPath).FIELD(Self, scale).FIELD(Self, modelEffectType).FIELD(Self, intervalClickTime);
  type.Method("ModelId", &Self::ModelId)
      .Method("isWho", &Self::isWho)
      .Method("isTurnOver", &Self::isTurnOver);
  type.Method("canClick", &Self::canClick).Method("Pokers", &Self::Pokers).Method("place", &Self::place);
  // The lambda picks the overload with a single scale, since the bare method name would be
  // ambiguous.
  type.Method("LoadByModelId", [](Self& self, const std::string& path, float size, int effect) {
    self.LoadByModelId(path, size, effect);
  });
  type.Method("InitAnimalAndEffect", &Self::InitAnimalAndEffect).Method("PlayFaPai", &Self::PlayFaPai);
  type.Method("PlayTurnOver", &Self::PlayTurnOver).Method("ResetPoker", &Self::ResetPoker);
  type.Method("EnableMipai", &Self::EnableMipai).Method("DisableMipai", &Self::DisableMipai);
  type.Method("enableCanClickState", &Self::enableCanClickState)
      .Method("GetPokerValue", &Self::GetPokerValue);
  type.Method("clickImage", &Self::clickImage);
  // Packs three plain numbers into the message a deal arrives in, so that it takes the same way
  // through SetPokerInfo. The face comes second and the side last.
  type.Method("DealCard", [](Self& self, int cardId, int face, int who) {
    pb::BJL_SendCardRes card;
    card.set_icardid(cardId);
    card.set_ipaimian(face);
    card.set_iwho(who);
    self.SetPokerInfo(card);
  });
}

// The test screen

void ModelShowTest::OnStart() {
  Mediator& ear = facade().RegisterMediator<Mediator>("ModelShowTest");
  // Hears the notification that clickImage sends, so the count rises only for taps that passed the
  // mCanClick check.
  ear.Listen(kMipaiReq, *this, [this](const Value&) {
    ++requests_;
    Show();
  });
  if (dealBtn) OnTap(*this, dealBtn, [this] { Deal(); });
  if (turnBtn) OnTap(*this, turnBtn, [this] { TurnOver(); });
  if (resetBtn) OnTap(*this, resetBtn, [this] { ResetCard(); });
  Show();
}

void ModelShowTest::OnDestroy() { facade().RemoveMediator("ModelShowTest"); }

void ModelShowTest::Deal() {
  ModelShowInUI* shown = view.get();
  if (!shown) return;
  // Has to come before EnableMipai, because the reset blocks taps.
  shown->ResetPoker();
  pb::BJL_SendCardRes card;
  card.set_icardid(1);
  card.set_ipaimian(face);
  card.set_iwho(1);
  shown->SetPokerInfo(card);
  shown->PlayFaPai();
  shown->EnableMipai();
  // Walks through the faces 1 to 52 and wraps: 9 gives 10, 51 gives 52, and 52 gives 1.
  face = face % 52 + 1;
  Show();
}

void ModelShowTest::TurnOver() {
  if (view) view->PlayTurnOver();
  Show();
}

void ModelShowTest::ResetCard() {
  if (view) view->ResetPoker();
  Show();
}

void ModelShowTest::Show() {
  if (valueLabel) valueLabel->SetText(view ? std::to_string(view->GetPokerValue()) : "");
  if (requestsLabel) requestsLabel->SetText(std::to_string(requests_));
}

void ModelShowTest::Describe(Type<ModelShowTest>& type) {
  using Self = ModelShowTest;
  type.FIELD(Self, view).FIELD(Self, valueLabel).FIELD(Self, requestsLabel).FIELD(Self, face);
  type.FIELD(Self, dealBtn).FIELD(Self, turnBtn).FIELD(Self, resetBtn);
  type.Method("Deal", &Self::Deal).Method("TurnOver", &Self::TurnOver).Method("ResetCard", &Self::ResetCard);
  type.Method("requests", &Self::requests);
}

}  // namespace hall
