/*
 * Keeps at most one pending load and carries it through at the start of a frame. Advance builds
 * the scene on the shelf, then Activate clears the old one and moves the new objects in. A plain
 * load does both in one frame, while a background load is activated in a later frame, once
 * allowActivation is true.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/templates.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace hall {

Scenes::Scenes() { The<World>().frameBegan.Add(*this, &Scenes::Advance); }

void Scenes::Load(std::string_view name) { LoadInBackground(name)->inBackground_ = false; }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
  // A newer load replaces the one waiting, whose holder then sees it done and failed.
  if (pending_) {
    pending_->done_ = pending_->failed_ = true;
    if (pending_->built_) pending_->built_->Destroy();
  }
  pending_ = std::make_shared<SceneLoad>();
  pending_->name_ = name;
  pending_->inBackground_ = true;
  return pending_;
}

double Scenes::Elapsed() const { return Time::PreciseNow() - began_; }

void Scenes::Advance() {
  const auto load = pending_;
  if (!load) return;
  if (!load->built_) {
    load->done_ = load->failed_ = !Guarded("scene " + load->name_, [&] { Build(*load); });
    if (load->failed_) pending_.reset();
    if (load->failed_ || load->inBackground_) return;
  }
  if (!load->allowActivation) return;
  // Let go of first, so that a handler of unloading or loaded can ask for another scene without
  // its request being lost.
  pending_.reset();
  Activate(*load);
}

void Scenes::Build(SceneLoad& load) {
  const TemplateLibrary& library = The<TemplateLibrary>();
  const auto& source = library.sceneSource ? library.sceneSource : library.source;
  const auto json = source ? source(load.name_) : std::nullopt;
  if (!json) throw std::out_of_range("there is no such scene");
  load.built_ = &BuildTemplate(*json, The<World>().shelf());
  load.progress_ = SceneLoad::kReady;
}

void Scenes::Activate(SceneLoad& load) {
  World& world = The<World>();
  unloading.Emit();
  world.ClearScene();
  current_ = load.name_;
  began_ = Time::PreciseNow();
  ++arrivals_;
  TreeBuilder::MoveChildren(*load.built_, world.top());
  load.built_->Destroy();
  load.progress_ = 1;
  load.done_ = true;
  loaded.Emit(load.name_);
}

}  // namespace hall
