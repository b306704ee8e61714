// Opens cached bundle files in the background, checks them through, and keeps them mounted among the assets
// for the rest of the process. Owned by the download manager.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/ref.h"

namespace hall {

class Bundle;
class WorkProgress;

class LoadedBundles : public Tracked {
 public:
  using FailureHandler = std::function<void(const std::string& name, const std::string& error)>;

  explicit LoadedBundles(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

  // Does nothing for a bundle that is loading or loaded.
  void Load(const std::string& name, std::filesystem::path file);

  // Unmounts a loaded bundle, so that the next Load opens the file anew.
  void Forget(const std::string& name);

  std::shared_ptr<Bundle> Find(const std::string& name) const;
  bool IsLoading(const std::string& name) const { return loading_.contains(name); }
  float ProgressOf(const std::string& name) const;

 private:
  FailureHandler onFailure_;
  std::map<std::string, std::shared_ptr<Bundle>> loaded_;
  std::map<std::string, std::shared_ptr<WorkProgress>> loading_;
};

}  // namespace hall
