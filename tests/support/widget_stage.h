// A UI root with a few pictures, table rows and effect templates for the widgets to work with.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/bundle_writer.h"
#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/resource_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "tests/support/text_format.h"
#include "tests/support/ui_stage.h"
#include "ui/register_widgets.h"

namespace hall {

// Adds the registered types, mounted bundles and loaded tables that real widgets rely on. The base
// constructor runs first, so the root exists and has had one frame before the types are registered
// here.
class WidgetStage : public UiStage {
 protected:
  WidgetStage() {
    RegisterEngine();
    RegisterWidgets(The<Types>());
    // Matches `kFrame`, the sixtieth of a second that Frame() steps.
    Time::SetTargetFrameRate(60);
  }

  template <class T>
  T& Add(Object& parent, const std::string& name = "Part") {
    return Node(parent, name).AddComponent<T>();
  }
  static void Frames(int count) {
    while (count-- > 0) Frame();
  }
  static Vec2 At(const Object& object) { return object.localPosition(); }

  // A bundle of pictures of 300 by 200, and of templates that are one bare object.
  static void Mount(const std::string& bundle, const std::vector<std::string>& pictures,
                    const std::vector<std::string>& templates = {}) {
    BundleWriter writer;
    // The image is only 3 by 2 pixels; the size that widgets see is the one stated in the entry
    // below.
    const std::string png = Image(3, 2).EncodePng();
    for (const std::string& name : pictures) {
      writer.Add({.kind = AssetKind::Picture, .name = name, .folder = "test", .size = {300, 200}}, png);
    }
    for (const std::string& name : templates) {
      // For "Fx" this gives {"name": "Fx"}.
      writer.Add({.kind = AssetKind::Template, .name = name}, R"({"name": ")" + name + R"("})");
    }
    The<Assets>().Mount(bundle, Bundle::FromBytes(writer.Finish()));
  }

  // Takes the rows through the binary form, so LoadBin() does the reading as it would for a packed
  // table. The row's message name picks the table, which must therefore be one that FindTable()
  // knows.
  template <class Row>
  static void Load(AGame_RecordTable<Row>& table, std::initializer_list<std::string> texts) {
    RowList rows;
    for (const std::string& text : texts) rows.push_back(std::make_shared<Row>(ParseText<Row>(text)));
    table.LoadBin(WriteTableFile(*FindTable(Row::descriptor()->name()), rows));
  }

  // Effects 1001, 1003, 1040 and 1091, and 2000 for fast devices only, all from one template.
  static void OfferEffects(const std::vector<std::string>& builtInPictures = {}) {
    Mount("builtin", builtInPictures, {"Fx"});
    // The leading blank separates this from the number before it, as in "keyId: 1001
    // szGameObjectName: ...".
    const std::string path = R"( szGameObjectName: "Fx" szPcPath: "Fx")";
    Load(tables().a_GOMappingTable, {"keyId: 1001" + path, "keyId: 1003" + path, "keyId: 1040" + path,
                                     "keyId: 1091" + path, "keyId: 2000 igroup: 2" + path});
    // The mapping is built from the table's rows, so the table has to be loaded first.
    SyncLoadManager::Ins().InitGoName2PathMapping(tables().a_GOMappingTable);
  }
};

}  // namespace hall
