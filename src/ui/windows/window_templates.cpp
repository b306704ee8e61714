/*
 * Turns a window's key into its prototype by way of the key's table row. The row names a bundle
 * and a path, and the bundle decides whether the built-in resources or the bundle loader serves.
 */
#include "ui/windows/window_templates.h"

#include "resources/loaders/asset_value.h"
#include "resources/loaders/resources_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/table_manager.h"
#include "resources/tables/unlock_rows.pb.h"
#include "resources/tables/unlock_rules.h"
#include "ui/windows/base_window.h"

namespace hall {
namespace {

constexpr char kBuiltInFolder[] = "Prefab/UI_China/";

// Once the table holds any row at all, a special key without one is refused like the rest.
bool NeedsNoRow(const std::string& key) {
  return WindowKey::IsSpecial(key) && tables().a_openModule.Count() == 0;
}

Object* BuiltIn(const std::string& path) {
  return ResourcesLoadManager::Ins().Load(path, AssetKind::Template, true).Get<Object>();
}

// For "publicres" and "A/B" this loads "InitialRes/publicres/prefab/A/B"; an ordinary bundle is
// asked for "B" alone.
Object* Load(const std::string& bundle, const std::string& path) {
  if (bundle.empty()) return BuiltIn(path);
  if (bundle == "loginres" || bundle == "gamelobbyres" || bundle == "publicres") {
    return BuiltIn("InitialRes/" + bundle + "/prefab/" + path);
  }
  return SyncLoadManager::Ins().LoadPrefab(bundle, LastSegment(path));
}

}  // namespace

bool CanOpenWindow(const std::string& key) {
  const rows::OpenModule* row = ConditionalUtil::getModuleUnlockByKey(key);
  return row ? JudgeAnalysis::Ins().isCanOpen(*row) : NeedsNoRow(key);
}

Object* FindWindowTemplate(const std::string& key) {
  const rows::OpenModule* row = ConditionalUtil::getModuleUnlockByKey(key);
  if (!row && !NeedsNoRow(key)) return nullptr;
  const std::string bundle = row ? row->szbundlename() : "";
  // Without a row, "Waitting" gives a blank bundle and "Prefab/UI_China/Waitting", which leads to
  // the built-in resources.
  const std::string path = row ? row->szmoudlepath() : kBuiltInFolder + key;
  Object* prototype = Load(bundle, path);
  if (prototype && prototype->GetComponent<BaseWindow>()) return prototype;
  Log::Error("cant find win in {}-{}", bundle, path);
  return nullptr;
}

Object* FindColliderTemplate() {
  const rows::OpenModule* row = ConditionalUtil::getModuleUnlockByKey(WindowKey::kCollider);
  // Only the row's path counts here; its bundle is ignored.
  return row ? BuiltIn(kBuiltInFolder + row->szmoudlepath()) : nullptr;
}

}  // namespace hall
