#include "engine/platform/register.h"

#include "engine/base/type.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace hall {
namespace {

template <class Store>
void DeclareStore(Types& types) {
  types.Declare<Store>()
      .Single()
      .Method("GetInt", &Store::GetInt)
      .Method("GetFloat", &Store::GetFloat)
      .Method("GetString", &Store::GetString)
      .Method("HasKey", &Store::HasKey)
      .Method("SetInt", &Store::SetInt)
      .Method("SetFloat", &Store::SetFloat)
      .Method("SetString", &Store::SetString)
      .Method("DeleteKey", &Store::DeleteKey)
      .Method("DeleteAll", &Store::DeleteAll);
}

}  // namespace

void RegisterPlatform(Types& types) {
  DeclareStore<Preferences>(types);
  DeclareStore<SealedPreferences>(types);
  types.Declare<Device>()
      .Single()
      .Computed("platform", [](Device& device) { return device.facts.platform; })
      .Computed("model", [](Device& device) { return device.facts.model; })
      .Method("NetworkReachability", &Device::NetworkReachability)
      .Method("Clipboard", &Device::Clipboard)
      .Method("SetClipboard", &Device::SetClipboard)
      .Method("OpenAddress", &Device::OpenAddress);
}

}  // namespace hall
