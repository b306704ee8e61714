/*
 * Picks the language at start-up and on the player's request, and hands it to LanUtil to load.
 * Both ways pass the number through Carried, which falls back to English for a language outside
 * the list. The language list therefore has to be loaded first, which InitLanguage does.
 */
#include "ui/language/language_setting.h"

#include "engine/base/type.h"
#include "engine/platform/preferences.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr char kChoiceKey[] = "UserSelectLanguage";

// A number that names no language of the list has no texts to read, and is taken as one that cannot be read.
int Carried(int number) {
  // English passes even when the list could not be read, so there is a language to fall back on.
  if (number == GameLanguage::English || LanUtil::isSupport(number)) return number;
  Log::Error("the client has no texts in language {}; English is read", number);
  return GameLanguage::English;
}

}  // namespace

LanguageVer& LanguageVer::Ins() { return The<LanguageVer>(); }

void LanguageVer::InitLanguage() {
  LanUtil::LoadLanguageList();
  const Preferences& preferences = The<Preferences>();
  if (!preferences.HasKey(kChoiceKey)) Log::Error("玩家未更改语言");
  // The system language counts only while no choice is stored. A fallback to English made here is
  // not written to the preferences.
  LanUtil::setLanData(Carried(preferences.GetInt(kChoiceKey, GetSystemLanguage())));
  LanUtil::LoadFont();
}

int LanguageVer::GetSystemLanguage() { return GameLanguage::English; }

void LanguageVer::Describe(Type<LanguageVer>& type) {
  type.Single()
      .Static("Ins", &Ins)
      .Static("InitLanguage", &InitLanguage)
      .Static("GetSystemLanguage", &GetSystemLanguage);
}

LanguageSetting& LanguageSetting::Ins() { return The<LanguageSetting>(); }

int LanguageSetting::LanguageSelect() const { return LanUtil::CurrentLanguage(); }

void LanguageSetting::SetLanguageSelect(int number) {
  number = Carried(number);
  // Stores the number after the check, so a refused language is saved as English.
  The<Preferences>().SetInt(kChoiceKey, number);
  LanUtil::setLanData(number);
}

void LanguageSetting::Describe(Type<LanguageSetting>& type) {
  type.Single()
      .Static("Ins", &Ins)
      .Computed("LanguageSelect", &LanguageSetting::LanguageSelect, &LanguageSetting::SetLanguageSelect)
      .Method("backtoLogin", &LanguageSetting::backtoLogin);
}

}  // namespace hall
