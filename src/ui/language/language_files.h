// The grammar of the language files: one "id=text" to a line, where a backslash and an n break the text's
// line. A line whose id is no number is passed over.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hall {

// A text may hold one equals sign; a line with more is passed over. The first entry of an id wins.
std::unordered_map<int, std::string> ParseTextTable(std::string_view file);

// By game mode, which is the id's thousands. A tip ends at its first equals sign.
std::map<int, std::vector<std::string>> ParseLoadingTips(std::string_view file);

// The same without the ids, which here may be anything.
std::vector<std::string> ParsePhrases(std::string_view file);

}  // namespace hall
