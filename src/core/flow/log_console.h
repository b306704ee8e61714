// On-screen aids for developers. Each draws over everything, from a built-in template of its own.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

class Label;

// The frame rate, and a button that opens a window with the log. The core object adds it when `iOpenDebugTxt`
// is set.
class LogConsole : public Component {
 public:
  struct Entry {
    LogLevel type;
    std::string message;
  };

  // From any thread.
  void HandleLog(LogLevel type, std::string_view message);
  // Oldest first; with `collapse`, without those that repeat the one before.
  std::vector<Entry> ShownLogs();
  void Clear();
  // Puts every entry on the clipboard.
  void CopyLogs();

  bool visible = false;
  bool collapse = false;
  bool shakeToOpen = false;
  float shakeAcceleration = 3;
  bool restrictLogCount = false;
  int maxLogs = 500;

  static void Describe(Type<LogConsole>& type);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { listener_.reset(); }

 private:
  // Takes in what has been heard since the last call.
  void Collect();
  void CountFrame();
  void ShowLogs();

  std::mutex mutex_;
  std::vector<Entry> heard_;
  std::optional<LogListener> listener_;
  std::deque<Entry> logs_;
  bool outdated_ = true;

  Ref<Label> fps_;
  Ref<Object> window_;
  float lastInterval_ = 0;
  int frames_ = 0;
};

// The frame rate alone, for any scene that places it.
class FpsShow : public Component {
 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Ref<Label> label_;
  int frames_ = 0;
  float time_ = 0;
};

}  // namespace hall
