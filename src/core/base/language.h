// The current language and its texts. The localisation in ui/ fills it; it lives this low so that sounds,
// tables and time texts can follow the language too.
#pragma once

#include <string>
#include <unordered_map>

namespace hall {

struct Language {
  static constexpr int kChinese = 6;
  static constexpr int kEnglish = 10;
  static constexpr int kSimplifiedChinese = 40;
  static constexpr int kTraditionalChinese = 41;
  static constexpr int kMyanmar = 100;

  // The text of `id`, or the id in decimal when there is none.
  std::string Text(int id) const {
    const auto found = texts.find(id);
    return found == texts.end() ? std::to_string(id) : found->second;
  }

  int number = kEnglish;
  std::unordered_map<int, std::string> texts;
};

Language& language();

}  // namespace hall
