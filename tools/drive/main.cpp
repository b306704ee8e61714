// hall-drive: plays one journey.
#include <fmt/format.h>

#include <cstdlib>
#include <span>

#include "app/features.h"
#include "engine/base/json.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "tests/games/skeletons/skeletons.h"
#include "tools/drive/driver.h"

namespace hall::drive {
namespace {

constexpr char kUsage[] =
    "usage: hall-drive SCRIPT [--entrance URL] [--shots DIR] [--seed N] [--verbose]\n"
    "       hall-drive --describe   the components of the client and of the skeleton games, as JSON";
constexpr size_t kShownLogLines = 25;

struct CommandLine {
  std::filesystem::path journey;
  Options options;
  bool verbose = false;
};

CommandLine Parse(std::span<char*> words) {
  CommandLine line;
  // The journeys' content: the client's, and the skeleton games'.
  line.options.content = ProgramFolder().parent_path() / "drive-content";
  // Read before the words, so that --shots overrides the environment.
  if (const char* shots = std::getenv("HALL_SHOTS")) line.options.shots = shots;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // An option that is the last word has no value; it then matches no branch below and ends in
    // the usage error, as a second script does.
    const bool has_value = i + 1 < words.size();
    if (word == "--verbose") {
      line.verbose = true;
    } else if (word == "--entrance" && has_value) {
      line.options.entrance = words[++i];
    } else if (word == "--shots" && has_value) {
      line.options.shots = words[++i];
    } else if (word == "--seed" && has_value) {
      // Text that does not begin with a number makes stoull throw, which main reports with exit
      // code 2.
      line.options.seed = std::stoull(words[++i]);
    } else if (line.journey.empty() && !word.starts_with('-')) {
      line.journey = word;
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  if (line.journey.empty()) throw std::invalid_argument(kUsage);
  return line;
}

// The share of its cases that a long journey plays, K of HALL_SHARE=K/N, or "" where it plays them all.
std::string Share() {
  const char* const setting = std::getenv("HALL_SHARE");
  const std::string_view share = setting ? setting : "";
  // "3/8" gives "3". Without a slash, find returns npos and the whole setting is taken.
  return std::string(share.substr(0, share.find('/')));
}

// build/failures/<folder>-<name>.png, or <folder>-<name>-<share>.png
std::filesystem::path FailurePicture(const std::filesystem::path& journey) {
  const std::string share = Share();
  // The stem is taken twice to drop both ".lua" and ".journey": tests/lobby/bank.journey.lua gives
  // "lobby-bank.png", and with HALL_SHARE=2/4 "lobby-bank-2.png".
  const std::string name = fmt::format("{}-{}{}{}.png", journey.parent_path().filename().string(),
                                       journey.stem().stem().string(), share.empty() ? "" : "-", share);
  return ProgramFolder().parent_path().parent_path() / "failures" / name;
}

// A journey under tests/ has its pictures checked against tests/pictures/<its test name>/ (a share's in a
// folder of its own below, as its test is named), unless HALL_PICTURES is "off"; with "accept", the pictures
// that changed become the references.
std::unique_ptr<PictureCheck> PicturesOf(const std::filesystem::path& journey) {
  // Any setting other than "off" and "accept" checks the pictures, as an unset one does.
  const char* const setting = std::getenv("HALL_PICTURES");
  const std::string_view mode = setting ? setting : "check";
  if (mode == "off") return nullptr;
  const std::filesystem::path project = ProgramFolder().parent_path().parent_path().parent_path();
  // Both sides are made canonical first, so that a relative path or a symbolic link to a journey
  // still compares with the tests folder.
  const std::filesystem::path inside = std::filesystem::weakly_canonical(journey).lexically_relative(
      std::filesystem::weakly_canonical(project / "tests"));
  const std::string test = inside.generic_string();
  // A relative path that begins with ".." lies outside tests/, and its pictures are not checked.
  if (inside.empty() || test.starts_with("..") || !test.ends_with(".journey.lua")) return nullptr;
  std::string name = test.substr(0, test.size() - std::string_view(".journey.lua").size());
  // tests/lobby/bank.journey.lua has the name "lobby/bank", and "lobby/bank/2" when it plays share
  // 2, so shares do not touch one another's references.
  if (const std::string share = Share(); !share.empty()) name += "/" + share;
  return std::make_unique<PictureCheck>(
      mode == "accept" ? PictureCheck::Mode::kAccept : PictureCheck::Mode::kCheck,
      project / "tests/pictures" / name, project / "build/changed-pictures" / name, name);
}

// The driver is made outside the try block, so an error in a step script goes on to main and exits
// with 2, while a journey that fails prints the log's end and returns EXIT_FAILURE.
int Play(const CommandLine& line) {
  Log::SetPrintLevel(line.verbose ? LogLevel::Info : LogLevel::Off);
  Driver driver(line.options);
  Stage& stage = driver.stage();
  try {
    stage.CheckPictures(PicturesOf(line.journey));
    driver.Play(line.journey);
    // Reached only when the whole journey has played. In accept mode Finish deletes the references
    // that this run did not take, and after a journey cut short those would include the pictures
    // it never got to.
    if (stage.pictures()) stage.pictures()->Finish();
    stage.Stop();
    fmt::print("passed: {} ({:.1f} s of play)\n", line.journey.string(), stage.now());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "The log ends with:\n{}\nFAILED after {:.1f} s of play: {}\n",
               stage.journal().Tail(kShownLogLines), stage.now(), error.what());
  }
  // The driver still lives here, so the stage can show the state in which the journey failed.
  if (stage.running()) {
    stage.Capture(FailurePicture(line.journey));
    fmt::print(stderr, "The screen at that moment: {}\n", FailurePicture(line.journey).string());
  }
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace hall::drive

// The try block spans the whole function: a usage error, or any other exception that Play does not
// handle, is printed and gives 2.
int main(int argc, char** argv) try {
  setenv("TZ", "UTC", 1);  // Dates on the screen are then the same on every machine.
  if (argc == 2 && std::string_view(argv[1]) == "--describe") {
    const hall::Registry registry;
    hall::RegisterFeatures();
    hall::RegisterSkeletons(hall::The<hall::Types>());
    fmt::print("{}\n", hall::ToJson(hall::The<hall::Types>().Schema()));
    return 0;
  }
  return hall::drive::Play(hall::drive::Parse({argv + 1, argv + argc}));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
