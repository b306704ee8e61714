/*
 * Turns pairs of option and value into an Options. Parse first sets the defaults that depend on
 * the machine, then looks up each option in a table of pointers to fields, where the field's type
 * picks the Assign overload that converts the text. The check for required options and the default
 * that depends on another option come last. TreeOf later searches the parsed trees for a content
 * file.
 */
#include "tools/pack/options.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <variant>

#include "tools/pack/paths.h"

namespace hall::pack {
namespace {

std::filesystem::path UserCache() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME")) return cache;
  const char* home = std::getenv("HOME");
  return home ? std::filesystem::path(home) / ".cache" : std::filesystem::temp_directory_path();
}

// The whole text has to be a number that fits: 90 passes, while 300 overflows, 12x stops before
// the end and -1 is no unsigned number.
void Assign(uint8_t& target, const std::string& value) {
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, target);
  if (error != std::errc() || stop != end) throw std::invalid_argument(value + " is no number from 0 to 255");
}

template <class Text>
void Assign(Text& target, const std::string& value) {
  target = value;
}

// Adds instead of replacing, so a repeated option keeps its values in command-line order; for the
// other field types the last value wins.
void Assign(std::vector<std::filesystem::path>& target, const std::string& value) { target.push_back(value); }

}  // namespace

std::string_view Options::Usage() {
  return R"(hall-pack --schema FILE --out FOLDER [OPTION VALUE]...
  --schema FILE          what `game-hall --describe` prints
  --out FOLDER           gets distribution/, builtin/ and the settings.json that matches them
  --content FOLDER       the content tree (content)
  --also FOLDER          another tree whose files join the content's, under the same names; may repeat
  --version TEXT         the client's version (1.2.3)
  --platform NAME        Standalones, Android or IOS
  --key FILE             the secret signing key, 64 hex digits; made when missing, with the public key beside it
                         as FILE with the extension .public (<out>/keys/scripts.secret)
  --lua-key N            the byte that scrambles scripts, as in the deployment settings (90)
  --bundle-key N         the byte that scrambles bundles, for clients that unscramble them (0: none)
  --update-script FILE   a Lua script that clients run after start-up
  --cache FOLDER         keeps drawn pictures and sounds between runs; safe to share and to delete
  --figures FOLDER       the Noto figures' package
)";
}

Options Options::Parse(std::span<const std::string> arguments) {
  Options options;
  options.cache = UserCache() / "game-hall/pack";
  options.figures = InstalledFigures();
  using Target =
      std::variant<std::filesystem::path*, std::vector<std::filesystem::path>*, std::string*, uint8_t*>;
  // The pointers lead into the local options, so the table must not outlive this call.
  const std::map<std::string, Target> targets{
      {"--schema", &options.schema},
      {"--out", &options.out},
      {"--content", &options.content},
      {"--also", &options.also},
      {"--version", &options.version},
      {"--platform", &options.platform},
      {"--key", &options.key},
      {"--lua-key", &options.luaKey},
      {"--bundle-key", &options.bundleKey},
      {"--update-script", &options.updateScript},
      {"--cache", &options.cache},
      {"--figures", &options.figures},
  };
  // Steps by pairs, so the word after an option is its value even when it starts with two dashes.
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const auto target = targets.find(arguments[i]);
    if (target == targets.end()) throw std::invalid_argument("Unknown option " + arguments[i]);
    if (i + 1 == arguments.size()) throw std::invalid_argument(arguments[i] + " needs a value");
    std::visit([&](auto* field) { Assign(*field, arguments[i + 1]); }, target->second);
  }
  if (options.schema.empty() || options.out.empty())
    throw std::invalid_argument("--schema and --out are needed");
  // Has to wait for the loop, since --out may come last. With --out build the key is
  // build/keys/scripts.secret.
  if (options.key.empty()) options.key = options.out / "keys/scripts.secret";
  return options;
}

// The first --also tree that has the name wins. The content tree is the fallback and is not
// checked, so a missing file shows up when it is read.
std::filesystem::path Options::TreeOf(const std::string& name) const {
  for (const std::filesystem::path& tree : also) {
    if (std::filesystem::exists(tree / name)) return tree;
  }
  return content;
}

}  // namespace hall::pack
