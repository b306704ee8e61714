#include "engine/platform/preferences.h"

#include <sodium.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/platform/device.h"

namespace hall {
namespace {

using nlohmann::json;

constexpr const char* kPlainFile = "preferences.json";
constexpr const char* kSealedFile = "preferences.sealed";
constexpr const char* kKeyFile = "preferences.key";
constexpr size_t kSealOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* Raw(const std::string& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string InstallKey() {
  if (sodium_init() < 0) throw std::runtime_error("The cryptography library does not start");
  const std::filesystem::path file = The<Device>().DataFolder() / kKeyFile;
  if (auto stored = ReadFile(file); stored && stored->size() == crypto_secretbox_KEYBYTES) return *stored;
  std::string key(crypto_secretbox_KEYBYTES, '\0');
  crypto_secretbox_keygen(Raw(key));
  ReplaceFile(file, key, FileAccess::OwnerOnly);
  return key;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string_view fileName) : file_(The<Device>().DataFolder() / fileName) {}

bool PreferenceStore::IsStoreFile(const std::filesystem::path& file) {
  return file == kPlainFile || file == kSealedFile || file == kKeyFile;
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void PreferenceStore::Set(std::string_view key, Stored value) {
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  Save();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  Save();
}

void PreferenceStore::Load() {
  auto bytes = ReadFile(file_);
  if (!bytes) return;
  try {
    // Parsed without exceptions, whose messages would quote the content.
    const json stored = json::parse(Decode(std::move(*bytes)), nullptr, false);
    if (!stored.is_object()) throw std::runtime_error("it is not a JSON object");
    for (const auto& [key, value] : stored.items()) {
      if (value.is_number_integer()) values_[key] = value.get<int>();
      if (value.is_number_float()) values_[key] = value.get<float>();
      if (value.is_string()) values_[key] = value.get<std::string>();
    }
  } catch (const std::runtime_error& error) {
    Log::Error("The preferences in {} are set aside: {}", file_.string(), error.what());
    std::error_code ignored;
    std::filesystem::rename(file_, file_.string() + ".damaged", ignored);
  }
}

void PreferenceStore::Save() const {
  json stored = json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&](const auto& held) { stored[key] = held; }, value);
  }
  ReplaceFile(file_, Encode(stored.dump(1, ' ', false, json::error_handler_t::replace)),
              FileAccess::OwnerOnly);
}

Preferences::Preferences() : PreferenceStore(kPlainFile) { Load(); }

SealedPreferences::SealedPreferences() : PreferenceStore(kSealedFile), key_(InstallKey()) { Load(); }

// The file is a fresh nonce followed by the sealed box.
std::string SealedPreferences::Encode(std::string text) const {
  std::string bytes(kSealOverhead + text.size(), '\0');
  randombytes_buf(Raw(bytes), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(Raw(bytes) + crypto_secretbox_NONCEBYTES, Raw(text), text.size(), Raw(bytes),
                        Raw(key_));
  return bytes;
}

std::string SealedPreferences::Decode(std::string bytes) const {
  if (bytes.size() < kSealOverhead) throw std::runtime_error("it is cut short");
  std::string text(bytes.size() - kSealOverhead, '\0');
  if (crypto_secretbox_open_easy(Raw(text), Raw(bytes) + crypto_secretbox_NONCEBYTES,
                                 bytes.size() - crypto_secretbox_NONCEBYTES, Raw(bytes), Raw(key_)) != 0) {
    throw std::runtime_error("it was changed, or sealed under another key");
  }
  return text;
}

}  // namespace hall
