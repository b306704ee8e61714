/*
 * Lets the template library fetch packed templates by address through Assets, with no value for
 * one that cannot be had.
 */
#include "engine/assets/assets.h"
#include "engine/base/registry.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"

namespace hall {

void RegisterAssets() {
  The<TemplateLibrary>().source = [](std::string_view address) -> std::optional<std::string> {
    const auto packed = The<Assets>().Find<PackedTemplate>(address);
    return packed ? std::optional(packed->json) : std::nullopt;
  };
}

}  // namespace hall
