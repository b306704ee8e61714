/*
 * Opens a zip of assets, indexes its table of contents and decodes its members on request. Open
 * reads the contents into two parallel lists, the entries and their slots. Search goes from a path
 * through its last segment to an entry, and Decoded turns that entry into an asset and keeps it in
 * its slot until UnloadUnused drops it. The entries must stay where they are after opening, since
 * callers hold pointers to them and a slot is found by its entry's address.
 */
#include "engine/assets/bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <istream>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace hall {
namespace {

// A few hostile bytes must not be able to ask for gigabytes.
constexpr zip_uint64_t kMaxMemberSize = 64 << 20;
constexpr std::array<std::string_view, 13> kExtensions{".png",   ".jpg",    ".jpeg", ".txt", ".json",
                                                       ".bytes", ".wav",    ".ogg",  ".mp3", ".ttf",
                                                       ".lua",   ".prefab", "."};

using Segments = std::vector<std::string>;

// Lower-cases ASCII letters and drops empty segments in front and between, so
// "/UI\Icons//Play.PNG" gives ui, icons, play. The list starts with one empty segment, so back()
// is there even for an empty path.
Segments SegmentsOf(std::string_view path) {
  Segments segments(1);
  for (const char c : path) {
    if (c != '/' && c != '\\') {
      segments.back() += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    } else if (!segments.back().empty()) {
      segments.emplace_back();
    }
  }
  std::string& last = segments.back();
  const auto extension =
      std::ranges::find_if(kExtensions, [&](auto ending) { return last.ends_with(ending); });
  if (extension != kExtensions.end()) last.resize(last.size() - extension->size());
  return segments;
}

// Counts equal segments from the end and stops at the shorter list: ui/play against icons/ui/play
// gives 2.
size_t SharedTail(const Segments& a, const Segments& b) {
  return static_cast<size_t>(std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin());
}

struct ZipError : zip_error_t {
  ZipError() { zip_error_init(this); }
  ~ZipError() { zip_error_fini(this); }
};

}  // namespace

struct Bundle::State {
  struct Slot {
    std::string member;
    Segments path;
    // How many of the last segments of `path` come from the name and not the folder: 2 for
    // "icons/play" in "ui".
    size_t nameSegments;
    std::shared_ptr<const void> decoded;
    std::string forms;  // the name that all forms of the asset share, when it has several
  };

  void Open(zip_source_t* source, ZipError& error);
  void ReadContents();
  void MarkForms();
  std::string ReadMember(const std::string& member) const;
  // Takes the index from the address, so `entry` must be the element of `entries` itself and not a
  // copy.
  Slot& SlotOf(const AssetEntry& entry) { return slots.at(static_cast<size_t>(&entry - entries.data())); }

  std::string bytes;           // what `zip` reads, unless it reads a file
  std::filesystem::path file;  // that it reads
  // Declared after `bytes`, so it is destroyed first, while the buffer it reads still exists.
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
  std::vector<std::string> fallbacks;
  std::vector<AssetEntry> entries;
  std::vector<Slot> slots;  // one for each entry
  std::unordered_map<std::string, std::vector<size_t>> byLastSegment;
};

void Bundle::State::Open(zip_source_t* source, ZipError& error) {
  if (source) zip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!zip) {
    // A failed open leaves the source with the caller. Freeing null, when the source itself could
    // not be made, does nothing.
    zip_source_free(source);
    throw BundleError(fmt::format("The bundle cannot be opened: {}", zip_error_strerror(&error)));
  }
  try {
    ReadContents();
  } catch (const nlohmann::json::exception& fault) {
    throw BundleError(fmt::format("The bundle's table of contents is damaged: {}", fault.what()));
  }
}

void Bundle::State::ReadContents() {
  const auto contents = nlohmann::json::parse(ReadMember(kBundleContents));
  contents.at("fallbacks").get_to(fallbacks);
  for (const auto& listed : contents.at("assets")) {
    const auto kind = AssetKindNamed(listed.at("kind").get<std::string>());
    if (!kind) continue;  // from a newer packer
    AssetEntry entry{*kind, listed.at("name"), listed.value("folder", "")};
    entry.size = listed.value("size", entry.size);
    entry.border = listed.value("border", entry.border);

    slots.push_back(
        {listed.at("member"), SegmentsOf(entry.folder + "/" + entry.name), SegmentsOf(entry.name).size()});
    // The index the entry is about to get, so this must come before the push below. The slot just
    // added has the same one.
    byLastSegment[slots.back().path.back()].push_back(entries.size());
    entries.push_back(std::move(entry));
  }
  // Waits for the whole list, as a form may be listed before the asset it belongs to.
  MarkForms();
}

// An asset "name~form" and the one named "name" beside it are forms of one.
void Bundle::State::MarkForms() {
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string base = WithoutForm(entries[i].name);
    if (base == entries[i].name) continue;
    slots[i].forms = base;
    const Segments baseSegments = SegmentsOf(base);
    const auto namesakes = byLastSegment.find(baseSegments.back());
    if (namesakes == byLastSegment.end()) continue;
    for (const size_t other : namesakes->second) {
      // The index compares just the last segment, so kind, folder and the rest of the name are
      // checked here.
      if (entries[other].kind == entries[i].kind && entries[other].folder == entries[i].folder &&
          SegmentsOf(entries[other].name) == baseSegments) {
        slots[other].forms = base;
      }
    }
  }
}

std::string Bundle::State::ReadMember(const std::string& member) const {
  const auto damaged = [&](std::string_view why) {
    return BundleError(fmt::format("\"{}\" cannot be read from its bundle: {}", member, why));
  };
  zip_stat_t facts;
  if (zip_stat(zip.get(), member.c_str(), 0, &facts) != 0) throw damaged(zip_strerror(zip.get()));
  if (facts.size > kMaxMemberSize) throw damaged("it is too large");
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), facts.index, 0),
                                                                zip_fclose);
  if (!file) throw damaged(zip_strerror(zip.get()));

  std::string data(facts.size, '\0');
  const zip_int64_t count = zip_fread(file.get(), data.data(), data.size());
  // The checksum is compared only by the read that meets the end.
  char beyond = 0;
  // A failed first read is passed on as it is, so one test covers both reads and `count` is not
  // negative in the cast below.
  const zip_int64_t surplus = count < 0 ? count : zip_fread(file.get(), &beyond, 1);
  if (surplus < 0) throw damaged(zip_file_strerror(file.get()));
  if (surplus > 0) throw damaged("it is longer than listed");
  if (static_cast<size_t>(count) != data.size()) throw damaged("it is cut short");
  return data;
}

Bundle::Bundle(std::shared_ptr<State> state) : state_(std::move(state)) {}
Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& path) {
  auto state = std::make_unique<State>();
  state->file = path;
  ZipError error;
  state->Open(zip_source_file_create(path.c_str(), 0, -1, &error), error);
  return std::shared_ptr<Bundle>(new Bundle(std::move(state)));
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
  auto state = std::make_unique<State>();
  state->bytes = std::move(bytes);
  ZipError error;
  // The source reads the string's buffer without copying it, so the bytes must be in their final
  // place in the state first.
  state->Open(zip_source_buffer_create(state->bytes.data(), state->bytes.size(), 0, &error), error);
  return std::shared_ptr<Bundle>(new Bundle(std::move(state)));
}

std::shared_ptr<Bundle> Bundle::FromStream(std::istream& stream) {
  std::string bytes;
  std::array<char, 1 << 16> block;
  do {
    stream.read(block.data(), block.size());
    // The read that meets the end fails yet may have delivered bytes, so they are kept before the
    // loop tests the stream: 100000 bytes come as 65536 and 34464.
    bytes.append(block.data(), static_cast<size_t>(stream.gcount()));
  } while (stream);
  if (stream.bad()) throw BundleError("The bundle's stream cannot be read");
  return FromBytes(std::move(bytes));
}

const std::vector<AssetEntry>& Bundle::entries() const { return state_->entries; }
const std::vector<std::string>& Bundle::fallbacks() const { return state_->fallbacks; }

// Builds from the slot's bare name, so a second call replaces the prefix instead of adding one:
// "flag" in folder "ui" of bundle "hud" gives "hud:ui/flag".
void Bundle::SetName(std::string_view name) {
  const std::string prefix = name == kBuiltInBundle ? "" : std::string(name) + ":";
  for (AssetEntry& entry : state_->entries) {
    const State::Slot& slot = state_->SlotOf(entry);
    if (slot.forms.empty()) continue;
    entry.forms = prefix + (entry.folder.empty() ? "" : entry.folder + "/") + slot.forms;
  }
}

// With form "de", "ui/flag" is tried as "ui/flag~de" and then as itself. A path that already names
// a form is taken as it is.
Bundle::Match Bundle::Search(std::string_view path, std::optional<AssetKind> kind,
                             std::string_view form) const {
  Segments wanted = SegmentsOf(path);
  if (!form.empty() && wanted.back().find(kFormMark) == std::string::npos) {
    Segments inForm = wanted;
    inForm.back() = FormName(inForm.back(), form);
    if (const Match match = SearchSegments(inForm, kind); match.entry) return match;
  }
  return SearchSegments(wanted, kind);
}

Bundle::Match Bundle::SearchSegments(const std::vector<std::string>& wanted,
                                     std::optional<AssetKind> kind) const {
  const auto namesakes = state_->byLastSegment.find(wanted.back());
  if (namesakes == state_->byLastSegment.end()) return {};

  Match best;
  for (const size_t index : namesakes->second) {
    const AssetEntry& entry = state_->entries[index];
    if (kind && entry.kind != *kind) continue;
    const State::Slot& slot = state_->slots[index];
    const size_t shared = SharedTail(wanted, slot.path);
    const Likeness likeness{shared, shared >= slot.nameSegments};
    // Shared segments count first and a whole name breaks the tie. For "play", an asset named
    // "play" in "ui" beats one named "ui/play": both share 1 segment, but only the first has its
    // full name matched.
    if (likeness > best.likeness) {
      // This also sets the rival back to null, since an earlier tie was at a lower likeness.
      best = {&entry, likeness};
    } else if (likeness == best.likeness) {
      best.rival = &entry;
    }
  }
  return best;
}

std::optional<AssetKind> Bundle::KindOf(std::string_view path) const {
  const AssetEntry* entry = Search(path).entry;
  return entry ? std::optional(entry->kind) : std::nullopt;
}

std::string Bundle::Read(const AssetEntry& entry) const {
  return state_->ReadMember(state_->SlotOf(entry).member);
}

// Decodes on the first request and answers from the slot after that. A failure leaves the slot
// empty, so the next request tries again.
std::shared_ptr<const void> Bundle::Decoded(const AssetEntry& entry, Decoder decode) {
  std::shared_ptr<const void>& decoded = state_->SlotOf(entry).decoded;
  if (decoded) return decoded;
  std::string bytes = Read(entry);
  // An asset of a file may read its bytes again, from the file itself once the bundle is closed.
  AssetSource source;
  if (!state_->file.empty()) {
    // A weak pointer, so that an asset in use does not keep its bundle open. Once the state is
    // gone, each call opens the file anew for one member.
    source = [state = std::weak_ptr<const State>(state_), file = state_->file,
              member = state_->SlotOf(entry).member] {
      if (const auto open = state.lock()) return open->ReadMember(member);
      return FromFile(file)->state_->ReadMember(member);
    };
  }
  try {
    decoded = decode(entry, std::move(bytes), source);
  } catch (const std::exception& fault) {
    throw BundleError(
        fmt::format("The {} \"{}\" is damaged: {}", NameOf(entry.kind), entry.name, fault.what()));
  }
  return decoded;
}

size_t Bundle::UnloadUnused() {
  size_t count = 0;
  for (State::Slot& slot : state_->slots) {
    // One owner means the slot alone; zero means nothing is decoded, which must not be counted.
    if (slot.decoded.use_count() != 1) continue;
    slot.decoded.reset();
    ++count;
  }
  return count;
}

}  // namespace hall
