/*
 * Keeps one root object at the top of the world: the first preview makes it and registers the
 * asset folders, and later ones empty it before they instantiate their template.
 */
#include "tools/drive/preview.h"

#include "engine/assets/assets.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"

namespace hall::drive {
namespace {

constexpr char kRootName[] = "Preview";
constexpr int kAboveEverything = 1'000'000;

Object& MakeRoot(const std::filesystem::path& content) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "distribution")) {
    if (entry.path().filename() == "BM.data") The<Assets>().AddFolder(entry.path().parent_path());
  }
  Object& root = Object::Create(kRootName);
  root.AddComponent<UiRoot>().SetDepth(kAboveEverything);
  return root;
}

}  // namespace

void SkipStartUp() {
  TemplateLibrary::Source& source = The<TemplateLibrary>().sceneSource;
  const auto usual = std::exchange(source, [](std::string_view) { return R"({"name": "Bare"})"; });
  // This step must run while the bare source is set; the usual one is then put back for later
  // scenes.
  The<World>().Step(0);
  source = usual;
}

void Preview(const std::filesystem::path& content, std::string_view address) {
  Object* root = The<World>().top().Find(kRootName);
  if (!root) root = &MakeRoot(content);
  root->DiscardChildren();
  Instantiate(address, root);
}

}  // namespace hall::drive
