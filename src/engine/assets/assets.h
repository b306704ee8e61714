// Finds assets by address: "bundle:name", or a plain "name" among the built-in resources (bundle.h says how
// names are matched). One instance, The<Assets>().
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"

namespace hall {

class Assets {
 public:
  // Gives the named bundle if it can be had at once, else null.
  using Opener = std::function<std::shared_ptr<Bundle>(const std::string& bundle)>;

  // A bundle is taken from among the mounted ones, else from the opener, else from the folders.
  void Mount(std::string_view name, std::shared_ptr<Bundle> bundle);
  void Unmount(std::string_view name);
  void SetOpener(Opener opener) { opener_ = std::move(opener); }
  // A folder of bundle files, such as the one with the built-in resources that ships with the program.
  void AddFolder(std::filesystem::path folder);
  std::shared_ptr<Bundle> BundleNamed(std::string_view name);

  // Gives null for an asset that is not there. A damaged one is a fault, and null too.
  template <Asset T>
  std::shared_ptr<const T> Find(std::string_view address) {
    const Place place = Locate(address, kKindOfAsset<T>);
    try {
      return place.entry ? place.bundle->Get<T>(*place.entry) : nullptr;
    } catch (const BundleError& error) {
      ReportDamaged(address, error);
      return nullptr;
    }
  }

  // Like Find, but a missing asset is a fault as well.
  template <Asset T>
  std::shared_ptr<const T> Load(std::string_view address) {
    auto asset = Find<T>(address);
    if (!asset && !Has(address, *kKindOfAsset<T>)) ReportMissing(address, *kKindOfAsset<T>);
    return asset;
  }

  // The form in which assets that come in several are wanted, such as a language's number; "" for the first.
  void ChooseForm(std::string form) { form_ = std::move(form); }
  const std::string& form() const { return form_; }

  bool Has(std::string_view address, AssetKind kind);
  std::optional<AssetKind> KindOf(std::string_view address);

  // Forgets every asset that nobody else holds.
  void UnloadUnused();

 private:
  using Bundles = std::map<std::string, std::shared_ptr<Bundle>, std::less<>>;
  struct Place {
    std::shared_ptr<Bundle> bundle;
    const AssetEntry* entry = nullptr;
  };

  Place Locate(std::string_view address, std::optional<AssetKind> kind);
  std::shared_ptr<Bundle> FromFolders(std::string_view name);
  static void ReportMissing(std::string_view address, AssetKind kind);
  static void ReportDamaged(std::string_view address, const BundleError& error);

  Bundles mounted_;
  Bundles fromFolders_;  // null for a name that no folder has
  Opener opener_;
  std::vector<std::filesystem::path> folders_;
  std::string form_;
};

}  // namespace hall
