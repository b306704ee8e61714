// Takes a template out of a bundle that the asynchronous loader has fetched.
#pragma once

#include <string>

#include "engine/assets/bundle.h"
#include "engine/scene/templates.h"
#include "resources/loaders/asyn_load_manager.h"

namespace hall {

// The prototype; null when the load holds no bundle, or the bundle no such template.
inline Object* LoadedTemplate(const LoadReturn& load, const std::string& name) {
  const auto packed = load.assetbundle ? load.assetbundle->Find<PackedTemplate>(name) : nullptr;
  return packed ? The<TemplateLibrary>().FromJson(load.url + '/' + name, packed->json) : nullptr;
}

}  // namespace hall
