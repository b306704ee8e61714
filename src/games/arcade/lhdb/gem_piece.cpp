/*
 * Drives single gems through their clips and tweens, and scatters the board's leftovers at the end
 * of a round. A gem's life ends through its clip player: the burst is started in one method, and
 * the finish listener hooked up at creation destroys the object. The scatter takes speeds from a
 * random draw and a curve, and leaves the geometry to the rules.
 */
#include "games/arcade/lhdb/gem_piece.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "fmt/format.h"
#include "games/arcade/lhdb/lhdb_rules.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr float kSlowest = 1.8f, kFastest = 2.0f;
constexpr int kLeastSpeed = 400, kSpeeds = 200;

}  // namespace

void GemController::OnCreate() {
  if (!genAnim) return;
  genAnim->onFinish.Add(*this, [this](const std::string& clip) {
    // The idle clip reports to the same listener, so the name is compared: only the end of the
    // burst may remove the gem.
    if (clip == kBurst) object().Destroy();
  });
}

// Kinds count from 1 and pictures from 0, so kind 3 shows and plays "gem_2". A kind without a clip
// still gets its picture.
void GemController::PlayAnim(int kind) {
  const std::string name = fmt::format("gem_{}", kind - 1);
  if (face) face->SetPicture(SyncLoadManager::Ins().LoadSprite(kLhdbBundle, name));
  if (genAnim && genAnim->HasClip(name)) genAnim->Play(name);
}

void GemController::SetAnimTimeScale() {
  if (genAnim) genAnim->speed = The<Random>().Range(kSlowest, kFastest);
}

Tween GemController::MovePosition(Vec3 position, float seconds) {
  Object& gem = object();
  return Tween::LocalMove(*this, gem, position, seconds).Ease(Ease::InCubic).OnUpdate([&gem] {
    // The threshold 350 lies between the lowest waiting row at 345 and the next at 405, so gems
    // higher up keep their scale until they fall past it.
    if (gem.localPosition().y <= lhdb::kFullSizeY && gem.localScale() != Vec3(1)) gem.SetLocalScale(Vec3(1));
  });
}

void GemController::ShowDestroy() {
  isDestory = true;
  if (genAnim && genAnim->HasClip(kBurst)) {
    // Undoes the random speed that `SetAnimTimeScale` may have set, so that the burst runs at its
    // own pace.
    genAnim->speed = 1;
    genAnim->PlayOnce(kBurst);
  } else {
    // Without a burst clip no finish would ever be reported, so the gem goes at once.
    object().Destroy();
  }
}

void GemController::Describe(Type<GemController>& type) {
  using Self = GemController;
  type.Field("genAnim", &Self::genAnim).Field("face", &Self::face).Field("type", &Self::type);
  type.Field("isDestory", &Self::isDestory);
  type.Property("IID", &Self::IID, &Self::SetIID).Property("Key", &Self::Key, &Self::SetKey);
  type.Method("PlayAnim", &Self::PlayAnim).Method("SetAnimTimeScale", &Self::SetAnimTimeScale);
  type.Method("ShowDestroy", &Self::ShowDestroy);
}

float LhdbBoom::GetV(float x, float y) {
  // `v` keeps the draw before the curve scales it.
  v = static_cast<float>(kLeastSpeed + The<Random>().Range(0, kSpeeds));
  return v * vCurve.Evaluate(std::abs(y + 150 - x) / xMax);
}

void LhdbBoom::Boom() {
  for (GemController* gem : object().GetComponentsInChildren<GemController>()) {
    if (!gem->IsRunning()) continue;
    const Vec3 at = gem->object().localPosition();
    const float outward = GetV(at.x, at.y);
    // A second draw of its own: the middle point and the end of one throw usually follow different
    // speeds.
    const float middle = GetV(at.x, at.y);
    const lhdb::Throw thrown = lhdb::ScatterThrow({at.x, at.y}, p, outward, middle, xPer, yPer);
    Tween::LocalPath(*this, gem->object(),
                     {{thrown.middle.x, thrown.middle.y, at.z}, {thrown.end.x, thrown.end.y, at.z}},
                     thrown.seconds);
  }
}

void LhdbBoom::Describe(Type<LhdbBoom>& type) {
  using Self = LhdbBoom;
  type.Field("p", &Self::p).Field("v", &Self::v).Field("xMax", &Self::xMax);
  type.Field("xPer", &Self::xPer).Field("yPer", &Self::yPer);
  type.Property(
      "vCurve", [](const Self& boom) { return boom.vCurve.points(); },
      [](Self& boom, std::vector<Vec2> points) { boom.vCurve = ValueCurve(std::move(points)); });
  type.Method("Boom", &Self::Boom).Method("GetV", &Self::GetV);
}

}  // namespace hall
