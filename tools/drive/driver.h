// Plays journeys: Lua scripts that work the real client as a person does (docs/journeys.md). A benchmark
// plays one to get somewhere, and then steps and draws the stage itself.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/registry.h"
#include "engine/script/lua_runtime.h"
#include "tools/drive/stage.h"

namespace hall::drive {

class Driver {
 public:
  explicit Driver(Options options = {});

  // Both throw when the journey fails. The client stays as they leave it.
  void Play(const std::filesystem::path& journey);
  Value Run(std::string_view script, std::string_view name = "script");

  Stage& stage() { return stage_; }

 private:
  void LoadSteps();

  Registry registry_;  // For the times when no client runs.
  Stage stage_;
  LuaRuntime lua_;
};

}  // namespace hall::drive
