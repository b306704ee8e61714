// Replaces the scene. A scene is a template whose root's children become the top objects. The change happens
// at the beginning of a frame, never inside the call. `The<Scenes>()`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace hall {

class Object;

class SceneLoad {
 public:
  // Where progress stays while the scene is ready and its activation is held.
  static constexpr float kReady = 0.9f;

  float progress() const { return progress_; }
  // Also after a failure, and when a later load has taken its place.
  bool IsDone() const { return done_; }
  bool failed() const { return failed_; }

  bool allowActivation = true;

 private:
  friend class Scenes;

  std::string name_;
  Ref<Object> built_;
  float progress_ = 0;
  bool inBackground_ = false;
  bool done_ = false;
  bool failed_ = false;
};

class Scenes : public Tracked {
 public:
  Scenes();

  // The new scene is there in the next frame. A missing or malformed one is a fault, and the old one stays.
  void Load(std::string_view name);
  // Builds the scene in one frame, while the old one still shows, and activates it in a later one.
  std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

  const std::string& current() const { return current_; }
  // Seconds of the frame clock since the current scene came: what moves by itself with time (water, waves)
  // follows it, so that a scene looks the same however long the scenes before it lasted.
  double Elapsed() const;
  // How many scenes have come: what keeps something for the current scene alone tells by it that a new one
  // came.
  uint64_t arrivals() const { return arrivals_; }

  Event<> unloading;  // The old scene's objects are still there.
  Event<const std::string&> loaded;

 private:
  void Advance();
  void Build(SceneLoad& load);
  void Activate(SceneLoad& load);

  std::shared_ptr<SceneLoad> pending_;
  std::string current_;
  double began_ = 0;
  uint64_t arrivals_ = 0;
};

}  // namespace hall
