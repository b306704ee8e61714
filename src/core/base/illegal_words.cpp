#include "core/base/illegal_words.h"

#include <algorithm>

#include "engine/base/registry.h"
#include "engine/base/text.h"

namespace hall {
namespace {

// What players put between the characters of a word to slip it past the filter.
constexpr std::u32string_view kSkipList =
    U" \t\r\n~!@#$%^&*()_+-={}|;':\""
    U"【】、，。《》？αβγδεζηθικλμνξοπρστυφχψωΑΒΓΔΕΖΗΘΙΚΛΜΝΞ"
    U"ΟΠΡΣΤΥΦΧΨΩ；：！…—·ˉ¨‘’“”々～‖∶＂＇｀｜〃〔〕〈〉「」『』．〖〗（）［］"
    U"｛｝ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫ⒈⒉⒊⒋⒌⒍⒎⒏⒐⒑⒒⒓⒔⒕⒖⒗⒘⒙⒚⒛㈠㈡㈢㈣㈤㈥㈦㈧㈨㈩①②"
    U"③④⑤⑥⑦⑧⑨⑩⑴⑵⑶⑷⑸⑹⑺⑻⑼⑽⑾⑿⒀⒁⒂⒃⒄⒅⒆⒇≈≡≠＝≤≥＜＞≮≯∷±＋－×÷／∫"
    U"∮∝∞∧∨∑∏∪∩∈∵∴⊥∥∠⌒⊙≌∽√§№☆★○●◎◇◆□℃‰€■△▲※→←↑↓〓¤°＃＆"
    U"＠＼︿＿￣―♂♀┌┍┎┐┑┒┓─┄┈├┝┞┟┠┡┢┣│┆┊┬┭┮┯┰┱┲┳┼┽┾┿╀╁╂╃└"
    U"┕┖┗┘┙┚┛━┅┉┤┥┦┧┨┩┪┫┃┇┋┴┵┶┷┸┹┺┻╋╊╉╈╇╆╅╄";

}  // namespace

void IllegalWordDetection::Init(std::span<const std::string> badwords) {
  auto& self = The<IllegalWordDetection>();
  for (const std::string& badword : badwords) {
    const std::u32string word = DecodeUtf8(LowerCase(badword));
    if (word.empty()) continue;
    for (size_t length = 1; length <= word.size(); ++length) self.beginnings_.insert(word.substr(0, length));
    self.words_.insert(word);
  }
}

size_t IllegalWordDetection::WordLength(std::u32string_view text) const {
  std::u32string candidate(1, text.front());
  // A word of one character gives way to a longer one from the same start.
  const size_t single = words_.contains(candidate) ? 1 : 0;
  for (size_t i = 1; i < text.size() && beginnings_.contains(candidate); ++i) {
    if (kSkipList.find(text[i]) != std::u32string_view::npos) continue;
    candidate += text[i];
    if (words_.contains(candidate)) return i + 1;
  }
  return single;
}

std::map<int, int> IllegalWordDetection::DetectIllegalWords(std::string_view text) {
  const auto& self = The<IllegalWordDetection>();
  const std::u32string characters = DecodeUtf8(LowerCase(text));
  std::map<int, int> found;
  for (size_t start = 0; start < characters.size();) {
    const size_t length = self.WordLength(std::u32string_view(characters).substr(start));
    if (length > 0) found[static_cast<int>(start)] = static_cast<int>(length);
    start += std::max<size_t>(length, 1);
  }
  return found;
}

std::string IllegalWordDetection::Filter(std::string_view text, std::string_view mask) {
  const auto found = DetectIllegalWords(text);
  if (found.empty()) return std::string(text);
  const char32_t cover = mask.empty() ? U'*' : DecodeUtf8(mask).front();
  std::u32string characters = DecodeUtf8(text);
  for (const auto& [start, length] : found) std::fill_n(characters.begin() + start, length, cover);
  return EncodeUtf8(characters);
}

std::string IllegalWordDetection::OriginalToLower(std::string_view text) { return LowerCase(text); }

bool IllegalWordDetection::EnsuranceLower(std::string_view text) { return LowerCase(text) != text; }

}  // namespace hall
