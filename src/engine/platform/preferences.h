// Small values kept between starts, in the data folder. Every change is written at once and whole, so a kill
// leaves the old file or the new one. Both stores live in the registry.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace hall {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // A key that is absent, or holds a value of another kind, reads as the fall-back.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Whether `file`, relative to the data folder, is one of the files that the stores write there.
  static bool IsStoreFile(const std::filesystem::path& file);

 protected:
  explicit PreferenceStore(std::string_view fileName);

  // An unreadable file is logged and set aside, and the store starts empty.
  void Load();

  // Between the values' text and the file's bytes. Decoding throws when the file is damaged.
  virtual std::string Encode(std::string text) const { return text; }
  virtual std::string Decode(std::string bytes) const { return bytes; }

 private:
  using Stored = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Stored value);
  void Save() const;

  std::filesystem::path file_;
  std::map<std::string, Stored, std::less<>> values_;
};

// Settings and marks that anyone may read.
class Preferences final : public PreferenceStore {
 public:
  Preferences();
};

// Account values, tokens and receipts, encrypted under a key that is made for this install and readable only
// by its user.
class SealedPreferences final : public PreferenceStore {
 public:
  SealedPreferences();

 private:
  std::string Encode(std::string text) const override;
  std::string Decode(std::string bytes) const override;

  std::string key_;
};

}  // namespace hall
