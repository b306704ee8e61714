/*
 * Plays Lua scripts in one runtime over one stage: the constructor sets the global "driver" and
 * then plays the step scripts, in this order because they may use it, and a journey comes last.
 */
#include "tools/drive/driver.h"

#include <set>

#include "tools/drive/primitives.h"

namespace hall::drive {
namespace {

// Programs lie in build/<preset>/bin.
std::filesystem::path ProjectFolder() { return ProgramFolder().parent_path().parent_path().parent_path(); }

// The error code makes an absent folder give an empty set instead of an exception, and the set
// sorts the paths, so steps do not load in the arbitrary order of the folder.
std::set<std::filesystem::path> ScriptsIn(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> scripts;
  std::error_code absent;
  for (const auto& entry : std::filesystem::directory_iterator(folder, absent)) {
    if (entry.path().extension() == ".lua") scripts.insert(entry.path());
  }
  return scripts;
}

}  // namespace

Driver::Driver(Options options) : stage_(std::move(options)) {
  lua_.Globals().Set("driver", Primitives(stage_));
  LoadSteps();
}

void Driver::Play(const std::filesystem::path& journey) {
  const std::optional<std::string> script = ReadFile(journey);
  if (!script) throw std::runtime_error("cannot read " + journey.string());
  Run(*script, std::filesystem::proximate(journey).string());
}

Value Driver::Run(std::string_view script, std::string_view name) {
  const Value results = lua_.Run(script, name);
  stage_.journal().ThrowOnFaults();
  return results[0];
}

void Driver::LoadSteps() {
  const std::filesystem::path project = ProjectFolder();
  // The path goes in as an argument, so quotes or backslashes in it need no escaping.
  lua_.Run("return function(path) package.path = path end", "setup")[0].Call(
      Value::List{(project / "tests/?.lua").string()});
  for (const char* folder : {"tools/drive/lua", "tests/steps"}) {
    for (const std::filesystem::path& script : ScriptsIn(project / folder)) Play(script);
  }
}

}  // namespace hall::drive
