// Keeps the device's Lua scripts current. A pack is unpacked only after its signature has passed, into a
// folder of its own that replaces the old scripts once it is whole; its version is recorded last. Whatever
// fails on the way, the last good scripts stay as they were.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/ref.h"
#include "engine/time/routine.h"

namespace hall {

class ScriptUpdate : public Tracked {
 public:
  // Downloads the pack if the entrance has another version, or a script that it lists is missing.
  Routine Run();
  // Whether the last run left the scripts current.
  bool succeeded() const { return succeeded_; }
  // Whether the last run fetched a pack that did not bear the operator's signature.
  bool refusedPack() const { return refusedPack_; }

  // Fills `GlobalVariable::LuaScriptsDic`. The first script of a name wins, also over later start-ups.
  static void LoadLuaScriptsText();
  // Fetches the platform's update script, and runs it if it is signed.
  static Routine LuaUpdateCode();
  // Whether the file, named from the data folder, is one that a run writes: the pack and its version list.
  static bool IsOwnFile(const std::filesystem::path& relative);

 private:
  Routine DownloadPack();
  Routine Unpack();

  bool succeeded_ = false;
  bool refusedPack_ = false;
};

}  // namespace hall
