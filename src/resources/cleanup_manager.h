// Those who clean up at a log-out and at a switch, in order of registration. One instance, in the registry.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/ref.h"

namespace hall {

// A participant that is destroyed drops out by itself.
class ICleanup : public Tracked {
 public:
  virtual void LogoutCleanup() = 0;
  virtual void SwitchCleanup() = 0;
};

class CleanupManager {
 public:
  CleanupManager();
  ~CleanupManager();

  static CleanupManager& Instance();

  void Add(ICleanup& participant);
  void Remove(ICleanup& participant);
  void LogoutCleanup() { CallEach(&ICleanup::LogoutCleanup); }
  void SwitchCleanup() { CallEach(&ICleanup::SwitchCleanup); }

  static void Describe(Type<CleanupManager>& type);

 private:
  class ScriptCleanup;

  void CallEach(void (ICleanup::*step)());

  std::vector<Ref<ICleanup>> participants_;
  std::vector<std::unique_ptr<ScriptCleanup>> scripted_;
};

}  // namespace hall
