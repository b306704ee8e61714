/*
 * Collects assets and then writes them as one zip in memory, with a table of contents that Bundle
 * reads back. Finish adds each distinct run of bytes as a member, lists every entry with the
 * member it uses, and adds the contents last, once all member names are known. Equal input gives
 * equal output because the date is fixed and the items keep their order.
 */
#include "engine/assets/bundle_writer.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

namespace hall {
namespace {

// 1 January 1980 in the DOS layout: day 1, month 1 shifted by 5, year 0 counted from 1980.
constexpr zip_uint16_t kFirstDosDay = 1 << 5 | 1;
constexpr zip_uint32_t kFastestDeflate = 1;

// A zip that grows in memory. The bytes given to Add must live until Finish.
class Archive {
 public:
  Archive() {
    // The archive takes over one reference and gives it up on closing; this one keeps the bytes
    // for Finish.
    zip_source_keep(memory_.get());
    zip_.reset(zip_open_from_source(memory_.get(), ZIP_TRUNCATE, nullptr));
    if (!zip_) throw std::bad_alloc();
  }

  void Add(const std::string& member, std::string_view bytes, bool compress) {
    zip_source_t* source = zip_source_buffer(zip_.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t added = zip_file_add(zip_.get(), member.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0) {
      zip_source_free(source);
      Fail();
    }
    const auto index = static_cast<zip_uint64_t>(added);
    zip_file_set_dostime(zip_.get(), index, 0, kFirstDosDay, 0);
    zip_set_file_compression(zip_.get(), index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, kFastestDeflate);
  }

  std::string Finish() {
    if (zip_close(zip_.get()) != 0) Fail();
    // A successful close has freed the archive, so the deleter must not. After a failed one it
    // still must.
    static_cast<void>(zip_.release());
    zip_stat_t facts;
    zip_source_stat(memory_.get(), &facts);
    std::string bytes(facts.size, '\0');
    zip_source_open(memory_.get());
    zip_source_read(memory_.get(), bytes.data(), bytes.size());
    zip_source_close(memory_.get());
    return bytes;
  }

 private:
  [[noreturn]] void Fail() const {
    throw std::runtime_error(fmt::format("The bundle cannot be written: {}", zip_strerror(zip_.get())));
  }

  // Declared before zip_, so it outlives the archive that writes to it.
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory_{
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free};
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

// Leaves out what equals the default, which ReadContents fills in again.
nlohmann::json Listing(const AssetEntry& entry, const std::string& member) {
  nlohmann::json listed{{"kind", NameOf(entry.kind)}, {"name", entry.name}, {"member", member}};
  if (!entry.folder.empty()) listed["folder"] = entry.folder;
  if (entry.size != AssetEntry().size) listed["size"] = entry.size;
  if (entry.border != AssetEntry().border) listed["border"] = entry.border;
  return listed;
}

}  // namespace

BundleWriter& BundleWriter::Add(AssetEntry entry, std::string bytes) {
  items_.push_back({std::move(entry), std::move(bytes)});
  return *this;
}

BundleWriter& BundleWriter::AddText(std::string name, std::string text) {
  return Add({AssetKind::Text, std::move(name)}, std::move(text));
}

BundleWriter& BundleWriter::AddFallback(std::string bundle) {
  fallbacks_.push_back(std::move(bundle));
  return *this;
}

std::string BundleWriter::Finish() const {
  Archive archive;
  nlohmann::json assets = nlohmann::json::array();
  // Assets with the same bytes share one member.
  std::unordered_map<std::string_view, std::string> members;
  for (const auto& [entry, bytes] : items_) {
    // The first asset with these bytes names the member. The keys are views into items_, which
    // stays unchanged here.
    const auto [member, isNew] =
        members.try_emplace(bytes, fmt::format("{}/{}{}{}", NameOf(entry.kind), entry.folder,
                                               entry.folder.empty() ? "" : "/", entry.name));
    const bool compressedAlready = entry.kind == AssetKind::Picture || entry.kind == AssetKind::Sound;
    if (isNew) archive.Add(member->second, bytes, !compressedAlready);
    assets.push_back(Listing(entry, member->second));
  }
  // A named string and not a temporary, because its bytes are read only in archive.Finish.
  const std::string contents = nlohmann::json{{"fallbacks", fallbacks_}, {"assets", assets}}.dump();
  archive.Add(kBundleContents, contents, true);
  return archive.Finish();
}

}  // namespace hall
