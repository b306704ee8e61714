// The client and the sandbox in one process, on one stepped clock; or, given an entrance, the client alone on
// the real clock. The client can be stopped and started again; the sandbox, the clock and the data folder
// stay.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/ref.h"
#include "engine/base/value.h"
#include "engine/input/input_event.h"
#include "engine/input/sdl_events.h"
#include "sandbox/sandbox.h"
#include "tools/drive/journal.h"
#include "tools/drive/pictures.h"
#include "tools/drive/prompter.h"

namespace hall {
class Client;
class Registry;
class SteppedPacer;
}  // namespace hall

namespace hall::drive {

inline constexpr float kFrameSeconds = 1.0f / 60;

struct Options {
  std::filesystem::path content = sandbox::DefaultContentFolder();
  std::filesystem::path shots{};  // Empty: pictures are not kept.
  std::string entrance{};         // Of servers outside the process.
  uint64_t seed = 1;
};

class Stage {
 public:
  explicit Stage(Options options);
  ~Stage();

  // `setup` may hold `settings`, `preferences` and `device` (maps), and `width` and `height`.
  void Start(const Value& setup);
  void Stop();
  bool running() const { return client_ != nullptr; }

  // One frame, without drawing. It returns once nothing is in flight, and throws when a fault has been
  // reported.
  void Step(float seconds = kFrameSeconds);
  // Seconds since the stage was set.
  double now() const { return now_; }

  // A finger as the window system tells of it: a touch of the screen's device, turned into the client's input
  // as a window turns it. The event takes effect at the start of the next frame. It was made `framesAgo`
  // frames before now, as by a person who saw the screen of then: as a window hands on a touch made while
  // a long frame was under way.
  void Touch(PointerPhase phase, Vec2 point, int finger, int framesAgo = 0);

  // Draws the screen into a PNG file.
  void Capture(const std::filesystem::path& file);

  // These throw when there is none.
  Client& client() const;
  sandbox::Sandbox& sandbox() const;
  Prompter& prompter() const;

  Journal& journal() { return journal_; }
  // Where the client keeps its files; it stays when the client stops.
  const std::filesystem::path& data_folder() const { return data_folder_.path(); }
  const Options& options() const { return options_; }

  // The check of the shots against their references; null where pictures are not checked.
  PictureCheck* pictures() const { return pictures_.get(); }
  void CheckPictures(std::unique_ptr<PictureCheck> pictures) { pictures_ = std::move(pictures); }

 private:
  std::string SettingsJson(const Value& overrides) const;
  void Prepare(const Value& setup);
  void JoinSandbox();
  void StepTogether(float seconds);
  void StepInRealTime(float seconds);

  const Options options_;
  Journal journal_;
  TemporaryFolder data_folder_;
  std::unique_ptr<sandbox::Sandbox> sandbox_;
  std::unique_ptr<Prompter> prompter_;
  std::unique_ptr<PictureCheck> pictures_;
  double now_ = 0;
  std::vector<uint32_t> shownAt_;  // The running client's frames, each as it was shown, in milliseconds.
  std::chrono::steady_clock::time_point last_frame_;
  std::unique_ptr<Registry> registry_;  // The running client's.
  std::unique_ptr<Client> client_;
  SdlEventTranslator windowEvents_;    // The running client's.
  SteppedPacer* heartbeat_ = nullptr;  // The running client's.
  Tracked sceneWatch_;                 // Reseeds the client's shared random as each scene loads.
};

}  // namespace hall::drive
