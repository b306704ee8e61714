// A zip of assets, with what has been decoded from it so far. Any thread may open one; after that it belongs
// to the main thread.
//
// An asset answers to every path that ends in the same segment as its own, whatever the case and the
// extension. Among namesakes, the one that shares the most trailing segments with the path is meant.
#pragma once

#include <compare>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_types.h"

namespace hall {

// A bundle, or an asset in it, that cannot be read.
class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Bundle {
 public:
  // How well an asset's path agrees with the one asked for.
  struct Likeness {
    size_t sharedSegments = 0;
    bool wholeName = false;

    auto operator<=>(const Likeness&) const = default;
  };
  struct Match {
    const AssetEntry* entry = nullptr;
    Likeness likeness;
    const AssetEntry* rival = nullptr;  // another that agrees just as well
  };

  // All three throw BundleError. A file stays open and is read as assets are asked for.
  static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& path);
  static std::shared_ptr<Bundle> FromBytes(std::string bytes);
  static std::shared_ptr<Bundle> FromStream(std::istream& stream);
  ~Bundle();

  const std::vector<AssetEntry>& entries() const;
  // The bundles in which to look for what this one lacks. Assets follows them; the bundle itself does not.
  const std::vector<std::string>& fallbacks() const;
  // The name that addresses it, which the entries of assets with several forms take into their `forms`.
  void SetName(std::string_view name);

  // In a `form` other than the empty one, an asset of that form ("name~form") stands for the one named.
  Match Search(std::string_view path, std::optional<AssetKind> kind = {}, std::string_view form = {}) const;
  std::optional<AssetKind> KindOf(std::string_view path) const;

  // Null when there is no such asset. Throws BundleError when it is damaged.
  template <Asset T>
  std::shared_ptr<const T> Find(std::string_view path) {
    const AssetEntry* entry = Search(path, kKindOfAsset<T>).entry;
    return entry ? Get<T>(*entry) : nullptr;
  }

  // `entry` is one of this bundle's, of T's kind.
  template <Asset T>
  std::shared_ptr<const T> Get(const AssetEntry& entry) {
    const Decoder decode = [](const AssetEntry& entry, std::string bytes,
                              const AssetSource& source) -> std::shared_ptr<const void> {
      return DecodeAsset<T>(entry, std::move(bytes), source);
    };
    return std::static_pointer_cast<const T>(Decoded(entry, decode));
  }

  // The asset as it is stored.
  std::string Read(const AssetEntry& entry) const;

  // Forgets the decoded assets that nobody else holds, and says how many.
  size_t UnloadUnused();

 private:
  using Decoder = std::shared_ptr<const void> (*)(const AssetEntry&, std::string, const AssetSource&);
  struct State;

  explicit Bundle(std::shared_ptr<State> state);
  Match SearchSegments(const std::vector<std::string>& wanted, std::optional<AssetKind> kind) const;
  std::shared_ptr<const void> Decoded(const AssetEntry& entry, Decoder decode);

  std::shared_ptr<State> state_;  // shared with the sources of its assets, which may outlive it
};

}  // namespace hall
