// Choosing the language: at start-up, and when the player changes it. Both instances live in the registry.
#pragma once

#include "engine/base/event.h"
#include "engine/base/fwd.h"

namespace hall {

class LanguageVer {
 public:
  static LanguageVer& Ins();

  // Loads the language that the player last chose, else English, with its font. Needs the start-up bundles.
  static void InitLanguage();
  static int GetSystemLanguage();

  static void Describe(Type<LanguageVer>& type);
};

class LanguageSetting {
 public:
  // Whoever changes the language posts this afterwards, and all that is on screen follows.
  static constexpr char kChanged[] = "TAB_LANGUAGE";

  static LanguageSetting& Ins();

  int LanguageSelect() const;
  // Stores the choice and loads the texts. The font changes at the next start-up.
  void SetLanguageSelect(int number);

  // Returns to the start-up scene, by way of the flow above this layer, which listens to `returnAsked`.
  void backtoLogin() const { returnAsked.Emit(); }
  Event<> returnAsked;

  static void Describe(Type<LanguageSetting>& type);
};

}  // namespace hall
