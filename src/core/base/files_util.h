// Local files: folder operations for scripts, and the JSON record files in the data folder. Failures are
// thrown as std::runtime_error unless an operation answers whether it worked.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace hall {

struct FilesUtil {
  // Moves the folder, despite its name.
  static void copyDir(const std::string& sourcePath, const std::string& destPath);
  static void createDirectory(const std::string& path);
  // Writes the first `length` bytes of `info`, unless the file exists.
  static void CreateFile(const std::string& path, const std::string& name, std::string_view info, int length);
  static bool removeDirectory(const std::string& dir);
  static bool removeFile(const std::string& file);
  static bool RemoveFiles(const std::string& path, const std::string& filesName);
  static std::string getFileName(const std::string& url);
  static std::string getFileNameWithoutExtension(const std::string& url);

  // The text of a file in the data folder; empty when there is none. Record files are named after an account,
  // so here and below a name that would leave the folder is logged and refused.
  static std::string GetJsonString(std::string_view name);
  // `obj` is plain data, or a record whose type is declared.
  static bool SaveJsonString(const Value& obj, std::string_view name);
  static std::string ObjToString(const Value& obj);

  // A text that is no JSON, or does not fit, is logged and gives an empty record.
  template <class T>
  static T StringToObj(std::string_view str) {
    try {
      return ReadJson(str).As<T>();
    } catch (const ValueError& error) {
      Log::Error("a stored record is damaged: {}", error.what());
      return T{};
    }
  }

  // Appends a line to the nine-line machine's log of results.
  static void writeNLSlotoRes(std::string_view str);

 private:
  static Value ReadJson(std::string_view str);
};

}  // namespace hall
