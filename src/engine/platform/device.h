// The machine the client runs on: its folders, its facts, and what its desktop lends (clipboard, browser).
// One instance, in the registry; the sandbox and tests put a subclass there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/files.h"

namespace hall {

enum class PlatformKind { Desktop, Android, Ios };
enum class Reachability { None, Carrier, LocalNetwork };

struct DeviceFacts {
  PlatformKind platform = PlatformKind::Desktop;
  std::string model;
  std::string operatingSystem;
  int processorCount = 1;
  int systemMemoryMb = 0;
  std::string graphicsName;  // The display fills it in when it opens.
  int graphicsMemoryMb = 0;  // 0 where the driver does not tell, as on a desktop.
};

// What the client asks of the display. A desktop window draws the same way whatever they say.
struct QualitySettings {
  int level = 2;
  int antiAliasing = 0;  // Samples per pixel; 0 is off.
  bool verticalSync = true;
};

class Device {
 public:
  Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;

  // The folder in the user's home where an installed client keeps its data.
  static std::filesystem::path UserDataFolder();

  // The writable folder; it exists. Until one is set it is a scratch folder that is removed with this object.
  const std::filesystem::path& DataFolder();
  void SetDataFolder(const std::filesystem::path& folder);

  // Stable across starts and, where the machine has an identity, across installs.
  virtual std::string UniqueId();
  virtual Reachability NetworkReachability() const;
  // How hard the device is being moved, in g. A desktop lies still.
  virtual float Acceleration() const { return 0; }

  // Without a window the clipboard is private to this process.
  virtual std::string Clipboard() const;
  virtual void SetClipboard(const std::string& text);

  // Shows a web page or a "mailto" address in the user's own program. False for any other kind of address, or
  // when there is no such program.
  bool OpenAddress(const std::string& address);

  void KeepScreenAwake(bool awake);

  std::filesystem::path applicationFolder;  // Where the program lies.
  std::filesystem::path builtinFolder;      // The read-only files shipped with it.
  DeviceFacts facts;
  QualitySettings quality;
  bool quitRequested = false;  // The main loop ends after the frame in which this is set.

 protected:
  virtual bool HandToDesktop(const std::string& address);

 private:
  std::filesystem::path dataFolder_;
  std::optional<TemporaryFolder> scratchFolder_;
  std::string clipboard_;
};

}  // namespace hall
