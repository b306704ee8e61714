// What the request-driven loader shares with scripts. One instance, in the registry.
#pragma once

#include <memory>
#include <string>

namespace hall {

class SceneLoad;

struct GameVariable {
  std::string ms_strwwwURL = "http://127.0.0.1/AssetBundle/";
  std::string ms_BundleSuffix = ".assetBundle";
  // The scene load that a request has in progress.
  std::shared_ptr<SceneLoad> ms_synOperaLevel;
};

}  // namespace hall
