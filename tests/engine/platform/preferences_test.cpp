/*
 * Checks that plain and sealed preferences survive from one store object to the next, and that
 * unusable files give an empty store. Each new object stands for a fresh start of the program and
 * reads what earlier ones wrote to the data folder. No test calls a save, so every change must
 * reach the file by itself.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/registry.h"
#include "engine/platform/device.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

fs::path DataFile(const char* name) { return The<Device>().DataFolder() / name; }

TEST(Preferences, ValuesKeepTheirKindAcrossStarts) {
  Preferences first;
  first.SetInt("Music", 0);
  first.SetFloat("Sensitivity", 1);
  first.SetString("名", "值\n\"");
  first.SetString("gone", "x");
  first.DeleteKey("gone");

  const Preferences second;
  EXPECT_EQ(second.GetInt("Music", 1), 0);
  EXPECT_EQ(second.GetFloat("Sensitivity"), 1);
  // A value is not converted between kinds: the stored float 1 read as an int gives the fallback
  // 7.
  EXPECT_EQ(second.GetInt("Sensitivity", 7), 7);
  EXPECT_EQ(second.GetString("名"), "值\n\"");
  EXPECT_FALSE(second.HasKey("gone"));
}

TEST(Preferences, AMalformedFileIsSetAside) {
  for (const char* content : {"", "{\"Music\": ", "[1]", "\xff\xfe"}) {
    ReplaceFile(DataFile("preferences.json"), content);
    Preferences store;
    EXPECT_FALSE(store.HasKey("Music"));
    // The unusable bytes are kept unaltered under another name, and the store can be written again
    // at once.
    EXPECT_EQ(ReadFile(DataFile("preferences.json.damaged")), content);
    store.SetInt("Music", 1);
    EXPECT_EQ(Preferences().GetInt("Music"), 1);
  }
}

TEST(SealedPreferences, AreUnreadableAndPrivate) {
  SealedPreferences().SetString("password", "hunter22");
  EXPECT_EQ(SealedPreferences().GetString("password"), "hunter22");
  EXPECT_EQ(ReadFile(DataFile("preferences.sealed"))->find("hunter22"), std::string::npos);
  for (const char* name : {"preferences.sealed", "preferences.key"}) {
    EXPECT_EQ(fs::status(DataFile(name)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST(SealedPreferences, StartEmptyWhenChangedCutOrKeyless) {
  SealedPreferences().SetString("token", "t");
  const std::string sealed = *ReadFile(DataFile("preferences.sealed"));
  std::string changed = sealed;
  // Flipping a single bit is enough to have the whole file rejected.
  changed.back() ^= 1;
  for (const std::string& damaged : {changed, sealed.substr(0, 9)}) {
    ReplaceFile(DataFile("preferences.sealed"), damaged);
    EXPECT_FALSE(SealedPreferences().HasKey("token"));
  }
  // The intact file goes back first, so that the missing key alone accounts for the empty store.
  ReplaceFile(DataFile("preferences.sealed"), sealed);
  fs::remove(DataFile("preferences.key"));
  EXPECT_FALSE(SealedPreferences().HasKey("token"));
}

}  // namespace
}  // namespace hall
