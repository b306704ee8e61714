/*
 * Tests the download, check and loading of the Lua scripts against a local test site. Each test
 * signs with a fresh key pair whose public half goes into the deployment settings. Update serves a
 * version list and a signed pack, runs the routine to its end and returns its verdict; Loaded then
 * shows which scripts are really on disk. The site keeps what it was last given, so later runs see
 * the same files unless a test serves new ones.
 */
#include "core/flow/script_update.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sodium.h>

#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/scramble.h"
#include "engine/base/files.h"
#include "resources/pack/upk_format.h"
#include "tests/support/settle.h"
#include "tests/support/test_site.h"

namespace hall {
namespace {

constexpr uint8_t kLuaKey = 0xa5;
using Files = std::map<std::string, std::string>;

class ScriptUpdateTest : public testing::Test {
 protected:
  ScriptUpdateTest() {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    EXPECT_GE(sodium_init(), 0);
    crypto_sign_keypair(publicKey.data(), secretKey_.data());
    // The key is written as two hex digits per byte, zero-padded so that small bytes keep their
    // width.
    deployment().scriptPublicKey = fmt::format("{:02x}", fmt::join(publicKey, ""));
    deployment().luaKey = kLuaKey;
    globals().EntranceAddress = {site_.Url("/")};
  }

  // The signature is detached and served beside the file under the added suffix .sig, so a test
  // can change one without the other.
  void ServeSigned(const std::string& path, const std::string& bytes) {
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                         secretKey_.data());
    site_.Serve(path, {bytes});
    site_.Serve(path + ".sig", {signature});
  }

  // Lays out a pack as its table followed by the scrambled scripts. The data must follow in the
  // order of the entries, and the size noted for each is that of its plain text.
  static std::string Pack(const Files& scripts) {
    std::vector<OneFileInfor> entries;
    for (const auto& [path, text] : scripts) {
      entries.push_back(
          {.size = static_cast<int>(text.size()), .path = path, .data = Scramble(text, kLuaKey)});
    }
    std::string pack = LayOutPackTable(entries);
    for (const OneFileInfor& entry : entries) pack += entry.data;
    return pack;
  }

  // The list carries the version on its first line and the script names on the lines after it.
  bool Update(const std::string& list, const std::string& pack) {
    site_.Serve("/LuaScripts/LuaVersion.ver", {list});
    ServeSigned("/LuaScripts/Lua.upk", pack);
    return Update();
  }

  // Runs an update against whatever the site serves now. The updater lives in this frame and owns
  // the routine, so the routine has to be finished before the return.
  bool Update() {
    ScriptUpdate update;
    const RoutineHandle run = The<Routines>().Start(update, update.Run());
    Settle(10);
    EXPECT_TRUE(run.IsDone());
    return update.succeeded();
  }

  // The dictionary is cleared first, so scripts left from an earlier load cannot hide one that is
  // gone from disk.
  static Files Loaded() {
    globals().LuaScriptsDic.clear();
    ScriptUpdate::LoadLuaScriptsText();
    return {globals().LuaScriptsDic.begin(), globals().LuaScriptsDic.end()};
  }

  int Downloads() const { return site_.CountOf("/LuaScripts/Lua.upk"); }

  TestSite site_;
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey_{};
};

TEST_F(ScriptUpdateTest, LoadsScriptsByNameWithTheirTextIntact) {
  ASSERT_TRUE(Update("1\na.lua",
                     Pack({{"Lua/x/a.lua", "-- 你好"}, {"Lua/y/a.lua", "second"}, {"Lua/b.v2.lua", "b"}})));
  // The name runs from the last slash to the first dot, so b.v2.lua loads as b. Of two scripts
  // with the same name the first path wins: Lua/x/a.lua, not Lua/y/a.lua.
  EXPECT_EQ(Loaded(), (Files{{"a", "-- 你好"}, {"b", "b"}}));
}

TEST_F(ScriptUpdateTest, DownloadsOnlyForAnotherVersionOrAMissingScript) {
  const std::string pack = Pack({{"Lua/a.lua", "one"}});
  ASSERT_TRUE(Update("1\na.lua", pack));
  ASSERT_TRUE(Update());
  EXPECT_EQ(Downloads(), 1);

  // The version still matches, so only the missing file can cause the second download.
  std::filesystem::remove(globals().LuaRoot + "/Lua/a.lua");
  ASSERT_TRUE(Update());
  EXPECT_EQ(Downloads(), 2);

  ASSERT_TRUE(Update("2\nb.lua", Pack({{"Lua/b.lua", "two"}})));
  // A new version replaces the old set as a whole: script a is gone, not merely joined by b.
  EXPECT_EQ(Loaded(), (Files{{"b", "two"}}));
}

TEST_F(ScriptUpdateTest, EveryFailureKeepsTheLastGoodScriptsAndTheirVersion) {
  const std::string next = Pack({{"Lua/a.lua", "two"}});
  // Each action spoils one thing in an otherwise good update. The last two are signed correctly,
  // so the signature passes and only the check of the pack's content can refuse them.
  const std::pair<const char*, Action> failures[] = {
      {"no list", [&] { site_.Serve("/LuaScripts/LuaVersion.ver", {.status = 500}); }},
      {"no signature", [&] { site_.Serve("/LuaScripts/Lua.upk.sig", {.status = 404}); }},
      {"tampered", [&] { site_.Serve("/LuaScripts/Lua.upk", {Pack({{"Lua/a.lua", "bad"}})}); }},
      {"cut short",
       [&] { site_.Serve("/LuaScripts/Lua.upk", {.body = next, .manner = TestSite::Manner::Cut}); }},
      {"signed but damaged", [&] { ServeSigned("/LuaScripts/Lua.upk", next.substr(0, next.size() - 1)); }},
      {"no scripts in it", [&] { ServeSigned("/LuaScripts/Lua.upk", Pack({{"Other/a.lua", "two"}})); }},
  };
  ASSERT_TRUE(Update("1\na.lua", Pack({{"Lua/a.lua", "one"}})));
  for (const auto& [name, spoil] : failures) {
    // The good files are served again in every round, because the previous round's damage is still
    // on the site.
    site_.Serve("/LuaScripts/LuaVersion.ver", {"2\na.lua"});
    ServeSigned("/LuaScripts/Lua.upk", next);
    spoil();
    EXPECT_FALSE(Update()) << name;
    EXPECT_EQ(Loaded(), (Files{{"a", "one"}})) << name;
    // If the new version were noted after a failure, the next run would take the update as done
    // and not try again.
    EXPECT_EQ(ReadFile(globals().LuaRoot + "/LuaVersion.ver"), "1") << name;
  }
}

TEST_F(ScriptUpdateTest, TheUpdateScriptRunsOnlyWhenSigned) {
  ASSERT_TRUE(Update("1", Pack({{"Lua/Global/AppConfig.lua", "ran = 0"}})));
  ASSERT_TRUE(LuaMgr::InitStart());
  const auto run = [] {
    const Tracked owner;
    The<Routines>().Start(owner, ScriptUpdate::LuaUpdateCode());
    Settle(5);
    return LuaMgr::Global().Get("ran").AsInt();
  };
  const std::string path = "//LuaUpdateCode/Windows/luaUpdateCode.txt";
  ServeSigned(path, "ran = 1");
  EXPECT_EQ(run(), 1);
  // Only the text changes and the old signature stays, so the new script is refused and ran keeps
  // its 1.
  site_.Serve(path, {"ran = 2"});
  EXPECT_EQ(run(), 1);
}

}  // namespace
}  // namespace hall
