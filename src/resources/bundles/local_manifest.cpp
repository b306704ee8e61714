/*
 * Converts the list of bundle versions between JSON text and an ordered vector. Parsing is all or
 * nothing: one bad entry voids the whole list, while an empty array gives an empty manifest. Names
 * stay unique because Parse refuses duplicates and Set overwrites.
 */
#include "resources/bundles/local_manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"

namespace hall {
namespace {

using Json = nlohmann::ordered_json;

// Lets a version be written as 7 or as "7", since both become the text 7. An array or object
// becomes empty text, which is no number.
std::string TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.is_primitive() ? value.dump() : "";
}

}  // namespace

std::optional<LocalManifest> LocalManifest::Parse(std::string_view text) {
  // A manifest is two levels deep; what lies deeper is not even built.
  const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= 2; };
  // The last argument turns exceptions off, so malformed text gives a discarded value, which fails
  // the array test below.
  const Json list = Json::parse(text, shallow, false);
  if (!list.is_array()) return {};
  LocalManifest manifest;
  for (const Json& entry : list) {
    if (!entry.is_object() || entry.size() < 2) return {};
    // The ordered JSON type keeps members as written, which reading by position depends on.
    // Members after the second are ignored.
    const std::string name = TextOf(*entry.begin());
    const std::optional<int> version = ParseInt(TextOf(*std::next(entry.begin())));
    if (!version || manifest.VersionOf(name)) return {};
    manifest.entries_.push_back({name, *version});
  }
  return manifest;
}

std::string LocalManifest::ToJson() const {
  Json list = Json::array();
  // The name must be written first, because Parse goes by position and not by key.
  for (const auto& [name, version] : entries_) list.push_back({{"bundleName", name}, {"version", version}});
  return list.dump();
}

std::optional<int> LocalManifest::VersionOf(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &BuildManifest::bundleName);
  return found == entries_.end() ? std::nullopt : std::optional(found->version);
}

// A known bundle keeps its place in the list; a new one goes to the end.
void LocalManifest::Set(const std::string& name, int version) {
  const auto found = std::ranges::find(entries_, name, &BuildManifest::bundleName);
  if (found == entries_.end()) {
    entries_.push_back({name, version});
  } else {
    found->version = version;
  }
}

void LocalManifest::Remove(std::string_view name) {
  std::erase_if(entries_, [name](const BuildManifest& entry) { return entry.bundleName == name; });
}

}  // namespace hall
