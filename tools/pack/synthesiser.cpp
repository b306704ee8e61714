/*
 * Renders a recipe by running sox once for each track and once more to mix them into an Ogg file.
 * All these runs share one temporary folder, owned by a Workshop. Its destructor deletes the
 * folder, so the result is read into memory before that object goes.
 */
#include "tools/pack/synthesiser.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include "tools/pack/storage.h"

namespace hall::pack {
namespace {

// Raised when the same recipe comes out differently, so that the cache is not trusted.
constexpr std::string_view kRevision = "sound 1";
constexpr const char* kRate = "44100";  // the one rate at which sox can pluck

using Arguments = std::vector<std::string>;

class Workshop {
 public:
  Workshop() : folder_((fs::temp_directory_path() / "hall-pack-XXXXXX").string()) {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("Cannot make a temporary folder");
  }
  ~Workshop() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string File(std::string_view name) const { return fmt::format("{}/{}", folder_, name); }

  void Sox(Arguments arguments, const std::string& effects) const {
    // -R makes noise and the Ogg stream's number the same in every run.
    arguments.insert(arguments.begin(), {"sox", "-R", "-V1"});
    // Effects are split at whitespace and no shell sees them, so quotes do not group words and an
    // empty recipe.after adds nothing.
    std::istringstream words(effects);
    for (std::string word; words >> word;) arguments.push_back(word);
    if (Run(arguments)) return;
    const std::string said = Slurp(File("said"));
    throw std::runtime_error(said.empty() ? "sox failed" : said.substr(0, said.find('\n')));
  }

 private:
  bool Run(Arguments& arguments) const {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const std::string said = File("said");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("sox cannot be started");
    int status = 0;
    // A status of 0 means a normal exit with code 0; death by a signal counts as failure too.
    return waitpid(child, &status, 0) == child && status == 0;
  }

  std::string folder_;
};

}  // namespace

std::string DigestOf(const Recipe& recipe) {
  // The rate, trim and gains in Synthesise are not hashed, so changing them alters the digest only
  // if kRevision changes too.
  return Digest({kRevision, fmt::format("{}", fmt::join(recipe.tracks, "\n")), recipe.after});
}

std::string Synthesise(const Recipe& recipe) {
  // Without a bound, a track that never says its length would fill the disk.
  constexpr std::string_view kAtMost = " trim 0 120 ";
  const Workshop workshop;
  Arguments mixing;
  // sox refuses to mix a single input. With -m in front the files are 1.wav, 2.wav and so on; a
  // lone track becomes 0.wav.
  if (recipe.tracks.size() > 1) mixing.push_back("-m");
  for (const std::string& track : recipe.tracks) {
    mixing.push_back(workshop.File(fmt::format("{}.wav", mixing.size())));
    workshop.Sox({"-r", kRate, "-c", "1", "-n", mixing.back()}, track + std::string(kAtMost));
  }
  const std::string result = workshop.File("sound.ogg");
  mixing.insert(mixing.end(), {"-c", "1", "-C", "1", result});
  // The last gain normalises the peak to -3 dB, so it has to follow recipe.after, which could
  // shift the level.
  workshop.Sox(mixing, fmt::format("gain -6 {} gain -n -3", recipe.after));
  return Slurp(result);
}

}  // namespace hall::pack
