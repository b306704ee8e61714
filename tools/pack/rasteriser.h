// Draws SVG as PNG or JPEG. Any number of threads may share one rasteriser.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "tools/pack/plan.h"

namespace hall::pack {

class Rasteriser {
 public:
  // `figures` is the folder of the Noto package, which is read only when a figure has to be drawn.
  explicit Rasteriser(std::filesystem::path figures);

  // Of everything that the result depends on.
  std::string DigestOf(const Drawing& drawing) const;
  // Throws std::runtime_error for an unknown figure or bad SVG.
  std::string Draw(const Drawing& drawing);

 private:
  std::string WithFigures(std::string svg);
  const std::string& Symbol(const std::string& figure);

  std::filesystem::path figures_;
  std::string figuresVersion_;
  std::once_flag symbolsRead_;
  std::unordered_map<std::string, std::string> symbols_;
};

}  // namespace hall::pack
