/*
 * Drives the window manager through opening, hiding and disposing windows and checks which of them
 * run, how deep their panels lie and where the dimming collider sits. The fixture builds the
 * window templates and module tables in memory and loads them before a test opens anything. Normal
 * windows are numbered from 2 and pop-ups from 200, three panels to a window, so the expected
 * depths follow from the order of the calls.
 */
#include "ui/windows/ui_manager.h"

#include "engine/assets/assets.h"
#include "engine/assets/bundle_writer.h"
#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/widgets/sprite.h"
#include "resources/tables/table_manager.h"
#include "resources/tables/unlock_rules.h"
#include "tests/support/text_format.h"
#include "tests/support/ui_stage.h"
#include "ui/register.h"
#include "ui/windows/base_window.h"
#include "ui/windows/ui_parent.h"
#include "ui/windows/window_collider.h"

namespace hall {
namespace {

using Keys = std::vector<std::string>;

// Runs its parameter at the end of its own Show, and closes itself again while it is disposed.
struct BusyWindow : BaseWindow {
  // The parameter runs after the base Show and the proxy's registration, so a window that it opens
  // comes up while this call is still under way.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override {
    BaseWindow::Show(key, openParam, callBack);
    roles().AddProxy<Proxy>("Shared");
    if (openParam.AsFunction()) openParam.Call();
  }
  // The manager gets a Hide for a key whose window is already being disposed. The panels must not
  // be given back twice: three off 206 have to leave 203.
  void Dispose() override {
    BaseWindow::Dispose();
    UIManager::Ins().Hide(Key, true);
  }
};

constexpr char kCollider[] = R"({"name": "WinCollider", "components": [{"type": "Panel"},
  {"type": "WindowCollider", "fields": {"panel": {"$ref": 0}}}],
  "children": [{"name": "Veil", "components": [{"type": "Sprite"}, {"type": "BoxCollider"}]}]})";

// Three panels: the root, a child high above it, and a child of that one between the two.
constexpr char kWindow[] = R"({{"name": "{}", "components": [{{"type": "Panel"}}, {{"type": "BusyWindow",
  "fields": {{"uitype": "{}", "uishowtype": "{}", "uicollidertype": "Normal"}}}}],
  "children": [{{"name": "High", "active": false, "components": [{{"type": "Panel", "fields": {{"depth": 50}}}}],
  "children": [{{"name": "Middle", "components": [{{"type": "Panel", "fields": {{"depth": -20}}}}]}}]}}]}})";

struct Windows : UiStage {
  Windows() {
    RegisterEngine();
    RegisterUi(The<Types>());
    The<Types>().Add<BusyWindow>();
    Add("WinCollider", kCollider);
    for (const char* key : {"A", "C"}) Add(key, fmt::format(kWindow, key, "Normal", "DoNothing"));
    for (const char* key : {"P", "Q", "Waitting"}) Add(key, fmt::format(kWindow, key, "PopUp", "DoNothing"));
    Add("B", fmt::format(kWindow, "B", "Normal", "HideLastNormal"));
    Add("MainPage", fmt::format(kWindow, "MainPage", "Normal", "DestroyOther"));
    Add("Locked", fmt::format(kWindow, "Locked", "Normal", "DestroyOther"), "");
    Add("Bare", R"({"name": "Bare"})");
    // Finish packs what Add has gathered, so the templates must all be added before it.
    The<Assets>().Mount(kBuiltInBundle, Bundle::FromBytes(templates.Finish()));
    Fill(tables().a_openModule, "OpenModule", modules);
    Fill(tables().a_openModuleconditions, "OpenModuleconditions", {"iID: 1 iconditionType: 1"});
    ConditionalUtil::setData();
    for (const char* name : {"NormalRoot", "PopupRoot", "ColliderRoot"}) Node(root, name);
    root.AddComponent<UIParent>();
  }

  void Add(const std::string& key, const std::string& json, const std::string& condition = "para_1") {
    templates.Add({AssetKind::Template, key}, json);
    modules.push_back(
        fmt::format("szmoduleKey: '{0}' szmoudlePath: '{0}' szcondition: '{1}'", key, condition));
  }
  static void Fill(RecordTable& table, const char* file, const Keys& texts) {
    RowList rows;
    for (const std::string& text : texts) ParseText(text, *rows.emplace_back(NewRow(*FindTable(file))));
    table.LoadBin(WriteTableFile(*FindTable(file), rows));
  }

  void ShowEach(const Keys& keys) {
    for (const std::string& key : keys) ui.Show(key);
  }
  Keys Shown() const {
    Keys keys;
    for (const BaseWindow* window : root.GetComponentsInChildren<BaseWindow>()) {
      if (window->IsRunning()) keys.push_back(window->Key);
    }
    return keys;
  }
  // Panel depths are relative to the panels above them, so they are summed up to the root, which
  // is left out. In the template Middle comes to 50 - 20 = 30, below High.
  int Depth(std::string_view path) const {
    int depth = 0;
    for (Object* at = &root.At(path); at != &root; at = at->parent()) {
      if (const Panel* panel = at->GetComponent<Panel>()) depth += panel->depth();
    }
    return depth;
  }
  int ColliderDepth() const { return Depth("ColliderRoot/WinCollider"); }
  bool Dimmed() const { return root.At("ColliderRoot/WinCollider/Veil").activeSelf(); }

  BundleWriter templates;
  Keys modules;
  UIManager& ui = UIManager::Ins();
};

TEST_F(Windows, PanelsAreNumberedInTheirOrderAndGivenBack) {
  // A takes 2 to 4, P 200 to 202 and Q 203 to 205. The collider lies two below the topmost window:
  // 203 - 2 = 201.
  ShowEach({"A", "P", "Q"});
  EXPECT_EQ(Depth("NormalRoot/A"), 2);
  EXPECT_EQ(Depth("NormalRoot/A/High/Middle"), 3);
  EXPECT_EQ(Depth("NormalRoot/A/High"), 4);
  EXPECT_EQ(Depth("PopupRoot/Q"), 203);
  EXPECT_EQ(ColliderDepth(), 201);
  EXPECT_FLOAT_EQ(root.At("ColliderRoot/WinCollider/Veil").Get<Sprite>().alpha(), 0.4f);

  // The veil stays under the topmost window still open, and goes with the last.
  ui.Hide("P", true);
  EXPECT_EQ(ui.currentpopUpPanelDepth(), 203);
  EXPECT_EQ(std::pair(Dimmed(), ColliderDepth()), std::pair(true, 201));
  ui.Hide("Q", true);
  EXPECT_EQ(std::pair(Dimmed(), ColliderDepth()), std::pair(true, 0));
  ui.Hide("A", true);
  EXPECT_FALSE(Dimmed());
  ui.DisposeAll();
  EXPECT_EQ(std::pair(ui.currentNormalPanelDepth(), ui.currentpopUpPanelDepth()), std::pair(2, 200));
  EXPECT_EQ(Shown(), Keys{});
}

TEST_F(Windows, OnlyTheLastOfTheStackLeavesIt) {
  // A second Show of the last window adds no entry, but A opened again after C gets one more, and
  // the pop-up P is not listed. C is not last when it is hidden, so its entry stays.
  ShowEach({"A", "A", "C", "P", "A"});
  EXPECT_EQ(ui.NormalWindowList(), (Keys{"A", "C", "A"}));
  ui.Hide("C", false);
  EXPECT_EQ(ui.NormalWindowList(), (Keys{"A", "C", "A"}));
  ui.Hide("A", false);
  EXPECT_EQ(ui.NormalWindowList(), (Keys{"A", "C"}));
  EXPECT_EQ(Shown(), Keys{"P"});
  EXPECT_TRUE(ui.GetUIActiveInHierarchy("A"));
}

TEST_F(Windows, AWindowThatHidTheOthersBringsThemBack) {
  ShowEach({"A", "C", "P", "B"});
  EXPECT_EQ(Shown(), Keys{"B"});
  // Closing B brings back the normal windows but not the pop-up P. With nothing to bring back, as
  // in the second half, it opens MainPage.
  ui.Hide("B", true);
  EXPECT_EQ(Shown(), (Keys{"A", "C"}));

  ui.DisposeAll();
  ui.Show("B");
  ui.Hide("B", true);
  EXPECT_EQ(Shown(), Keys{"MainPage"});
}

TEST_F(Windows, AWindowThatDestroysTheOthersSparesItself) {
  ShowEach({"A", "MainPage", "C", "P"});
  const Ref<BaseWindow> mainPage = ui.GetUI("MainPage");
  ui.Show("MainPage");
  Frame();
  EXPECT_TRUE(mainPage && !mainPage->disposed());
  EXPECT_EQ(Shown(), Keys{"MainPage"});
  // Only MainPage's three panels still count, so the next number is 2 + 3 = 5.
  ui.Show("A");
  EXPECT_EQ(Depth("NormalRoot/A"), 5);
}

TEST_F(Windows, AKeyThatCannotOpenChangesNothing) {
  // Bare has a module row and a template but no window component; Unknown has neither row nor
  // template.
  ShowEach({"A", "Locked", "Bare", "Unknown"});
  ui.ShowNoLimitPopUp("Locked");
  ui.Hide("Unknown", true, Note("hidden"));
  EXPECT_EQ(Shown(), Keys{"A"});
  EXPECT_EQ(ui.CurrentOpenWinName(), "A");
  EXPECT_EQ(heard, "");
}

TEST_F(Windows, ExtraWindowsAreNotRegisteredAndCloseThemselves) {
  ui.ShowNoLimitPopUp("P");
  ui.ShowNoLimitPopUp("P");
  EXPECT_EQ(ui.GetUI("P"), nullptr);
  // The manager finds neither window by its key, so the one closed here must end itself and leave
  // its namesake running.
  root.At("PopupRoot/P").Get<BaseWindow>().Close();
  EXPECT_EQ(Shown(), Keys{"P"});
}

TEST_F(Windows, TheColliderNeverCoversTheWindowThatItServes) {
  // The waiting screen opens inside P's own Show, yet the collider stays with P at 200 - 2 = 198.
  ui.Show("P", Action([&] { ui.ShowWaitting(); }));
  EXPECT_EQ(ColliderDepth(), 198);
  EXPECT_EQ(ui.CurrentOpenWinName(), "P");
}

TEST_F(Windows, TheWaitingScreenLiesAboveAPopUpThatOutlivedAnOlderOne) {
  ShowEach({"P", "Q"});
  // Closing P lowers the counter from 206 to 203, which is Q's own first depth. A screen numbered
  // from there would lie under Q's top panel at 205.
  ui.Hide("P", true);
  ui.ShowWaitting();
  EXPECT_GT(Depth("PopupRoot/Waitting"), Depth("PopupRoot/Q/High"));
}

// Whether shown again after another opened, or numbered from a counter that a closed one lowered, the pop-up
// shown last lies above the others, with the collider between.
TEST_F(Windows, APopUpShownLastLiesAboveTheOthers) {
  ShowEach({"P", "Q"});
  // P is kept with its old numbers, 200 to 202, and would come back under Q at 203 if Show did not
  // raise it.
  ui.Hide("P", false);
  ui.Show("P");
  EXPECT_GT(Depth("PopupRoot/P"), Depth("PopupRoot/Q/High"));
  EXPECT_LT(Depth("PopupRoot/Q/High"), ColliderDepth() + 2);
  EXPECT_LT(ColliderDepth(), Depth("PopupRoot/P"));

  ui.DisposeAll();
  ShowEach({"P", "Q"});
  ui.Hide("P", true);
  ui.Show("P");
  EXPECT_GT(Depth("PopupRoot/P"), Depth("PopupRoot/Q/High"));

  // A hidden one is not in the way.
  const int raised = Depth("PopupRoot/P");
  ui.Hide("Q", false);
  ui.Hide("P", false);
  ui.Show("P");
  EXPECT_EQ(Depth("PopupRoot/P"), raised);
}

TEST_F(Windows, CallbacksMayOpenAndCloseWindows) {
  ui.Show("P", Action([&] { ui.Show("Q"); }));
  EXPECT_EQ(ui.CurrentOpenWinName(), "Q");

  ui.Hide("Q", true, [&] { ui.Show("A"); });
  EXPECT_TRUE(Dimmed());

  ui.Hide("A", true);
  // C is closed by the callback of its own Show, while P, still open, keeps the veil.
  ui.Show("C", {}, [&] { ui.Hide("C", true); });
  EXPECT_EQ(Shown(), Keys{"P"});
  EXPECT_TRUE(Dimmed());
  ui.Hide("P", true);
  EXPECT_FALSE(Dimmed());
}

TEST_F(Windows, AWindowRemovesOnlyTheRolesThatItRegistered) {
  ShowEach({"P", "Q"});
  // Q registered the same name after P, so P's disposal must leave the proxy until Q goes too.
  ui.Hide("P", true);
  Frame();
  EXPECT_TRUE(facade().HasProxy("Shared"));
  ui.Hide("Q", true);
  EXPECT_FALSE(facade().HasProxy("Shared"));
}

}  // namespace
}  // namespace hall
