#include "tools/drive/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/animation/timeline.h"
#include "engine/animation/tween_components.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "ui/labels/number_change.h"
#include "ui/pictures/qr_code.h"

namespace hall::drive {
namespace {

constexpr int kReduction = 5;
// Channels are kept to multiples of this, which the eye does not miss at a fifth of the size and which
// compresses the references well.
constexpr int kColourStep = 16;
// A pixel has changed when a channel moved by more than this.
constexpr int kChangedBy = 12;
// The screen draws the same pixels in every run, so what changes by itself is only what the moment decides: a
// star of a sparkle, a digit of a clock. A changed patch is taken for such a thing while it fits in a square
// of this side, in reduced pixels, and is no thin run: an edge that moved. A button, a label or a plate that
// moved or changed size by a few units changes its edges over their length, which is more. All such patches
// together cover less than this share of the picture.
constexpr int kLoosePatch = 7;
constexpr int kThinRun = 8;
constexpr int kThinness = 2;
constexpr double kLooseShare = 0.01;
constexpr Color32 kChangeMark{255, 0, 0, 255};
constexpr Color32 kCover{128, 128, 128, 255};
// What every address of a server in the sandbox begins with.
constexpr std::string_view kSandboxHost = "127.0.0.1:";

// What a template tags as never standing still, such as a jackpot counter that counts up every frame.
constexpr std::string_view kUnsteadyTag = "Unsteady";

// Anything in mid-flight, such as a broadcast that scrolls by or a list that slides out; a number that rolls;
// a text that tells a sandbox's address; whatever is tagged as never standing still.
bool IsUnsteady(const Component& component, bool moving) {
  if (moving || component.object().tag() == kUnsteadyTag) return true;
  if (const auto* label = dynamic_cast<const Label*>(&component)) {
    const auto* rolling = label->object().GetComponent<UINumberChange>();
    return (rolling && rolling->bInChange()) || label->PlainText().find(kSandboxHost) != std::string::npos;
  }
  const auto* drawable = dynamic_cast<const Drawable*>(&component);
  return drawable && drawable->picture() && drawable->picture()->name == kQrPictureName;
}

// Where the widget lies on the screen, rows counted from the top.
std::optional<PixelRect> ScreenArea(const Widget& widget) {
  const Camera* camera = Camera::For(widget.object());
  if (!camera) return std::nullopt;
  const Rect local = widget.LocalRect();
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : {local.Min(), local.Max(), Vec2(local.x, local.y + local.height),
                            Vec2(local.x + local.width, local.y)}) {
    const Vec2 point(camera->WorldToScreenPoint(widget.object().TransformPoint(Vec3(corner, 0))));
    low = glm::min(low, point), high = glm::max(high, point);
  }
  const float height = The<Screen>().size().y;
  return PixelRect{static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(height - high.y)),
                   static_cast<int>(std::ceil(high.x - low.x)) + 1,
                   static_cast<int>(std::ceil(high.y - low.y)) + 1};
}

// Whether the widget puts pixels on the screen, as a plain widget that only groups or sizes others does not.
bool Paints(const Widget& widget) {
  if (!widget.IsVisible()) return false;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) return sprite->picture() || sprite->plain();
  if (const auto* label = dynamic_cast<const Label*>(&widget)) return !label->text().empty();
  return false;
}

struct Placed {
  Widget* widget;
  PixelRect area;
};

// The unsteady widgets, and the steady ones that paint, with where they lie.
struct Scene {
  std::vector<Placed> unsteady, steady;
};

void Collect(const Object& object, bool moving, Scene& scene) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    const auto* tween = dynamic_cast<const PositionTween*>(component.get());
    moving = moving || (tween && tween->enabled() && tween->IsRunning());
  }
  for (const auto& component : object.components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (!widget || !widget->IsRunning()) continue;
    const bool unsteady = IsUnsteady(*widget, moving);
    if (!unsteady && !Paints(*widget)) continue;
    if (const std::optional<PixelRect> area = ScreenArea(*widget)) {
      (unsteady ? scene.unsteady : scene.steady).push_back({widget, *area});
    }
  }
  for (const auto& child : object.children()) Collect(*child, moving, scene);
}

// Whether a tween component that comes to an end moves the object or one below it.
bool SlidesOnce(const Object& object) {
  if (!object.activeInHierarchy()) return false;
  for (const auto& component : object.components()) {
    const auto* tween = dynamic_cast<const PositionTween*>(component.get());
    if (tween && tween->enabled() && tween->IsRunning() && tween->style == TweenComponent::Style::Once)
      return true;
  }
  return std::ranges::any_of(object.children(), [](const auto& child) { return SlidesOnce(*child); });
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Below(const Object& object, const Object& ancestor) {
  for (const Object* step = object.parent(); step; step = step->parent()) {
    if (step == &ancestor) return true;
  }
  return false;
}

// Whether the screen shows `a` over `b`: cameras paint in their order, and each by its own rules.
bool PaintedOver(const Object& a, const Object& b) {
  const Camera *first = Camera::For(a), *second = Camera::For(b);
  if (first == second) return DrawnAbove(a, b);
  const std::vector<Camera*> cameras = Camera::All();
  return std::ranges::find(cameras, first) > std::ranges::find(cameras, second);
}

// Whether the widget belongs to a panel that the object is not in, such as a window over the table.
bool OfAnotherPanel(const Widget& widget, const Object& object) {
  const Panel* panel = Panel::Of(widget.object());
  return panel && &panel->object() != &object && !Below(object, panel->object());
}

// Whether something steady of another panel is painted over the unsteady widget, such as a window opened over
// a card in flight. What its own panel paints over it (a jackpot's frame over its counter) leaves it covered.
bool UnderAWindow(const Placed& unsteady, const Scene& scene) {
  const Object& object = unsteady.widget->object();
  return std::ranges::any_of(scene.steady, [&](const Placed& steady) {
    return Overlap(steady.area, unsteady.area) && OfAnotherPanel(*steady.widget, object) &&
           PaintedOver(steady.widget->object(), object);
  });
}

// Takes visuals out of the picture while it lives, and then restores them: the drawables that show particles
// (`Drawable::ShowsParticles`), and whatever else it is given. The widgets go as their alpha takes them, with
// all on and below their objects. What shows particles goes by its material's tint, which holds for its own
// particles alone: its alpha would take what shares its object too, such as a net's picture beside its
// bubbles.
class Hidden {
 public:
  explicit Hidden(const std::vector<Widget*>& widgets) {
    HideParticles(The<World>().top());
    for (Widget* widget : widgets) Hide(*widget);
  }
  ~Hidden() {
    for (auto it = hidden_.rbegin(); it != hidden_.rend(); ++it) it->first->SetAlpha(it->second);
    for (auto it = tinted_.rbegin(); it != tinted_.rend(); ++it) it->first->material().tint.a = it->second;
  }
  Hidden(const Hidden&) = delete;
  Hidden& operator=(const Hidden&) = delete;

 private:
  void Hide(Visual& visual) {
    hidden_.emplace_back(&visual, visual.alpha());
    visual.SetAlpha(0);
  }
  void HideParticles(const Object& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      const Visual* const visual = component->AsVisual();
      Drawable* const system = visual ? visual->AsDrawable() : nullptr;
      if (!system || !system->ShowsParticles()) continue;
      tinted_.emplace_back(system, system->material().tint.a);
      system->material().tint.a = 0;
    }
    for (const auto& child : object.children()) HideParticles(*child);
  }

  std::vector<std::pair<Visual*, float>> hidden_;
  std::vector<std::pair<Drawable*, float>> tinted_;
};

int Distance(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::vector<bool> ChangedPixels(const Image& reference, const Image& taken) {
  std::vector<bool> changed(reference.pixels().size());
  for (size_t i = 0; i < changed.size(); ++i) {
    changed[i] = Distance(reference.pixels()[i], taken.pixels()[i]) > kChangedBy;
  }
  return changed;
}

struct Patch {
  PixelRect bounds;
  int pixels = 0;

  bool Loose() const {
    const int longer = std::max(bounds.width, bounds.height), shorter = std::min(bounds.width, bounds.height);
    return longer <= kLoosePatch && !(longer >= kThinRun && longer >= kThinness * shorter);
  }
};

// The 8-connected patches of changed pixels.
std::vector<Patch> PatchesOf(std::vector<bool> changed, int width, int height) {
  std::vector<Patch> patches;
  std::deque<std::pair<int, int>> open;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!changed[static_cast<size_t>(y * width + x)]) continue;
      changed[static_cast<size_t>(y * width + x)] = false;
      open.emplace_back(x, y);
      int left = x, right = x, top = y, bottom = y, count = 0;
      while (!open.empty()) {
        const auto [px, py] = open.front();
        open.pop_front();
        ++count;
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const auto index = static_cast<size_t>(ny * width + nx);
            if (!changed[index]) continue;
            changed[index] = false;
            open.emplace_back(nx, ny);
          }
        }
      }
      patches.push_back({{left, top, right - left + 1, bottom - top + 1}, count});
    }
  }
  return patches;
}

std::string OnScreen(const PixelRect& area) {
  return fmt::format("{}x{} at ({}, {})", area.width * kReduction, area.height * kReduction,
                     area.x * kReduction, area.y * kReduction);
}

}  // namespace

UnsteadyParts UnsteadyAreas() {
  Scene scene;
  Collect(The<World>().top(), false, scene);
  UnsteadyParts parts;
  for (const Placed& unsteady : scene.unsteady) {
    if (UnderAWindow(unsteady, scene)) {
      parts.hidden.push_back(unsteady.widget);
    } else {
      parts.covered.push_back(unsteady.area);
    }
  }
  return parts;
}

Image CoverUnsteady(Image screen, const std::vector<PixelRect>& areas) {
  for (const PixelRect& area : areas) {
    const PixelRect inside = area.Within({screen.width(), screen.height()});
    if (!inside.Empty()) screen.Paste(Image(inside.width, inside.height, kCover), inside.x, inside.y);
  }
  return screen;
}

bool SomethingInFlight() {
  if (The<Tweens>().Any([](const Timeline& timeline) {
        return timeline.IsMoving() && !timeline.IsEndless() && timeline.target && *timeline.target &&
               (*timeline.target)->activeInHierarchy();
      })) {
    return true;
  }
  return SlidesOnce(The<World>().top());
}

Image CheckedScreen() {
  const UnsteadyParts parts = UnsteadyAreas();
  const Hidden hidden(parts.hidden);
  return CoverUnsteady(The<Renderer>().Capture(), parts.covered);
}

Image ReducedPicture(const Image& screen) {
  Image reduced =
      screen.Resized(std::max(1, screen.width() / kReduction), std::max(1, screen.height() / kReduction));
  for (Color32& pixel : reduced.pixels()) {
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel / kColourStep * kColourStep;
    pixel.a = 255;
  }
  return reduced;
}

std::optional<PictureChange> ComparePictures(const Image& reference, const Image& taken) {
  if (reference.width() != taken.width() || reference.height() != taken.height()) {
    return PictureChange{
        fmt::format("its size went from {}x{} to {}x{}", reference.width() * kReduction,
                    reference.height() * kReduction, taken.width() * kReduction, taken.height() * kReduction),
        {}};
  }
  PictureChange change;
  int loose = 0;
  for (const Patch& patch : PatchesOf(ChangedPixels(reference, taken), taken.width(), taken.height())) {
    if (patch.Loose()) {
      loose += patch.pixels;
    } else {
      change.areas.push_back(patch.bounds);
    }
  }
  const auto share = static_cast<double>(loose) / static_cast<double>(taken.pixels().size());
  if (change.areas.empty() && share < kLooseShare) return std::nullopt;
  std::ranges::sort(change.areas, std::greater<>(),
                    [](const PixelRect& area) { return area.width * area.height; });
  if (change.areas.empty()) {
    change.what = fmt::format("small changes all over it ({:.1f}% of its pixels)", share * 100);
  } else {
    change.what = fmt::format("{} area{} changed, the largest {} on the screen", change.areas.size(),
                              change.areas.size() == 1 ? "" : "s", OnScreen(change.areas.front()));
  }
  return change;
}

Image DifferencePicture(const Image& reference, const Image& taken) {
  const int width = std::max(reference.width(), taken.width());
  const int height = std::max(reference.height(), taken.height());
  Image sheet(width * 3, height, {40, 40, 40, 255});
  sheet.Paste(reference, 0, 0);
  sheet.Paste(taken, width, 0);
  Image marks = taken;
  for (Color32& pixel : marks.pixels()) {
    pixel = {static_cast<uint8_t>(pixel.r / 3), static_cast<uint8_t>(pixel.g / 3),
             static_cast<uint8_t>(pixel.b / 3), 255};
  }
  if (reference.width() == taken.width() && reference.height() == taken.height()) {
    const std::vector<bool> changed = ChangedPixels(reference, taken);
    for (size_t i = 0; i < changed.size(); ++i) {
      if (changed[i]) marks.pixels()[i] = kChangeMark;
    }
  }
  sheet.Paste(marks, width * 2, 0);
  return sheet;
}

PictureCheck::PictureCheck(Mode mode, std::filesystem::path references, std::filesystem::path diffs,
                           std::string test)
    : mode_(mode), references_(std::move(references)), diffs_(std::move(diffs)), test_(std::move(test)) {}

std::string PictureCheck::KeyOf(const std::string& name) {
  std::string key = name;
  for (int repeat = 2; taken_.contains(key); ++repeat) key = fmt::format("{}~{}", name, repeat);
  return key;
}

void PictureCheck::Take(const std::string& name, const Image& screen) {
  const std::string key = KeyOf(name);
  taken_.insert(key);
  const Image reduced = ReducedPicture(screen);
  std::optional<std::string> failure = Check(key, reduced);
  if (!failure) return;
  if (mode_ == Mode::kAccept) {
    const std::optional<std::filesystem::path> file = JoinInside(references_, key + ".png");
    if (!file || !ReplaceFile(*file, reduced.EncodePng()))
      throw std::runtime_error("cannot store the picture " + key);
    return;
  }
  throw std::runtime_error(*failure);
}

std::optional<std::string> PictureCheck::Differs(const std::string& name, const Image& screen) {
  return Check(name, ReducedPicture(screen));
}

std::optional<std::string> PictureCheck::Check(const std::string& key, const Image& reduced) {
  const std::optional<std::filesystem::path> file = JoinInside(references_, key + ".png");
  if (!file) throw std::runtime_error(fmt::format("\"{}\" cannot name a picture", key));
  const std::string accept = fmt::format("./hall shots --accept '^{}$'", test_);
  const std::optional<std::string> stored = ReadFile(*file);
  if (!stored) {
    return fmt::format("the picture \"{}\" has no reference yet ({}). To take this one as its reference: {}",
                       key, file->string(), accept);
  }
  const Image reference = Image::Decode(*stored);
  const std::optional<PictureChange> change = ComparePictures(reference, reduced);
  if (!change) return std::nullopt;
  const std::filesystem::path sheet = diffs_ / (key + ".png");
  ReplaceFile(sheet, DifferencePicture(reference, reduced).EncodePng());
  return fmt::format(
      "the picture \"{}\" differs from its reference: {}. See {} (the reference, this run, and the changed "
      "pixels in "
      "red). If the change is meant, take this run's picture as the reference: {}",
      key, change->what, sheet.string(), accept);
}

void PictureCheck::Finish() {
  if (mode_ != Mode::kAccept) return;
  std::error_code absent;
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(references_, absent)) {
    if (entry.path().extension() != ".png") continue;
    const std::string key =
        std::filesystem::relative(entry.path(), references_).replace_extension().generic_string();
    if (!taken_.contains(key)) stale.push_back(entry.path());
  }
  for (const std::filesystem::path& file : stale) std::filesystem::remove(file, absent);
}

}  // namespace hall::drive
