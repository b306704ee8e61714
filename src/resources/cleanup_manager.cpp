/*
 * Calls the registered participants at a log-out or a switch. Native objects register directly,
 * while a script's table is wrapped in an adapter that the manager owns. The list holds tracking
 * references and owns none of its participants.
 */
#include "resources/cleanup_manager.h"

#include <algorithm>

#include "engine/base/type.h"

namespace hall {

// A script's table with the two functions.
class CleanupManager::ScriptCleanup final : public ICleanup {
 public:
  explicit ScriptCleanup(const Value& table)
      : logout_(table["LogoutCleanup"]), switch_(table["SwitchCleanup"]) {}

  void LogoutCleanup() override {
    // A table may leave out either function, and that step is then skipped.
    if (!logout_.IsNil()) logout_.Call();
  }
  void SwitchCleanup() override {
    if (!switch_.IsNil()) switch_.Call();
  }

 private:
  Value logout_;
  Value switch_;
};

// Defined here, where ScriptCleanup is complete, because destroying the unique_ptr members needs
// the full type.
CleanupManager::CleanupManager() = default;
CleanupManager::~CleanupManager() = default;

CleanupManager& CleanupManager::Instance() { return The<CleanupManager>(); }

void CleanupManager::Add(ICleanup& participant) {
  // Adding a participant again changes nothing, so it keeps its first place and is called once.
  if (std::ranges::find(participants_, &participant, &Ref<ICleanup>::get) == participants_.end()) {
    participants_.emplace_back(participant);
  }
}

void CleanupManager::Remove(ICleanup& participant) {
  // Also sweeps out references whose participants are gone.
  std::erase_if(participants_,
                [&participant](const ICleanup* other) { return !other || other == &participant; });
}

void CleanupManager::CallEach(void (ICleanup::*step)()) {
  // Over a copy: a participant may remove itself.
  for (ICleanup* participant : std::vector(participants_)) {
    // The reference is empty if an earlier participant destroyed this one during the round. One
    // that was merely removed is still called this time.
    if (participant) Guarded("clean-up", [&] { (participant->*step)(); });
  }
}

void CleanupManager::Describe(Type<CleanupManager>& type) {
  type.Single()
      .Static("Instance", &Instance)
      // A table reaches here as a copy, so the script gets a handle back, for `Remove`.
      .Method("Add",
              [](CleanupManager& self, const Value& given) {
                ICleanup* participant = given.Get<ICleanup>();
                // The wrapper lives in scripted_ as long as the manager, so the handle stays valid
                // even after Remove.
                if (!participant)
                  participant = self.scripted_.emplace_back(std::make_unique<ScriptCleanup>(given)).get();
                self.Add(*participant);
                return participant;
              })
      .Method("Remove", &CleanupManager::Remove)
      .Method("LogoutCleanup", &CleanupManager::LogoutCleanup)
      .Method("SwitchCleanup", &CleanupManager::SwitchCleanup);
}

}  // namespace hall
