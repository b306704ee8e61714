/*
 * Handles files and folders, and turns Values into JSON text and back. Functions that take a
 * folder and a name, or a name in the data folder, join them through Inside, which refuses a name
 * that leaves the folder; those that take a whole path use it as it is. Saving flattens records
 * into maps before the text is made. Some failures throw and others return false or an empty text,
 * so a caller must know which to expect.
 */
#include "core/base/files_util.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/base/global_variable.h"
#include "core/base/string_util.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/type.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

constexpr int kIndent = 4;

std::optional<fs::path> Inside(const std::string& folder, std::string_view name) {
  auto path = JoinInside(folder, name);
  if (!path) Log::Error("the file name \"{}\" leaves its folder", name);
  return path;
}

// `value` with every record in it turned into a map of its stored fields.
Value Flattened(const Value& value) {
  if (value.kind() == Value::Kind::List) {
    Value::List items;
    for (const Value& item : value.AsList()) items.push_back(Flattened(item));
    return items;
  }
  Value::Map members;
  if (value.kind() == Value::Kind::Map) {
    for (const auto& [name, member] : value.AsMap()) members.emplace(name, Flattened(member));
    return members;
  }
  const TypeInfo* type = value.kind() == Value::Kind::Box ? The<Types>().Of(value) : nullptr;
  // Plain values end up here, and so does a box of a type that the table does not know; both are
  // returned unchanged.
  if (!type) return value;
  for (const auto& field : type->fields) {
    if (field->stored) members.emplace(field->name, Flattened(field->Get(value)));
  }
  return members;
}

}  // namespace

// Moves rather than copies: the source is gone afterwards. std::filesystem throws when the rename
// fails, for instance between two file systems.
void FilesUtil::copyDir(const std::string& sourcePath, const std::string& destPath) {
  fs::rename(sourcePath, destPath);
}

void FilesUtil::createDirectory(const std::string& path) { fs::create_directories(path); }

void FilesUtil::CreateFile(const std::string& path, const std::string& name, std::string_view info,
                           int length) {
  const auto file = Inside(path, name);
  // An existing file keeps its content, and the call still counts as a success.
  if (file && fs::exists(*file)) return;
  // `length` cuts the text: "hello" with 3 writes "hel", a negative length writes an empty file,
  // and one beyond the end writes the whole text.
  if (!file || !ReplaceFile(*file, info.substr(0, static_cast<size_t>(std::max(length, 0))))) {
    throw std::runtime_error("cannot create " + name);
  }
}

bool FilesUtil::removeDirectory(const std::string& dir) {
  return fs::is_directory(dir) && fs::remove_all(dir) > 0;
}
bool FilesUtil::removeFile(const std::string& file) { return fs::is_regular_file(file) && fs::remove(file); }

bool FilesUtil::RemoveFiles(const std::string& path, const std::string& filesName) {
  const auto file = Inside(path, filesName);
  std::error_code error;
  return file && fs::is_regular_file(*file, error) && fs::remove(*file, error);
}

std::string FilesUtil::getFileName(const std::string& url) { return StringUtil::getFileNameByPath(url); }

std::string FilesUtil::getFileNameWithoutExtension(const std::string& url) {
  const std::string name = getFileName(url);
  // Cuts at the last dot, so "a.tar.gz" gives "a.tar"; with no dot rfind returns npos and the
  // whole name stays.
  return name.substr(0, name.rfind('.'));
}

std::string FilesUtil::GetJsonString(std::string_view name) {
  const auto file = Inside(globals().PersistentDataPath, name);
  return file ? ReadFile(*file).value_or("") : "";
}

bool FilesUtil::SaveJsonString(const Value& obj, std::string_view name) {
  const auto file = Inside(globals().PersistentDataPath, name);
  return file && ReplaceFile(*file, ObjToString(obj));
}

std::string FilesUtil::ObjToString(const Value& obj) {
  return nlohmann::json::parse(ToJson(Flattened(obj))).dump(kIndent);
}

Value FilesUtil::ReadJson(std::string_view str) {
  // Empty text counts as an empty map, whereas broken JSON throws a ValueError.
  if (StringUtil::isNullOrEmpty(str)) return Value::Map();
  std::string error;
  auto parsed = ParseJson(str, &error);
  if (!parsed) throw ValueError(error);
  return *parsed;
}

void FilesUtil::writeNLSlotoRes(std::string_view str) {
  std::ofstream file(globals().PersistentDataPath + "/SlotoRes.txt", std::ios::app);
  // The flush brings a failed write to light here; without it the text might still sit in the
  // buffer and fail unnoticed when the stream closes.
  if (!(file << str << '\n' << std::flush)) Log::Info("写入失败");
}

}  // namespace hall
