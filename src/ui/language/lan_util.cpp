/*
 * Answers lookups of texts, files, tips and phrases in the current language. The language's number
 * and its table of texts sit in the shared `language()` object; the language list, the caches, the
 * font and the atlas sit in one Localisation record in the registry. The list has to be loaded
 * before isSupport or GetLangFlag can find anything, and setLanData has to run before texts are
 * looked up, since it sets the number that file paths are built from. Tips and phrases are read
 * when first asked for and then kept.
 */
#include "ui/language/lan_util.h"

#include <map>
#include <optional>

#include "core/base/illegal_words.h"
#include "core/base/language.h"
#include "core/base/string_util.h"
#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/helpers/loaded_template.h"
#include "ui/language/language_files.h"

namespace hall {
namespace {

constexpr char kLanguageList[] = "Lang/language";
constexpr char kUsualFlag[] = "en_us";
constexpr char kUsualFont[] = "Font/方正宋黑简体";
constexpr char kMyanmarFont[] = "Font/Zawgyi-One";

struct Localisation {
  // Set by the first setLanData and not cleared when the language changes later.
  bool isInitializelang = false;
  // The entries of the language list by language number; empty until the list has been read.
  std::map<int, Value> lanConfig;
  std::map<std::string, std::vector<std::string>> chatList;
  std::map<int, std::map<int, std::vector<std::string>>> loadingTips;  // by language, then by game
  std::string gameFont;
  std::string gameMultLanAtlas;
};

Localisation& State() { return The<Localisation>(); }

// A file that cannot be loaded reads as empty text, so callers treat missing and empty files
// alike.
std::string Read(const std::string& path) {
  return SyncLoadManager::Ins().LoadStringFile(path, true).value_or("");
}

std::string InLanguageFolder(std::string_view name) {
  return fmt::format("lanPackage/{}/{}", language().number, name);
}

// The number stands in the path twice: "lang.txt" in language 10 is "lanPackage/10/10_lang.txt".
std::string ReadNumbered(std::string_view name) {
  return Read(InLanguageFolder(fmt::format("{}_{}", language().number, name)));
}

void LoadSensitiveWords() {
  const std::string words = ReadNumbered("MinGanCi.txt");
  // With no words to read, Init is not called and the detection keeps what it had.
  if (!StringUtil::isNullOrEmpty(words)) IllegalWordDetection::Init(SplitText(words, '|'));
}

// Scripts pass an id or a file's name, and the arguments as a list or one by one.
Value ValueForScript(const Value& what, const Value& first, const Value& second, const Value& third) {
  if (what.IsNil()) return {};
  if (what.IsText()) return LanUtil::getValue(what.AsText());
  // Goes past LanUtil::getValue, so an id without a text is not reported as a fault here, and
  // placeholders stay unfilled.
  if (first.IsNil()) return language().Text(what.As<int>());
  std::vector<std::string> args;
  for (const Value& arg :
       first.kind() == Value::Kind::List ? first.AsList() : Value::List{first, second, third}) {
    // Nil arguments are dropped and later ones move up: 5, nil, 7 fills "{0}" with 5 and "{1}"
    // with 7.
    if (!arg.IsNil()) args.push_back(arg.ToString());
  }
  return LanUtil::Format(what.As<int>(), args);
}

}  // namespace

int LanUtil::CurrentLanguage() { return language().number; }

bool LanUtil::isInitializelang() { return State().isInitializelang; }

std::string LanUtil::getValue(int id) {
  const Language& current = language();
  // Before the first load each id would be missing, so a fault is reported only afterwards.
  if (State().isInitializelang && !current.texts.contains(id)) ReportFault("there is no text {}", id);
  return current.Text(id);
}

std::string LanUtil::Format(int id, std::span<const std::string> args) {
  const std::string text = getValue(id);
  if (text.empty()) return std::to_string(id);
  return args.empty() ? text : StringUtil::FillPlaceholders(text, args);
}

std::string LanUtil::getValue(const std::string& fileName) {
  // The extension is added only where the name has none: "rules" and "rules.txt" both read
  // "lanPackage/10/rules.txt" in language 10. Unlike the numbered files, the name gets no number
  // in front.
  const bool hasExtension = fileName.find(".txt") != std::string::npos;
  const std::string text = Read(InLanguageFolder(hasExtension ? fileName : fileName + ".txt"));
  return StringUtil::isNullOrEmpty(text) ? fileName : text;
}

std::vector<std::string> LanUtil::GetLoadingTips(int gameType) {
  // The entry is made before the file is read, so a language whose file is missing keeps an empty
  // entry and is not read again. Each language has its own entry, so a change of language reads
  // its own tips.
  const auto [tips, isNew] = State().loadingTips.try_emplace(language().number);
  if (isNew) tips->second = ParseLoadingTips(ReadNumbered("LoadingTips.txt"));
  const auto group = tips->second.find(gameType);
  return group == tips->second.end() ? std::vector<std::string>() : group->second;
}

std::vector<std::string> LanUtil::GetChatData(const std::string& langPath) {
  // Kept by path alone, so a path has to differ between languages for its phrases to differ.
  const auto [list, isNew] = State().chatList.try_emplace(langPath);
  if (isNew) list->second = ParsePhrases(Read(langPath));
  return list->second;
}

bool LanUtil::isSupport(int lan) { return State().lanConfig.contains(lan); }

std::string LanUtil::GetLangFlag() {
  const auto description = State().lanConfig.find(CurrentLanguage());
  // The usual flag stands in both for a language outside the list and for an entry without a
  // "langflag".
  if (description == State().lanConfig.end()) return kUsualFlag;
  return description->second["langflag"].Or<std::string>(kUsualFlag);
}

const std::string& LanUtil::GameFont() { return State().gameFont; }

std::string LanUtil::GameMultLanAtlas() {
  if (State().gameMultLanAtlas.empty()) Log::Error("获取多语言Atlas失败");
  return State().gameMultLanAtlas;
}

void LanUtil::loadMultLanAtlasSuccess(const LoadReturn& load) {
  const Object* prototype = LoadedTemplate(load, load.param.Or<std::string>(""));
  const Sprite* sprite = prototype ? prototype->GetComponentInChildren<Sprite>() : nullptr;
  // When the template or its sprite is not found, the atlas from an earlier load stays.
  if (sprite) State().gameMultLanAtlas = sprite->atlas();
}

void LanUtil::LoadLanguageList() {
  // A failed read leaves the list empty, so the next call tries again; after a success, further
  // calls do nothing.
  if (!State().lanConfig.empty()) return;
  const auto text = The<Assets>().Find<std::string>(kLanguageList);
  const auto list = text ? ParseJson(*text) : std::nullopt;
  if (!list || list->kind() != Value::Kind::Map) return Log::Error("the language list cannot be read");
  for (const auto& [name, description] : list->AsMap()) {
    // An entry without an id counts as -1 and is left out; 0 is a valid language number.
    if (const int id = description["id"].Or(-1); id >= 0) State().lanConfig[id] = description;
  }
}

void LanUtil::setLanData(int number) {
  // Comes first, because the readers below build their paths from this number.
  language().number = number;
  // Pictures with words lie beside the English ones, under the language's number.
  The<Assets>().ChooseForm(number == GameLanguage::English ? "" : std::to_string(number));
  LoadSensitiveWords();
  // Replaces the whole table, so no text of the previous language remains under an id that the new
  // file lacks.
  language().texts = ParseTextTable(ReadNumbered("lang.txt"));
  State().isInitializelang = true;
}

void LanUtil::LoadFont() {
  // Goes by the current language, so it has to run after setLanData.
  State().gameFont = CurrentLanguage() == GameLanguage::Myanmar ? kMyanmarFont : kUsualFont;
}

void LanUtil::Describe(Type<LanUtil>& type) {
  type.Static("CurrentLanguage", &CurrentLanguage)
      .Static("isInitializelang", &isInitializelang)
      .Static("getValue", &ValueForScript)
      .Static("GetLoadingTips", &GetLoadingTips)
      .Static("GetChatData", &GetChatData)
      .Static("isSupport", &isSupport)
      .Static("GetLangFlag", &GetLangFlag)
      .Static("GameFont", &GameFont)
      .Static("GameMultLanAtlas", &GameMultLanAtlas)
      .Static("loadMultLanAtlasSuccess", &loadMultLanAtlasSuccess)
      .Static("LoadMultLanAtlas", [] {});
}

}  // namespace hall
