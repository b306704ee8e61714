// A content tree in a temporary folder, and the real packer run over it with the engine's real schema.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"

namespace hall::pack {

// Not a component: it gets into the schema through the Add call in Workbench, and Shop holds a
// list of it, so a reference also occurs one level down, inside the elements of a vector.
struct Seat {
  Ref<Sprite> head;

  static void Describe(Type<Seat>& type) { type.Field("head", &Seat::head); }
};

// Has one field for each shape the schema can describe here: a picture, objects, a list of
// objects, a list of structs, and a number and a string whose third argument gives them a special
// kind.
struct Shop : Component {
  Ref<Sprite> icon;
  Ref<Object> target, item;
  std::vector<Ref<Object>> slots;
  std::vector<Seat> seats;
  int title = 0;
  std::string jingle;
  // Left out of Describe, so the schema doesn't list it; OnBuy fills it in call order.
  std::vector<int> bought;

  void OnBuy(int what) { bought.push_back(what); }

  static void Describe(Type<Shop>& type) {
    type.Field("icon", &Shop::icon).Field("target", &Shop::target).Field("item", &Shop::item);
    type.Field("slots", &Shop::slots).Field("seats", &Shop::seats).Method("OnBuy", &Shop::OnBuy);
    type.Field("title", &Shop::title, "text_id").Field("jingle", &Shop::jingle, "sound_key");
  }
};

using Files = std::map<std::string, std::string>;

class Workbench {
 public:
  static constexpr const char* kBundles = "out/distribution/AssetBundle/Standalones/1.2.3/";

  // The types must be registered before the schema is written, since schema.json is taken from the
  // registry as it stands at that moment.
  explicit Workbench(const Files& content) {
    RegisterEngine();
    The<Types>().Add<Shop, Seat>();
    ReplaceFile(Path("schema.json"), ToJson(The<Types>().Schema()));
    for (const auto& [path, text] : content) Write(path, text);
  }

  std::filesystem::path Path(const std::string& path) const { return folder_.path() / path; }
  std::string Read(const std::string& path) const { return ReadFile(Path(path)).value_or("missing"); }
  void Write(const std::string& path, const std::string& text) const {
    ReplaceFile(Path("content/" + path), text);
  }

  // Changes into the temporary folder first, so the relative paths land there. The options go in
  // unquoted, so one string can carry several. Both output streams replace `said` at each run.
  bool Pack(const std::string& options = "") const {
    const std::string command =
        fmt::format("cd '{}' && '{}/hall-pack' --schema schema.json --out out --cache cache {} >said 2>&1",
                    folder_.path().string(), ProgramFolder().string(), options);
    return std::system(command.c_str()) == 0;
  }
  std::string Said() const { return Read("said"); }

  // Packs, and has the assets come from the result.
  Assets& Use() const {
    // A failed run is reported with the packer's own output, but the folders are added all the
    // same: a fatal ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(Pack()) << Said();
    The<Assets>().AddFolder(Path("out/builtin"));
    The<Assets>().AddFolder(Path(kBundles));
    return The<Assets>();
  }

 private:
  TemporaryFolder folder_;
};

}  // namespace hall::pack
