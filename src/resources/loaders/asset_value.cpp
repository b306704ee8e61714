/*
 * Looks up assets whose kind is known only at run time, and tells holders of such values when to
 * look them up again.
 */
#include "resources/loaders/asset_value.h"

#include "engine/animation/clip.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/base/registry.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace hall {

Value FindAssetValue(const std::string& address, std::optional<AssetKind> kind) {
  Assets& assets = The<Assets>();
  // Without a given kind a template takes precedence, even if KindOf would name another kind for
  // the same address.
  if (!kind) kind = assets.Has(address, AssetKind::Template) ? AssetKind::Template : assets.KindOf(address);
  if (!kind || !assets.Has(address, *kind)) return {};
  switch (*kind) {
    case AssetKind::Picture: return assets.Find<Picture>(address);
    case AssetKind::Sound: return assets.Find<Sound>(address);
    case AssetKind::Clip: return assets.Find<Clip>(address);
    case AssetKind::Mesh: return assets.Find<Mesh>(address);
    case AssetKind::Template: return The<TemplateLibrary>().Find(address);
    // Every remaining kind is read as text, and the text is copied into the value.
    default: const auto text = assets.Find<std::string>(address); return text ? Value(*text) : Value();
  }
}

bool IsStale(const Value& asset) {
  if (asset.kind() == Value::Kind::Reference) return !asset.AsReference();
  const auto picture = std::static_pointer_cast<const Picture>(asset.Unbox(typeid(Picture)));
  // Looks up the picture's forms address anew: another result than the held picture means that the
  // choice has changed since. Pictures without forms, and values that are no picture, do not go
  // stale this way.
  return picture && !picture->forms.empty() && The<Assets>().Find<Picture>(picture->forms) != picture;
}

}  // namespace hall
