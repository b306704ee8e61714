// How each kind of asset is made from its bytes, and how a field of its type takes an address.
#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/base/json.h"
#include "engine/base/registry.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"

namespace hall {
namespace {

// Turns a parse failure into an exception, which Bundle::Decoded reports with the asset's kind and
// name.
Value Parsed(std::string_view bytes) {
  std::string error;
  auto value = ParseJson(bytes, &error);
  if (!value) throw ValueError(error);
  return *value;
}

// Makes a mesh from a shape's name and size. Box reads no divisions and Cylinder just its columns.
Mesh ShapeFrom(const Value& data) {
  constexpr int kMostDivisions = 256, kRoundColumns = 24, kRoundRows = 12;
  const auto divisions = [&](std::string_view name, int usual) {
    // A missing count takes the usual one, and the result is held to 1 to 256: 0 becomes 1 and
    // 1000 becomes 256.
    return std::clamp(data[name].Or(usual), 1, kMostDivisions);
  };
  const std::string& shape = data["shape"].AsText();
  const Vec3 size = data["size"].As<Vec3>();
  if (shape == "Grid") return Mesh::Grid(size, divisions("columns", 1), divisions("rows", 1));
  if (shape == "Card") return Mesh::Card(size, divisions("columns", 1), divisions("rows", 1));
  if (shape == "Box") return Mesh::Box(size);
  if (shape == "Cylinder") return Mesh::Cylinder(size, divisions("columns", kRoundColumns));
  if (shape == "Sphere")
    return Mesh::Sphere(size, divisions("columns", kRoundColumns), divisions("rows", kRoundRows));
  data["shape"].Refuse("the name of a shape");
}

Mesh TrianglesFrom(const Value& data) {
  Mesh mesh;
  const auto read = [&]<class T>(std::string_view name, T& list) { list = data[name].As<T>(); };
  read("positions", mesh.positions);
  read("uvs", mesh.uvs);
  read("normals", mesh.normals);
  read("colors", mesh.colors);
  read("parts", mesh.parts);
  // Can be judged only when all five lists are read.
  if (!mesh.Sound()) throw ValueError("its lists do not fit each other");
  return mesh;
}

// Pictures of the same bytes, whatever their bundle or name, share one texture, and so one copy of it in the
// renderer.
class SameTextures {
 public:
  // The digest narrows the search and Encodes decides, since different bytes can share a digest. A
  // new texture takes its name and source from the first asset that asked.
  std::shared_ptr<const Texture> Of(std::string bytes, const std::string& name, const AssetSource& source) {
    auto& known = byDigest_[std::hash<std::string_view>{}(bytes)];
    // Done on each request, for this digest alone, so that dead textures do not pile up in its
    // list.
    std::erase_if(known, [](const std::weak_ptr<const Texture>& texture) { return texture.expired(); });
    for (const auto& held : known) {
      if (auto texture = held.lock(); texture && texture->Encodes(bytes)) return texture;
    }
    auto texture = Texture::FromEncoded(std::move(bytes), name, source);
    // Held weakly, so this table does not keep a texture alive by itself.
    known.push_back(texture);
    return texture;
  }

 private:
  std::unordered_map<size_t, std::vector<std::weak_ptr<const Texture>>> byDigest_;
};

}  // namespace

template <>
std::shared_ptr<const std::string> DecodeAsset(const AssetEntry&, std::string bytes, const AssetSource&) {
  return std::make_shared<const std::string>(std::move(bytes));
}

// The JSON stays as text here; the template library gets it through the source set in
// RegisterAssets.
template <>
std::shared_ptr<const PackedTemplate> DecodeAsset(const AssetEntry&, std::string bytes, const AssetSource&) {
  return std::make_shared<const PackedTemplate>(PackedTemplate{std::move(bytes)});
}

template <>
std::shared_ptr<const Sound> DecodeAsset(const AssetEntry&, std::string bytes, const AssetSource&) {
  return Sound::FromBytes(std::move(bytes));
}

template <>
ClipPtr DecodeAsset(const AssetEntry&, std::string bytes, const AssetSource&) {
  return std::make_shared<const Clip>(Parsed(bytes).As<Clip>());
}

// The name loses its folders and form: "ui/flag~de" becomes "flag". Without a slash rfind gives
// npos, and adding 1 wraps to 0, so the whole name is kept.
template <>
PicturePtr DecodeAsset(const AssetEntry& entry, std::string bytes, const AssetSource& source) {
  // Code that reads a sprite's name expects no folders in it.
  // All forms of a picture answer to one name.
  const std::string name = WithoutForm(entry.name.substr(entry.name.rfind('/') + 1));
  // Copied, because forms, size and border belong to this entry while the texture may be shared
  // with others.
  Picture picture = *Picture::Of(The<SameTextures>().Of(std::move(bytes), entry.name, source), name);
  picture.forms = entry.forms;
  // Both sides must be positive; otherwise the size from Picture::Of stands.
  if (entry.size[0] > 0 && entry.size[1] > 0) picture.size = {entry.size[0], entry.size[1]};
  picture.border = {entry.border[0], entry.border[1], entry.border[2], entry.border[3]};
  return std::make_shared<const Picture>(std::move(picture));
}

// A file with a "shape" is built from that and its lists are not read; without one the lists are
// the mesh.
template <>
MeshPtr DecodeAsset(const AssetEntry&, std::string bytes, const AssetSource&) {
  const Value data = Parsed(bytes);
  return std::make_shared<const Mesh>(data["shape"].IsNil() ? TrianglesFrom(data) : ShapeFrom(data));
}

// Load and Find both give null for a missing asset, but Load reports it as well.
PicturePtr Picture::Load(std::string_view address) { return The<Assets>().Load<Picture>(address); }
PicturePtr Picture::Find(std::string_view address) { return The<Assets>().Find<Picture>(address); }
std::shared_ptr<const Sound> Sound::Load(std::string_view address) {
  return The<Assets>().Load<Sound>(address);
}
ClipPtr Clip::Load(std::string_view address) { return The<Assets>().Load<Clip>(address); }
MeshPtr Mesh::Load(std::string_view address) { return The<Assets>().Load<Mesh>(address); }

}  // namespace hall
