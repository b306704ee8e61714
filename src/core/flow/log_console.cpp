#include "core/flow/log_console.h"

#include <algorithm>

#include "core/base/offer.h"
#include "core/services/performance_setting.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"

namespace hall {
namespace {

constexpr float kFpsInterval = 0.5f;
// Laying out the whole log for every new line would cost more than a frame; "Copy" gives all of it.
constexpr size_t kShownEntries = 300;

std::string_view ColourOf(LogLevel type) {
  if (type >= LogLevel::Error) return "ff6b78";
  return type == LogLevel::Warn ? "ffe94a" : "ffffff";
}

}  // namespace

void LogConsole::OnEnable() {
  listener_.emplace([this](LogLevel type, std::string_view message) { HandleLog(type, message); });
}

void LogConsole::OnStart() {
  const Object& view = Instantiate("Prefab/Common/LogConsole", &object());
  fps_ = view.At("Fps").Get<Label>();
  window_ = view.At("Console");
  lastInterval_ = Time::Real();

  OnTap(*this, view.At("Open"), [this] { visible = !visible; });
  OnTap(*this, window_->At("Clear"), [this] { Clear(); });
  OnTap(*this, window_->At("Copy"), [this] { CopyLogs(); });
  window_->At("Collapse").Get<Toggle>().onChange.Add(*this, [this](bool on) {
    collapse = on;
    outdated_ = true;
  });
  OnDragStep(*this, window_->At("TitleBar"), [this](Vec2 pixels) {
    window_->SetLocalXY(Vec2(window_->localPosition()) + pixels / The<Screen>().PixelsPerUnit());
  });
}

void LogConsole::OnUpdate() {
  if (!window_) return;
  const float acceleration = The<Device>().Acceleration();
  if (shakeToOpen && acceleration * acceleration > shakeAcceleration) visible = true;
  Collect();
  CountFrame();
  window_->SetActive(visible);
  if (visible && std::exchange(outdated_, false)) ShowLogs();
}

void LogConsole::CountFrame() {
  ++frames_;
  const float passed = Time::Real() - lastInterval_;
  if (passed <= kFpsInterval) return;
  fps_->SetText(fmt::format(" FPS:{:.2f}", static_cast<float>(std::exchange(frames_, 0)) / passed));
  lastInterval_ = Time::Real();
}

void LogConsole::HandleLog(LogLevel type, std::string_view message) {
  const std::lock_guard lock(mutex_);
  heard_.push_back({type, std::string(message)});
}

void LogConsole::Collect() {
  const std::lock_guard lock(mutex_);
  outdated_ = outdated_ || !heard_.empty();
  std::ranges::move(heard_, std::back_inserter(logs_));
  heard_.clear();
  while (restrictLogCount && std::ssize(logs_) > std::max(maxLogs, 0)) logs_.pop_front();
}

std::vector<LogConsole::Entry> LogConsole::ShownLogs() {
  Collect();
  std::vector<Entry> shown;
  for (const Entry& entry : logs_) {
    if (!collapse || shown.empty() || shown.back().message != entry.message) shown.push_back(entry);
  }
  return shown;
}

void LogConsole::ShowLogs() {
  const std::vector<Entry> shown = ShownLogs();
  std::string text;
  for (const Entry& entry : std::span(shown).last(std::min(shown.size(), kShownEntries))) {
    text += fmt::format("[{}]{}[-]\n", ColourOf(entry.type), EscapeMarkup(entry.message));
  }
  window_->At("Lines/View/Label").Get<Label>().SetText(text);
}

void LogConsole::Clear() {
  Collect();
  logs_.clear();
  outdated_ = true;
}

void LogConsole::CopyLogs() {
  Collect();
  std::string text;
  for (const Entry& entry : logs_) text += (text.empty() ? "" : "\n") + entry.message;
  The<Device>().SetClipboard(text);
}

void LogConsole::Describe(Type<LogConsole>& type) {
  using C = LogConsole;
  type.FIELD(C, visible).FIELD(C, collapse).FIELD(C, shakeToOpen).FIELD(C, shakeAcceleration);
  type.FIELD(C, restrictLogCount).FIELD(C, maxLogs).METHOD(C, HandleLog).METHOD(C, Clear).METHOD(C, CopyLogs);
}

void FpsShow::OnCreate() {
  APerformanceSetting::SetFluentMode(true);
  label_ = Instantiate("Prefab/Common/FpsShow", &object()).At("Fps").Get<Label>();
}

void FpsShow::OnUpdate() {
  ++frames_;
  time_ += Time::Delta();
  if (time_ < 1) return;
  label_->SetText(fmt::format("FPS: {}", std::exchange(frames_, 0)));
  time_ = 0;
}

}  // namespace hall
