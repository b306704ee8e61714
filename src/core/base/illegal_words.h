// The filter that masks sensitive words in chat texts and nicknames. The language loader gives it the words.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace hall {

class IllegalWordDetection {
 public:
  // Adds to the words already known.
  static void Init(std::span<const std::string> badwords);

  // Start to length, in characters, of each word in `text`. Case is ignored, and so are blanks and symbols
  // inside a word. The shortest word from a start wins, and the scan goes on behind it.
  static std::map<int, int> DetectIllegalWords(std::string_view text);

  // `text` with every character of every detected word replaced by the first character of `mask`.
  static std::string Filter(std::string_view text, std::string_view mask = "*");

  static std::string OriginalToLower(std::string_view text);
  // True when `text` holds an ASCII capital.
  static bool EnsuranceLower(std::string_view text);

 private:
  // The length of the word at the front of `text`, skipped symbols included; 0 when none stands there.
  size_t WordLength(std::u32string_view text) const;

  std::unordered_set<std::u32string> words_;
  std::unordered_set<std::u32string> beginnings_;
};

}  // namespace hall
