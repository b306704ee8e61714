// All that the content declares, checked and with its names resolved. The Lua half of the packer
// (lua/main.lua) works it out; what is left is to draw, to synthesise and to write files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_entry.h"
#include "tools/pack/options.h"

namespace hall::pack {

struct Drawing {
  std::string svg;
  float width = 0, height = 0;  // design units
  std::optional<float> scale;   // pixels to a unit
};

// Each track, and what comes after their mixing, is a chain of sox effects.
struct Recipe {
  std::vector<std::string> tracks;
  std::string after;
};

// In place of a bundle: the asset is a file of its own on the distribution server, at its name.
inline constexpr std::string_view kServedFiles = "served";

struct PlannedAsset {
  std::string bundle;
  AssetEntry entry;
  std::string place;  // "file:line"
  // The bytes are made later from a drawing or a recipe.
  std::optional<Drawing> drawing;
  std::optional<Recipe> recipe;
  std::string bytes;
};

struct PlannedBundle {
  std::string parent;
  std::vector<std::string> uses;
};

// Rows in text format, which begin at that line of that file.
struct RowText {
  std::string table;
  std::string text;
  std::string file;
  int line = 0;
};

struct Plan {
  std::vector<PlannedAsset> assets;
  std::map<std::string, PlannedBundle> bundles;
  std::vector<std::string> startUpBundles;
  std::vector<RowText> rows;
  std::map<std::string, std::string> scripts;  // by their path below the Lua folder
};

// `paths` are the content's files. Throws ContentError.
Plan ReadPlan(const Options& options, const std::vector<std::string>& paths);

}  // namespace hall::pack
