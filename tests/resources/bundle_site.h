// A distribution server with a few small bundles, for the tests of the download manager and the loaders.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/bundle_writer.h"
#include "resources/bundles/download_manager.h"
#include "tests/support/settle.h"
#include "tests/support/test_site.h"

namespace hall {

struct SiteBundle {
  std::string name;
  std::string parent;
  std::string refersTo;
  int priority = 0;
  int version = 1;
  int size = 100;
  std::string bytes = BundleWriter().AddText("label", fmt::format("{} v{}", name, version)).Finish();
};

class BundleSite : public TestSite {
 public:
  static std::string PathOf(const std::string& name) { return "/Standalones/" + name + ".assetBundle"; }

  void Publish(const std::vector<SiteBundle>& bundles, const std::string& settings = "{}") {
    std::vector<std::string> tree, states;
    for (const SiteBundle& bundle : bundles) {
      tree.push_back(fmt::format(R"({{"name":"{}","parent":"{}","dependAssets":["{}"],"priority":{}}})",
                                 bundle.name, bundle.parent, bundle.refersTo, bundle.priority));
      states.push_back(fmt::format(R"({{"bundleName":"{}","version":{},"size":{}}})", bundle.name,
                                   bundle.version, bundle.size));
      Serve(PathOf(bundle.name), {bundle.bytes});
    }
    Serve("/Standalones/BM.data", {BundleWriter()
                                       .AddText("BundleData", fmt::format("[{}]", fmt::join(tree, ",")))
                                       .AddText("BuildStates", fmt::format("[{}]", fmt::join(states, ",")))
                                       .AddText("BMConfiger", settings)
                                       .Finish()});
  }

  // The manager, once it has had the time to read the index.
  DownloadManager& Connect() {
    DownloadManager::SetManualUrl(Url("/$(Platform)/"));
    DownloadManager& manager = DownloadManager::Instance();
    Settle(3);
    return manager;
  }

  // The names of the bundles asked for so far, in order.
  std::string Fetched() const {
    std::vector<std::string> names;
    for (const Request& request : Requests()) {
      if (request.path.ends_with(".assetBundle")) names.push_back(std::filesystem::path(request.path).stem());
    }
    return fmt::to_string(fmt::join(names, " "));
  }
};

// Polls as the loading scene does.
inline std::shared_ptr<Bundle> AwaitBundle(const std::string& name) {
  for (int frame = 0; frame < 40 && !DownloadManager::Instance().GetAssetBundle(name); ++frame) Settle();
  return DownloadManager::Instance().GetAssetBundle(name);
}

}  // namespace hall
