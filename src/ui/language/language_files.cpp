/*
 * Turns the contents of language files into tables and lists. Entries does the shared work of
 * cutting a file into lines and lines into pieces at the equals signs; each parser then decides
 * which pieces to keep and how to file them.
 */
#include "ui/language/language_files.h"

#include "engine/base/text.h"

namespace hall {
namespace {

constexpr int kTipsPerMode = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Pieces = std::vector<std::string>;

// Each line that has an equals sign, split at all of them.
std::vector<Pieces> Entries(std::string_view file) {
  // Left in place, the mark would become part of the first line's id.
  if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());
  std::vector<Pieces> entries;
  for (const std::string& line : SplitText(Replaced(Trimmed(file), "\r\n", "\n"), '\n')) {
    // Done after the split into lines, so that a written "\n" breaks the text without ending the
    // entry.
    Pieces pieces = SplitText(Replaced(line, "\\n", "\n"), '=');
    if (pieces.size() >= 2) entries.push_back(std::move(pieces));
  }
  return entries;
}

}  // namespace

std::unordered_map<int, std::string> ParseTextTable(std::string_view file) {
  std::unordered_map<int, std::string> texts;
  for (const Pieces& pieces : Entries(file)) {
    const auto id = ParseInt(pieces[0]);
    if (!id || pieces.size() > 3) continue;
    // Puts back the sign that the split removed: "7=a=b" gives text 7 as "a=b".
    texts.try_emplace(*id, pieces.size() == 2 ? pieces[1] : pieces[1] + '=' + pieces[2]);
  }
  return texts;
}

std::map<int, std::vector<std::string>> ParseLoadingTips(std::string_view file) {
  std::map<int, std::vector<std::string>> tips;
  for (const Pieces& pieces : Entries(file)) {
    // Whole-number division picks the mode: tip 3012 goes to mode 3.
    if (const auto id = ParseInt(pieces[0])) tips[*id / kTipsPerMode].push_back(pieces[1]);
  }
  return tips;
}

std::vector<std::string> ParsePhrases(std::string_view file) {
  std::vector<std::string> phrases;
  for (const Pieces& pieces : Entries(file)) phrases.push_back(pieces[1]);
  return phrases;
}

}  // namespace hall
