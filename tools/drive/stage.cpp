/*
 * Drives the client frame by frame, either beside an in-process sandbox on a stepped clock or
 * alone against an entrance on the real clock. The constructor settles which, and later code tells
 * the two apart by whether sandbox_ is set. Start ends the earlier client, makes a registry,
 * prepares the services and only then constructs the client that Step moves on. now_ is never set
 * back, so a restarted client joins a clock that has already run. Start, Stop and Step end by
 * throwing whatever faults the journal holds.
 */
#include "tools/drive/stage.h"

#include <SDL_events.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "app/client.h"
#include "core/services/audio_manager.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/base/wall_clock.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/http_exchange.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "net/connection_managers.h"
#include "net/heartbeat.h"
#include "net/pacer.h"
#include "sandbox/device/device_forms.h"
#include "sandbox/features.h"
#include "tests/games/skeletons/skeletons.h"
#include "tools/drive/traffic.h"

namespace hall::drive {
namespace {

using namespace std::chrono_literals;

// The touch screen's device, as the window system numbers it.
constexpr SDL_TouchID kTouchScreen = 1;

// Bounds how far back Touch can date a finger: 32 frames are about half a second at 60 frames a
// second.
constexpr size_t kShownKept = 32;

// Rounds to the nearest millisecond, so frames at 1/60, 2/60 and 3/60 of a second become 17, 33
// and 50.
uint32_t Milliseconds(double seconds) { return static_cast<uint32_t>(std::llround(seconds * 1000)); }

// Every journey begins at this moment, a Monday's noon.
constexpr auto kOpening = std::chrono::sys_days(2026y / 6 / 15) + 12h;

void StorePreferences(const Value::Map& values) {
  Preferences& preferences = The<Preferences>();
  for (const auto& [key, value] : values) {
    switch (value.kind()) {
      case Value::Kind::Int: preferences.SetInt(key, value.As<int>()); break;
      case Value::Kind::Float: preferences.SetFloat(key, value.As<float>()); break;
      default: preferences.SetString(key, value.AsText());
    }
  }
}

// A sandbox in another process publishes its settings; any other entrance is taken to serve this build's
// content.
Value::Map SettingsOfEntrance(const Options& options) {
  const std::string entrance = options.entrance + (options.entrance.ends_with('/') ? "" : "/");
  const HttpReply published =
      Exchange(HttpRequest::Get(entrance + sandbox::kPublishedSettings).WithTimeout(5));
  const std::optional<Value> parsed = published.Ok() ? ParseJson(published.body) : std::nullopt;
  Value::Map settings = parsed ? parsed->AsMap() : sandbox::PackedSettings(options.content);
  // Both names are overwritten even when the settings were published, so the client goes to the
  // entrance it was given. SettingsJson applies the setup's own settings later, and those can
  // still replace them.
  settings["FormalDress"] = settings["TestDress"] = Value::List{entrance};
  return settings;
}

}  // namespace

Stage::Stage(Options options) : options_(std::move(options)) {
  if (!options_.entrance.empty()) return;
  sandbox_ = std::make_unique<sandbox::Sandbox>(sandbox::Options{options_.content, options_.seed, kOpening});
  sandbox::AddFeatures(*sandbox_);
  AddSkeletonServers(*sandbox_);
  sandbox_->web().Record();
  // The prompter keeps a reference to the sandbox. prompter_ is declared after sandbox_, so it is
  // destroyed first.
  prompter_ = std::make_unique<Prompter>(*sandbox_);
}

// Defined here because the header only declares Client and Registry, and unique_ptr needs the
// whole types to delete them.
Stage::~Stage() = default;

void Stage::Start(const Value& setup) {
  Stop();
  Deployment settings = Deployment::Parse(SettingsJson(setup["settings"]));
  registry_ = std::make_unique<Registry>();
  // Frame times and finger state belong to the client that has gone. With the list empty, a touch
  // cannot be dated to a frame that the new client never showed.
  shownAt_.clear();
  windowEvents_ = {};
  Prepare(setup);
  if (sandbox_) JoinSandbox();
  client_ = std::make_unique<Client>(std::move(settings));
  // Each scene draws on a stream of its own, so that what one scene drew (the lobby's sparkles, over however
  // many tiles it has) never moves the coins and chips of another's pictures.
  The<Scenes>().loaded.Add(sceneWatch_, [seed = options_.seed](const std::string& scene) {
    // The seed comes from the option and the scene's name, so loading a scene again starts its
    // sequence over.
    The<Random>().Seed(Random::StreamSeed(seed, scene));
  });
  RegisterSkeletons(The<Types>());
  // Taken last, so that the time spent on starting does not count towards the first real-time
  // frame.
  last_frame_ = std::chrono::steady_clock::now();
  journal_.ThrowOnFaults();
}

// The client quits and is destroyed while its registry still exists. Faults are thrown last, so
// the stage is already stopped when they are. Without a running client this only checks the
// journal, which lets Start call it every time.
void Stage::Stop() {
  if (client_) client_->Quit();
  client_.reset();
  registry_.reset();
  journal_.ThrowOnFaults();
}

void Stage::Step(float seconds) {
  sandbox_ ? StepTogether(seconds) : StepInRealTime(seconds);
  journal_.ThrowOnFaults();
}

void Stage::Touch(PointerPhase phase, Vec2 point, int finger, int framesAgo) {
  // Called only for its throw when no client runs.
  client();
  SDL_Event event{};
  // A negative framesAgo counts as 0, and one beyond the kept frames means the oldest of them.
  const size_t back = std::min(static_cast<size_t>(std::max(framesAgo, 0)), shownAt_.size());
  // A past touch is dated one millisecond before the frame it counts back to. With frames shown at
  // 17, 33 and 50, framesAgo 1 gives 49, when the frame of 33 was still on the screen, and 2 gives
  // 32.
  event.common.timestamp = back == 0 ? Milliseconds(now_) : shownAt_[shownAt_.size() - back] - 1;
  switch (phase) {
    case PointerPhase::Down: event.type = SDL_FINGERDOWN; break;
    case PointerPhase::Move: event.type = SDL_FINGERMOTION; break;
    case PointerPhase::Up: event.type = SDL_FINGERUP; break;
    case PointerPhase::Cancel: throw std::invalid_argument("a finger cannot be cancelled from outside");
  }
  // The system counts shares of the screen from the top left.
  const Vec2 screen = The<Screen>().size();
  event.tfinger.touchId = kTouchScreen;
  event.tfinger.fingerId = finger;
  event.tfinger.x = point.x / screen.x;
  // Points count y from the bottom, so it is turned over: 180 on a screen 720 high becomes 0.75.
  event.tfinger.y = 1 - point.y / screen.y;
  event.tfinger.pressure = phase == PointerPhase::Up ? 0 : 1;
  if (std::optional<InputEvent> input = windowEvents_.Translate(event, screen, screen)) {
    The<Input>().Push(*std::move(input));
  }
}

void Stage::Capture(const std::filesystem::path& file) {
  if (!ReplaceFile(file, The<Renderer>().Capture().EncodePng())) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

Client& Stage::client() const {
  if (!client_) throw std::runtime_error("the client is not running");
  return *client_;
}

sandbox::Sandbox& Stage::sandbox() const {
  if (!sandbox_) throw std::runtime_error("there is no sandbox: the servers are outside this process");
  return *sandbox_;
}

Prompter& Stage::prompter() const {
  sandbox();
  return *prompter_;
}

std::string Stage::SettingsJson(const Value& overrides) const {
  Value::Map settings = sandbox_ ? sandbox_->settings() : SettingsOfEntrance(options_);
  // Overrides come last and replace a setting's whole value; nothing is merged.
  for (const auto& [name, value] : overrides.AsMap()) settings[name] = value;
  return ToJson(settings);
}

void Stage::Prepare(const Value& setup) {
  sandbox::InstallQuietDevice();
  sandbox::InstallDeviceForms();
  The<Device>().SetDataFolder(data_folder_.path());
  The<Device>().builtinFolder = options_.content / "builtin";
  The<Screen>().Resize(setup["width"].Or(Screen::kDesignWidth), setup["height"].Or(Screen::kDesignHeight));
  // Serves the draws made before a scene loads; from then on each load seeds anew.
  The<Random>().Seed(options_.seed);
  // The type is registered before SetField writes the script's fields by name.
  The<Types>().Add<sandbox::DeviceScript>();
  for (const auto& [name, outcome] : setup["device"].AsMap())
    SetField(&The<sandbox::DeviceScript>(), name, outcome);
  StorePreferences(setup["preferences"].AsMap());
  AudioManager& sounds = AudioManager::Ins();
  sounds.unknownName.Add(sounds,
                         [](const std::string& key) { ReportFault("there is no sound \"{}\"", key); });
}

void Stage::JoinSandbox() {
  The<WallClock>().Set(kOpening);
  // The sandbox's clock has run on through earlier clients, so the new client's clock must catch
  // up: after 90 seconds it starts at 12:01:30.
  The<WallClock>().Advance(now_);
  auto pacer = std::make_unique<SteppedPacer>();
  // The plain pointer is taken before ownership moves to the ping; StepTogether advances the
  // heartbeat through it.
  heartbeat_ = pacer.get();
  NetWorkPing::Ins().SetPacer(std::move(pacer));
  connections().requested.Add(*prompter_, &Prompter::NoteClass);
}

// What the journey has done since the last frame lands before this one, and what this one sends, before the
// journey goes on.
void Stage::StepTogether(float seconds) {
  // Fetched first, so that a missing client throws before any clock has moved.
  Client& running = client();
  AwaitTraffic(*sandbox_);
  // The stage, the wall clock, the sandbox and the heartbeat all move by the same amount before
  // the client steps. Leaving one out would let the two sides disagree about the time.
  now_ += seconds;
  The<WallClock>().Advance(seconds);
  sandbox_->Advance(seconds);
  heartbeat_->Advance(std::chrono::duration<double>(seconds));
  // Brings in what the sandbox and the heartbeat sent as their clocks moved, so that this frame
  // sees it.
  AwaitTraffic(*sandbox_);
  running.Step(seconds);
  shownAt_.push_back(Milliseconds(now_));
  if (shownAt_.size() > kShownKept) shownAt_.erase(shownAt_.begin());
  The<Input>().NoteShown(shownAt_.back());
  AwaitTraffic(*sandbox_);
}

void Stage::StepInRealTime(float seconds) {
  // `seconds` is the least time between frames. If the last one overran, there is no sleep, and
  // the client steps by what really passed: 0.05 after a pause of 50 ms, even when 1/60 was asked
  // for.
  std::this_thread::sleep_until(last_frame_ + std::chrono::duration<double>(seconds));
  const auto now = std::chrono::steady_clock::now();
  const float elapsed = std::chrono::duration<float>(now - std::exchange(last_frame_, now)).count();
  now_ += elapsed;
  client().Step(elapsed);
}

}  // namespace hall::drive
