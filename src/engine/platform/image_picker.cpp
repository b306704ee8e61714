#include "engine/platform/image_picker.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/registry.h"
#include "engine/platform/background.h"
#include "engine/platform/device.h"

namespace hall {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Command = std::vector<std::string>;

std::vector<Command> DialogCommands(const std::string& title) {
  return {{"zenity", "--file-selection", "--title=" + title, "--file-filter=*.png *.jpg *.jpeg"},
          {"kdialog", "--title=" + title, "--getopenfilename", ".", "*.png *.jpg *.jpeg"}};
}

Surface Shrunk(const Surface& picture, int maxSize) {
  const double scale = std::min(1.0, static_cast<double>(maxSize) / std::max({picture->w, picture->h, 1}));
  const auto side = [scale](int length) { return std::max(1, static_cast<int>(length * scale + 0.5)); };
  const Surface source(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  Surface copy(
      SDL_CreateRGBSurfaceWithFormat(0, side(picture->w), side(picture->h), 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!source || !copy || SDL_SoftStretchLinear(source.get(), nullptr, copy.get(), nullptr) != 0)
    copy.reset();
  return copy;
}

PickResult SaveCopy(const std::string& encoded, int maxSize, const std::filesystem::path& file) {
  Surface picture(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1),
                  SDL_FreeSurface);
  if (picture) picture = Shrunk(picture, maxSize);
  if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    return {.error = std::string("The picture cannot be used: ") + SDL_GetError()};
  }
  return {.path = file.string()};
}

// Starts a program, without a shell, whose output goes to `output`.
std::optional<pid_t> Spawn(Command command, int output) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? std::optional(process) : std::nullopt;
}

std::string FirstLineOf(int input, const std::stop_token& stop) {
  constexpr int kPollMilliseconds = 100;
  std::string line;
  for (pollfd wait{.fd = input, .events = POLLIN}; !stop.stop_requested();) {
    if (poll(&wait, 1, kPollMilliseconds) <= 0) continue;
    char next = 0;
    if (read(input, &next, 1) != 1 || next == '\n') break;
    line += next;
  }
  return line;
}

// The line that a dialog program prints; nothing when it is not installed.
std::optional<std::string> RunDialog(Command command, const std::stop_token& stop) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  const std::optional<pid_t> process = Spawn(std::move(command), ends[1]);
  close(ends[1]);
  std::optional<std::string> line;
  if (process) {
    line = FirstLineOf(ends[0], stop);
    kill(*process, SIGKILL);
    waitpid(*process, nullptr, 0);
  }
  close(ends[0]);
  return line;
}

PickResult ChooseFile(const std::string& title, const std::stop_token& stop) {
  for (Command& command : DialogCommands(title)) {
    if (auto path = RunDialog(std::move(command), stop)) return {.path = std::move(*path)};
  }
  return {.error = "This desktop has no file dialog (zenity or kdialog)"};
}

}  // namespace

void ImagePicker::Pick(const PickRequest& request, Tracked& owner, Handler onDone) {
  The<Background>().Run(
      owner, [title = request.title](const std::stop_token& stop) { return ChooseFile(title, stop); },
      [request, &owner, onDone = std::move(onDone)](const PickResult& chosen) {
        if (chosen.path.empty()) return onDone(chosen);
        AnswerWithCopy(ReadFile(chosen.path).value_or(""), request, owner, onDone);
      });
}

void ImagePicker::AnswerWithCopy(std::string encoded, const PickRequest& request, Tracked& owner,
                                 Handler onDone) {
  const auto file = JoinInside(The<Device>().DataFolder(), request.outputName + ".png");
  if (!file) return Answer({.error = "The output name leaves the data folder"}, owner, std::move(onDone));
  The<Background>().Run(
      owner,
      [encoded = std::move(encoded), maxSize = request.maxSize, file = *file](const std::stop_token&) {
        const PickResult result = SaveCopy(encoded, maxSize, file);
        SDL_TLSCleanup();  // Frees this thread's error text, as SDL does only for threads of its own.
        return result;
      },
      std::move(onDone));
}

void ImagePicker::Answer(PickResult result, Tracked& owner, Handler onDone) {
  The<Background>().Post(owner, [result = std::move(result), onDone = std::move(onDone)] { onDone(result); });
}

}  // namespace hall
