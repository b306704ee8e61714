// A root at the design size, with a hand on the pointer and on the frame clock. Points are design
// units from the middle of the screen.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/base/registry.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace hall {

class UiStage : public testing::Test, public Tracked {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  // The root gets its camera in its first frame.
  UiStage() {
    root.AddComponent<UiRoot>();
    Frame();
  }

  static Object& Node(Object& parent, const std::string& name, Vec2 at = {}) {
    Object& object = Object::Create(name, &parent);
    object.SetLocalPosition(Vec3(at, 0));
    return object;
  }
  static Object& Block(Object& parent, const std::string& name, Vec2 at = {}, Vec2 size = {100, 100}) {
    Object& object = Node(parent, name, at);
    object.AddComponent<Widget>().SetSize(size);
    return object;
  }

  static void Frame() { The<World>().Step(kFrame); }
  static void RunFor(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Frame();
  }

  static Vec2 OnScreen(Vec2 point) {
    return point * The<Screen>().PixelsPerUnit() + The<Screen>().size() / 2.0f;
  }
  static void Send(InputEvent event) {
    The<Input>().Push(std::move(event));
    Frame();
  }
  static void Press(Vec2 at, int finger = 0) { Send(PointerEvent{PointerPhase::Down, OnScreen(at), finger}); }
  static void MoveTo(Vec2 at, int finger = 0) {
    Send(PointerEvent{PointerPhase::Move, OnScreen(at), finger});
  }
  static void Release(Vec2 at, int finger = 0) { Send(PointerEvent{PointerPhase::Up, OnScreen(at), finger}); }
  static void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  // Ten frames of movement, then `rest` seconds before the finger lifts.
  static void Drag(Vec2 from, Vec2 to, float rest = 0.5f) {
    Press(from);
    for (int step = 1; step <= 10; ++step) MoveTo(Lerp(from, to, step / 10.0f));
    RunFor(rest);
    Release(to);
  }

  // A callback that adds a word to `heard`.
  Action Note(std::string word) {
    return [this, word] { heard += (heard.empty() ? "" : " ") + word; };
  }
  std::string TakeHeard() { return std::exchange(heard, {}); }

  Object& root = Object::Create("Root");
  std::string heard;
};

}  // namespace hall
