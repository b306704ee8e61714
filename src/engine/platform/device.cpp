/*
 * Gathers the machine's facts and fixed folders on construction and answers the rest on demand.
 * Calls that need a desktop window first ask whether SDL's video is running; without it the
 * clipboard stays in this object and the screen saver is left alone. The data folder is chosen
 * late: the first use without `SetDataFolder` makes a scratch one. `UniqueId` may be that first
 * use, so the lasting folder should be set before it.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sodium.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/uri.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "game-hall";
constexpr const char* kInstallIdFile = "install-id";

using Identity = std::array<unsigned char, 16>;

std::string Hex(const Identity& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// A file that is missing or cannot be read gives an empty line, which `UniqueId` takes as having
// no id there.
std::string FirstLine(const fs::path& file) {
  std::ifstream stream(file);
  std::string line;
  std::getline(stream, line);
  return line;
}

std::string TakeText(char* text) {
  // SDL leaves the text for the caller to free. The returned string is copied before `owned` lets
  // go of it, and a null pointer gives an empty string.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
  return text ? text : "";
}

DeviceFacts ReadFacts() {
  DeviceFacts facts;
  // If the system does not tell its name, both texts stay empty and the counts below are still
  // filled in.
  if (utsname system{}; uname(&system) == 0) {
    facts.model = fmt::format("Desktop ({})", system.machine);
    facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  facts.processorCount = SDL_GetCPUCount();
  facts.systemMemoryMb = SDL_GetSystemRAM();
  return facts;
}

bool HasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

// `builtinFolder` is derived from `applicationFolder`, which works because the header declares
// that one first. A program in /opt/hall/bin finds its files in /opt/hall/content/builtin.
Device::Device()
    : applicationFolder(ProgramFolder()),
      builtinFolder(applicationFolder.parent_path() / "content/builtin"),
      facts(ReadFacts()) {}

fs::path Device::UserDataFolder() {
  // An empty variable counts as unset. Without a home either, the path is relative to the current
  // folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / kFolderName;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share" / kFolderName;
}

const fs::path& Device::DataFolder() {
  // Runs once, as the path is no longer empty afterwards. A scratch folder lives as long as this
  // object, even if another folder is set later.
  if (dataFolder_.empty()) dataFolder_ = scratchFolder_.emplace().path();
  return dataFolder_;
}

void Device::SetDataFolder(const fs::path& folder) {
  // The folder must exist before `canonical` can resolve it. Either call throws when it fails, and
  // `dataFolder_` then keeps its old value.
  fs::create_directories(folder);
  dataFolder_ = fs::canonical(folder);
}

std::string Device::UniqueId() {
  if (sodium_init() < 0) throw std::runtime_error("The cryptography library does not start");
  Identity id;
  // The machine's own id must not leave the machine, so servers see a digest of it.
  if (const std::string machine = FirstLine("/etc/machine-id"); !machine.empty()) {
    // The user's number is part of the source, so two users of one machine get different ids.
    // Changing the folder name or this format would change the id of every machine that has one.
    const std::string source = fmt::format("{}:{}:{}", kFolderName, machine, getuid());
    crypto_generichash(id.data(), id.size(), reinterpret_cast<const unsigned char*>(source.data()),
                       source.size(), nullptr, 0);
    return Hex(id);
  }
  const fs::path file = DataFolder() / kInstallIdFile;
  // Without a machine id, a random one is drawn once, written to the data folder and read back on
  // later calls.
  if (std::string stored = FirstLine(file); !stored.empty()) return stored;
  randombytes_buf(id.data(), id.size());
  ReplaceFile(file, Hex(id));
  return Hex(id);
}

Reachability Device::NetworkReachability() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::None;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> release(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // One running link besides the loopback is enough. This tells of a local link, not that a
    // server can be reached, and it never answers `Carrier`.
    if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK))
      return Reachability::LocalNetwork;
  }
  return Reachability::None;
}

std::string Device::Clipboard() const {
  return HasWindowSystem() ? TakeText(SDL_GetClipboardText()) : clipboard_;
}

void Device::SetClipboard(const std::string& text) {
  // Kept in both cases, since `Clipboard` reads this copy while there is no window.
  clipboard_ = text;
  if (HasWindowSystem()) SDL_SetClipboardText(text.c_str());
}

bool Device::OpenAddress(const std::string& address) {
  // Addresses come from servers, and the desktop would just as well run a local program for one.
  if (address.starts_with("mailto:")) return HandToDesktop(address);
  if (const std::optional<Uri> uri = Uri::Parse(address); uri && uri->IsWeb())
    return HandToDesktop(uri->text);
  Log::Warn("Only web and mail addresses are opened");
  return false;
}

bool Device::HandToDesktop(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Warn("Cannot open the address: {}", SDL_GetError());
  return false;
}

void Device::KeepScreenAwake(bool awake) {
  if (HasWindowSystem()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace hall
