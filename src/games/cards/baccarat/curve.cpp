/*
 * Joins a SqueezeCurve, which works out the bend, to the card's mesh, its A_Pokers controller and
 * the server. Touches and drags, local or relayed, go into the squeeze, whose events send requests
 * or tell the controller that the card is opening or open. Show then copies the resulting vertices
 * and turn to the scene. Opening and turning advance in OnUpdate, while drags are drawn at once.
 * The squeeze is created on first need from the mesh that OnCreate prepared, so the queries have
 * answers for the time before it exists.
 */
#include "games/cards/baccarat/curve.h"

#include <algorithm>
#include <cmath>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "games/cards/baccarat/a_pokers.h"
#include "lobby/data/account_util.h"
#include "protocol/games/baccarat_squeeze.pb.h"

namespace hall {
namespace {

constexpr char kTouchReq[] = "BJL_SETTOUCHPOING_REQ", kDragReq[] = "BJL_DRAGPOKER_REQ",
               kRotateReq[] = "BJL_ROTATEPOKER_REQ";
constexpr int kPlayerSide = 1, kBankerSide = 2;

}  // namespace

// A card lies face down: its mesh of shape `Card` is taken with its two sides swapped, so that the back
// (material 1) faces the camera and the face (material 0) lies underneath until the bend lifts it.
void Curve::OnCreate() {
  // A renderer that is already set wins over the search. A mesh of another shape than Card is left
  // as it is.
  if (!curveSkinMeshRender) curveSkinMeshRender = object().GetComponentInChildren<MeshRenderer>();
  MeshRenderer* renderer = curveSkinMeshRender.get();
  if (!renderer || renderer->shape().kind != MeshRenderer::Kind::Card) return;
  const MeshRenderer::Shape& shape = renderer->shape();
  Mesh card = Mesh::Card(Vec2(shape.size), std::max(1, shape.columns), std::max(1, shape.rows));
  std::swap(card.parts[0], card.parts[1]);
  renderer->SetMesh(std::make_shared<const Mesh>(std::move(card)));
}

void Curve::OnDestroy() {
  if (squeeze_ && curveSkinMeshRender) {
    squeeze_->ResetDelta();
    Show();
  }
}

// Returns null while there is no renderer. The squeeze copies its starting positions from the mesh
// once, so the mesh must have its final shape before the first call. The callbacks capture this,
// which holds because the component owns the squeeze.
baccarat::SqueezeCurve* Curve::Squeeze() {
  if (!squeeze_ && curveSkinMeshRender) {
    squeeze_ = std::make_unique<baccarat::SqueezeCurve>(curveSkinMeshRender->mesh().positions);
    baccarat::SqueezeCurve::Events& events = squeeze_->events();
    events.touched = [this](Vec2 point) {
      pb::BJL_SetTouchPointReq request;
      request.set_fposx(point.x);
      request.set_fposy(point.y);
      Send(kTouchReq, request);
    };
    events.dragged = [this](Vec2 point, bool opened) {
      pb::BJL_DragPokerReq request;
      request.set_fdeltax(point.x);
      request.set_fdeltay(point.y);
      request.set_iopencard(opened ? 1 : 0);
      Send(kDragReq, request);
    };
    events.turned = [this] {
      pb::BJL_RotatePokerReq request;
      Send(kRotateReq, request);
    };
    events.opening = [this] {
      if (A_Pokers* card = Card()) card->StartOpenCard();
    };
    events.opened = [this] {
      if (A_Pokers* card = Card()) card->EndOpenCard();
    };
  }
  return squeeze_.get();
}

template <class Message>
void Curve::Send(const char* name, Message& message) const {
  // The caller fills in the position and this adds what the requests share. A card without an id
  // goes out as card 0 on the player's side.
  const A_Pokers* card = Card();
  const PokerID* id = card ? card->pokerId() : nullptr;
  message.set_iplayerid(AccountUtil::UserID());
  message.set_icardid(id ? id->serverId : 0);
  message.set_iwho(id && id->zhuang ? kBankerSide : kPlayerSide);
  facade().SendNotification(name, Value(message));
}

// Counts half turns in quarters: a fold across the face adds two, and a sum of 2 modulo 4 means
// upside down. Unturned with a pull of (0, 50), the fold is across, 0 + 2 = 2, so true. After one
// quarter the mesh's axes have swapped against the face's, so (0, 50) is no longer across and 1 +
// 0 = 1 gives false; one extra quarter makes it 2 and true.
bool Curve::FaceNeedsTurn(int extraQuarters) const {
  const int turns = rotateCount();
  const Vec2 pull = bend();
  const bool acrossMesh = std::abs(pull.y) > std::abs(pull.x);
  const bool acrossFace = acrossMesh != (turns % 2 == 1);
  return (turns + (acrossFace ? 2 : 0) + extraQuarters) % 4 == 2;
}

// The mesh takes the bent vertices; a running quarter turn shows on the object.
void Curve::Show() {
  if (!squeeze_ || !curveSkinMeshRender) return;
  curveSkinMeshRender->SetVertices(squeeze_->vertices());
  if (A_Pokers* card = Card()) card->SetFaceTurned(FaceNeedsTurn(0));
  const float turn = squeeze_->objectTurn();
  if (turn != shownTurn_) {
    const Vec3 euler = object().localEulerAngles();
    // Only the change since the last call is added: with 30 shown and 45 now, z grows by 15. When
    // the turn returns to 0, z is set to 0 outright, so no rounding error stays behind.
    object().SetLocalEulerAngles(Vec3(euler.x, euler.y, turn == 0 ? 0 : euler.z + (turn - shownTurn_)));
    shownTurn_ = turn;
  }
}

A_Pokers* Curve::Card() const {
  // The cached controller is looked up again when it is gone or belongs to another object, so that
  // one card never drives another's controller.
  if (!curvePoker || &curvePoker->object() != &object()) curvePoker = object().GetComponent<A_Pokers>();
  return curvePoker.get();
}

bool Curve::Plausible(Vec2 point) {
  // The limit holds for each axis by itself and includes its edge: (4000, -4000) passes, (4001, 0)
  // does not.
  return std::isfinite(point.x) && std::isfinite(point.y) && std::abs(point.x) <= kRelayReach &&
         std::abs(point.y) <= kRelayReach;
}

void Curve::setTouchPoint(Vec2 point) {
  if (baccarat::SqueezeCurve* squeeze = Squeeze()) {
    squeeze->SetTouchPoint(point);
    Show();
  }
}

void Curve::updateCurve(Vec2 point) {
  if (baccarat::SqueezeCurve* squeeze = Squeeze()) {
    squeeze->UpdateCurve(point);
    Show();
  }
}

bool Curve::isCanRotate() const { return squeeze_ ? squeeze_->CanRotate() : true; }

// Nothing is drawn here; OnUpdate steps the turn and shows it from the next frame on.
void Curve::StartRotateAntiClockwise() {
  if (baccarat::SqueezeCurve* squeeze = Squeeze()) squeeze->StartRotate();
}

void Curve::setTouchPointRes(Vec2 point) {
  if (!Plausible(point)) return Log::Warn("a relayed touch at ({}, {}) is dropped", point.x, point.y);
  if (baccarat::SqueezeCurve* squeeze = Squeeze()) squeeze->SetTouchPointRes(point);
}

// False also covers a dropped position and a card without a mesh; otherwise the result is the
// squeeze's own answer.
bool Curve::updateCurveRes(Vec2 point) {
  if (!Plausible(point)) {
    Log::Warn("a relayed drag to ({}, {}) is dropped", point.x, point.y);
    return false;
  }
  baccarat::SqueezeCurve* squeeze = Squeeze();
  if (!squeeze) return false;
  if (squeeze->open())
    Log::Info("_cardOpen:({}, {}) id:{}", point.x, point.y,
              Card() && Card()->pokerId() ? Card()->pokerId()->pokerId : -1);
  const bool opened = squeeze->UpdateCurveRes(point);
  Show();
  return opened;
}

void Curve::StartRotateAntiClockwiseRes() {
  if (baccarat::SqueezeCurve* squeeze = Squeeze()) squeeze->StartRotateRes();
}

void Curve::openCard() {
  baccarat::SqueezeCurve* squeeze = Squeeze();
  // A card that is already open returns here, so a repeated call does not set the signs or start
  // the opening again.
  if (!squeeze || squeeze->open()) return;
  if (A_Pokers* card = Card()) card->SetSigns(true);
  Log::Info("openCard, serialNum:{}, value:{}", Card() ? Card()->serialNum() : 0,
            Card() ? Card()->GetPokerValue() : 0);
  squeeze->OpenCard();
}

void Curve::resetDelta() {
  if (!squeeze_) return;
  squeeze_->ResetDelta();
  // Cleared before Show, so that a squeeze reporting a turn of 0 leaves the object's angles
  // untouched.
  shownTurn_ = 0;
  Show();
}

void Curve::StopRotateAnticlockwise() {
  if (!squeeze_ || !squeeze_->turning()) return;
  squeeze_->StopRotate();
  Show();
}

bool Curve::NeedRotateBack() const { return squeeze_ && squeeze_->NeedRotateBack(); }
int Curve::rotateCount() const { return squeeze_ ? squeeze_->rotateCount() : 0; }
bool Curve::cardOpen() const { return squeeze_ && squeeze_->open(); }
bool Curve::rotating() const { return squeeze_ && squeeze_->turning(); }
// Until a squeeze exists, a tiny pull along x stands in, which FaceNeedsTurn takes as a fold that
// is not across the mesh.
Vec2 Curve::bend() const { return squeeze_ ? squeeze_->bend() : Vec2(0.001f, 0); }

const std::vector<Vec3>& Curve::vertices() const {
  // Static because the function returns a reference, which must outlive the call when there is no
  // renderer.
  static const std::vector<Vec3> kNone;
  if (squeeze_) return squeeze_->vertices();
  return curveSkinMeshRender ? curveSkinMeshRender->vertices() : kNone;
}

// The open animation, then the turn, each frame while one runs.
void Curve::OnUpdate() {
  // An idle card costs nothing here, since drags have already shown themselves.
  if (!squeeze_ || (!squeeze_->opening() && !squeeze_->turning())) return;
  squeeze_->Step(Time::Delta());
  Show();
}

void Curve::Describe(Type<Curve>& type) {
  using Self = Curve;
  // The strings are the names by which these methods are looked up, so renaming one breaks its
  // callers without a compile error.
  type.FIELD(Self, curveSkinMeshRender);
  type.Method("setTouchPoint", &Self::setTouchPoint).Method("updateCurve", &Self::updateCurve);
  type.Method("isCanRotate", &Self::isCanRotate)
      .Method("StartRotateAntiClockwise", &Self::StartRotateAntiClockwise);
  type.Method("setTouchPointRes", &Self::setTouchPointRes).Method("updateCurveRes", &Self::updateCurveRes);
  type.Method("StartRotateAntiClockwiseRes", &Self::StartRotateAntiClockwiseRes)
      .Method("openCard", &Self::openCard);
  type.Method("resetDelta", &Self::resetDelta)
      .Method("StopRotateAnticlockwise", &Self::StopRotateAnticlockwise);
  type.Method("NeedRotateBack", &Self::NeedRotateBack).Method("rotateCount", &Self::rotateCount);
  type.Method("cardOpen", &Self::cardOpen).Method("rotating", &Self::rotating);
}

}  // namespace hall
