/*
 * Finds assets by address in bundles that were mounted, come from an opener or lie as files in the
 * added folders. `Locate` is the core: it gets each bundle through `BundleNamed`, has it search,
 * and goes on to its fallbacks, and `Has` and `KindOf` only look at the place it returns. Bundles
 * are kept under lower-case names, so the case of a bundle's name does not matter.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include "engine/base/heap.h"
#include "engine/base/log.h"

namespace hall {
namespace {

// Changes ASCII letters only, whatever the locale, and leaves the bytes of other characters as
// they are.
std::string Lower(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

std::shared_ptr<Bundle> OpenIn(const std::filesystem::path& folder, const std::string& lowerFile) {
  // With an error code, a folder that cannot be opened counts as empty instead of throwing.
  std::error_code unreadable;
  for (const auto& file : std::filesystem::directory_iterator(folder, unreadable)) {
    if (Lower(file.path().filename().string()) != lowerFile) continue;
    try {
      return Bundle::FromFile(file.path());
    } catch (const BundleError& error) {
      // A damaged file is reported and passed over, so a later match or another folder can still
      // serve.
      ReportFault("{}: {}", file.path().string(), error.what());
    }
  }
  return nullptr;
}

}  // namespace

void Assets::Mount(std::string_view name, std::shared_ptr<Bundle> bundle) {
  if (bundle) bundle->SetName(name);
  mounted_[Lower(name)] = std::move(bundle);
}

void Assets::Unmount(std::string_view name) { mounted_.erase(Lower(name)); }

void Assets::AddFolder(std::filesystem::path folder) {
  folders_.push_back(std::move(folder));
  // Forgets only the names looked for in vain, as the new folder may have them; bundles already
  // found stay.
  std::erase_if(fromFolders_, [](const auto& known) { return !known.second; });
}

std::shared_ptr<Bundle> Assets::BundleNamed(std::string_view name) {
  if (const auto found = mounted_.find(Lower(name)); found != mounted_.end() && found->second)
    return found->second;
  // What the opener gives is mounted, so it is asked once per bundle. The built-in bundle is never
  // asked of it.
  if (auto opened = opener_ && name != kBuiltInBundle ? opener_(std::string(name)) : nullptr) {
    Mount(name, opened);
    return opened;
  }
  return FromFolders(name);
}

std::shared_ptr<Bundle> Assets::FromFolders(std::string_view name) {
  // The entry is made before the search and stays null when that fails, so the folders are not
  // read again for each missing bundle. Earlier folders win.
  const auto [known, isNew] = fromFolders_.try_emplace(Lower(name));
  for (size_t i = 0; isNew && !known->second && i < folders_.size(); ++i) {
    known->second = OpenIn(folders_[i], known->first + Lower(kBundleExtension));
    if (known->second) known->second->SetName(name);
  }
  return known->second;
}

// "ui:icons/star" looks for "icons/star" in the bundle "ui"; "star" and ":star" both look in the
// built-in one.
Assets::Place Assets::Locate(std::string_view address, std::optional<AssetKind> kind) {
  const size_t colon = address.find(':');
  const bool builtIn = colon == std::string_view::npos;
  const std::string_view path = builtIn ? address : address.substr(colon + 1);

  // The best likeness wins, and between equals the bundle that comes first.
  std::vector<std::string> names{
      std::string(builtIn || colon == 0 ? kBuiltInBundle : address.substr(0, colon))};
  Place place;
  Bundle::Match best;
  // Goes by index because `names` grows on the way. A name already listed is not added again, so
  // bundles that fall back on each other do not loop for ever.
  for (size_t i = 0; i < names.size(); ++i) {
    const auto bundle = BundleNamed(names[i]);
    if (!bundle) continue;
    if (const auto match = bundle->Search(path, kind, form_); match.likeness > best.likeness) {
      best = match;
      place = {bundle, match.entry};
    }
    for (const std::string& fallback : bundle->fallbacks()) {
      if (std::ranges::count(names, fallback) == 0) names.push_back(fallback);
    }
  }
  // Only a rival of the same kind is reported, and the first choice is still returned.
  if (best.rival && best.rival->kind == best.entry->kind) {
    ReportFault("\"{}\" could be {}/{} or {}/{}", address, best.entry->folder, best.entry->name,
                best.rival->folder, best.rival->name);
  }
  return place;
}

bool Assets::Has(std::string_view address, AssetKind kind) { return Locate(address, kind).entry != nullptr; }

std::optional<AssetKind> Assets::KindOf(std::string_view address) {
  const Place place = Locate(address, {});
  return place.entry ? std::optional(place.entry->kind) : std::nullopt;
}

void Assets::UnloadUnused() {
  // Forgetting one asset, such as a clip, can leave others unused.
  for (size_t forgotten = 1; forgotten > 0;) {
    forgotten = 0;
    for (const Bundles* bundles : {&mounted_, &fromFolders_}) {
      for (const auto& [name, bundle] : *bundles) forgotten += bundle ? bundle->UnloadUnused() : 0;
    }
  }
  // This comes after loading and at a change of scene, when what was read and decoded meanwhile is let go of.
  ReturnFreeHeap();
}

void Assets::ReportMissing(std::string_view address, AssetKind kind) {
  ReportFault("There is no {} \"{}\"", NameOf(kind), address);
}

void Assets::ReportDamaged(std::string_view address, const BundleError& error) {
  ReportFault("{}: {}", address, error.what());
}

}  // namespace hall
