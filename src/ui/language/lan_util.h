// Looks up what the player reads in the current language: texts by id, whole files, loading tips and phrases.
// Its state lives in the registry.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

#include "engine/base/fwd.h"
#include "ui/language/game_language.h"

namespace hall {

struct LoadReturn;

class LanUtil {
 public:
  // A `GameLanguage`.
  static int CurrentLanguage();
  static bool IsChinese() { return CurrentLanguage() == GameLanguage::ChineseSimplified; }
  // Whether the current language's texts are loaded.
  static bool isInitializelang();

  // A missing text reads as its id, and is a fault. For a number that a server sent, use `CheckResult`
  // (ui/windows/prompts.h) or `language().Text`.
  static std::string getValue(int id);
  // With "{0}", "{1}"... filled in. Here an empty text reads as its id too.
  template <class First, class... Rest>
  static std::string getValue(int id, const First& first, const Rest&... rest) {
    return Format(id, std::vector<std::string>{fmt::to_string(first), fmt::to_string(rest)...});
  }
  static std::string Format(int id, std::span<const std::string> args);
  // A whole file of the language's folder; its name when it is missing or blank.
  static std::string getValue(const std::string& fileName);

  // These two are read once, in the language of the first request. Empty when there are none.
  static std::vector<std::string> GetLoadingTips(int gameType);
  static std::vector<std::string> GetChatData(const std::string& langPath);

  static bool isSupport(int lan);
  static std::string GetLangFlag();

  // An address for `Label::SetFont`.
  static const std::string& GameFont();
  // An atlas for `Sprite::SetAtlas`; empty, with an error logged, until one is loaded.
  static std::string GameMultLanAtlas();
  // Takes the atlas of the sprite on the template that the load's parameter names.
  static void loadMultLanAtlasSuccess(const LoadReturn& load);

  static void Describe(Type<LanUtil>& type);

 private:
  friend class LanguageSetting;
  friend class LanguageVer;

  static void LoadLanguageList();
  // Makes it the current language, and loads its texts and sensitive words.
  static void setLanData(int number);
  static void LoadFont();
};

}  // namespace hall
