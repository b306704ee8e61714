/*
 * Steps sprites through numbered or listed pictures at a pace counted in updates. The base class
 * counts the updates while a sprite is playing and calls the derived Step when the wait is over;
 * Step picks the next picture and decides what happens at the end. FindSprite binds the sprite
 * lazily and tells whether it has an atlas, which most ways of starting depend on. The picture
 * index outlives a stop, so each class has its own rule for rewinding it.
 */
#include "ui/sprites/frame_sprites.h"

#include "engine/assets/assets.h"
#include "engine/base/type.h"

namespace hall {
namespace {

constexpr int kPlayingDepth = 3, kRestingDepth = 1;

// The names of the pictures under an atlas's prefix, in the order of their bundle.
std::vector<std::string> PicturesOf(std::string_view atlas) {
  const size_t colon = atlas.find(':');
  const auto bundle = colon == atlas.npos ? nullptr : The<Assets>().BundleNamed(atlas.substr(0, colon));
  if (!bundle) return {};
  // The slash in front makes whole folder names match. For "commonres:icons/" the folder is
  // "/icons/", which fits an entry in "ui/icons" but not one in "myicons"; a bare "commonres:"
  // gives "/", which fits every picture of the bundle.
  const std::string folder = fmt::format("/{}", atlas.substr(colon + 1));
  std::vector<std::string> names;
  for (const AssetEntry& entry : bundle->entries()) {
    const std::string path = fmt::format("/{}/{}", entry.folder, entry.name);
    const size_t name = path.rfind('/') + 1;
    if (entry.kind == AssetKind::Picture && path.substr(0, name).ends_with(folder))
      names.push_back(path.substr(name));
  }
  return names;
}

const EmoteInfo* EmoteAt(int index) {
  return index >= 0 && index < std::ssize(kEmotes) ? &kEmotes[index] : nullptr;
}

}  // namespace

bool FrameSprite::FindSprite() {
  if (!sprite) sprite = object().GetComponent<Sprite>();
  return sprite && !sprite->atlas().empty();
}

void FrameSprite::OnUpdate() {
  // The counter is compared before it grows, so a wait of 4 lets four updates pass and steps on
  // the fifth. It stands still while nothing plays.
  if (!playing_ || !sprite || currentFrameIndex_++ < WaitFrames()) return;
  currentFrameIndex_ = 0;
  Step();
}

void FrameSprite::Describe(Type<FrameSprite>& type) {
  type.Field("sprite", &FrameSprite::sprite).Computed("isCanPlay", &FrameSprite::isCanPlay);
  type.Method("Stop", &FrameSprite::Stop);
}

void LoopUISprite::setAtlas(const std::string& atlas) {
  // The result is ignored on purpose: a sprite that has no atlas yet is a valid target here.
  FindSprite();
  if (sprite && !atlas.empty()) sprite->SetAtlas(atlas);
}

void LoopUISprite::dispose() {
  Stop();
  if (!sprite) return;
  // Without an atlas FindSprite fails, so play does nothing until setAtlas is called again.
  sprite->SetAtlas({});
  sprite->SetPicture(nullptr);
}

void LoopUISprite::setSize(int width, int height) {
  FindSprite();
  if (sprite) sprite->SetSize(Vec2(width, height));
}

void LoopUISprite::setSpriteName(const std::string& name) {
  if (!FindSprite()) return;
  sprite->SetSpriteName(name);
  sprite->SetNativeSize();
}

// The next play begins with the first picture.
void LoopUISprite::setPreview(const std::string& name) {
  Stop();
  currentSpriteIndex_ = 0;
  if (FindSprite()) sprite->SetSpriteName(name);
}

// The picture index is kept; only setPreview rewinds it.
void LoopUISprite::play() { playing_ = FindSprite(); }

int LoopUISprite::WaitFrames() const { return EmoteAt(index) ? EmoteAt(index)->waitFrames : 0; }

void LoopUISprite::Step() {
  const EmoteInfo* const emote = EmoteAt(index);
  // An emote of 15 pictures shows 1 to 15, and the sixteenth step stops with the last one still in
  // place. A number outside kEmotes stops at the first step.
  if (!emote || currentSpriteIndex_ >= emote->pictures) return Stop();
  sprite->SetSpriteName(fmt::format("{}{}", emote->prefix, ++currentSpriteIndex_));
}

void LoopUISprite::Describe(Type<LoopUISprite>& type) {
  using Self = LoopUISprite;
  type.Base<FrameSprite>().Field("index", &Self::index);
  type.Method("setAtlas", &Self::setAtlas)
      .Method("dispose", &Self::dispose)
      .Method("setSize", &Self::setSize);
  type.Method("setSpriteName", &Self::setSpriteName).Method("setPreview", &Self::setPreview);
  type.Method("play", &Self::play);
}

void DropLoopUISprite::OnStart() {
  // The names are listed once, so an atlas set later does not change the loop.
  if (FindSprite()) names_ = PicturesOf(sprite->atlas());
  if (isAutoPlay) Play();
}

void DropLoopUISprite::Step() {
  if (names_.size() < 2) return;
  // Wrapping before the use keeps the index in range: after the last of three names, 3 becomes 0.
  currentSpriteIndex_ %= std::ssize(names_);
  sprite->SetSpriteName(names_[currentSpriteIndex_++]);
}

void DropLoopUISprite::Describe(Type<DropLoopUISprite>& type) {
  using Self = DropLoopUISprite;
  type.Base<FrameSprite>().Field("playFrame", &Self::playFrame).Field("isAutoPlay", &Self::isAutoPlay);
  type.Method("Play", &Self::Play);
}

void FlickerSprite::play() {
  if (!FindSprite()) return;
  playing_ = true;
  object().SetActive(true);
  sprite->SetDepth(kPlayingDepth);
  // A looping flicker goes on from the picture where it was hidden.
  if (!loop) currentSpriteIndex_ = 0;
}

void FlickerSprite::Hide() {
  Stop();
  object().SetActive(false);
  if (sprite) sprite->SetDepth(kRestingDepth);
  OverFunc = {};
}

void FlickerSprite::Step() {
  if (currentSpriteIndex_ < Counts)
    return sprite->SetSpriteName(IconName + std::to_string(++currentSpriteIndex_));
  // With 6 pictures this is the seventh step, so the last picture has had its full wait. Playing
  // is not switched off here: the cycle repeats until Hide or Stop is called.
  currentSpriteIndex_ = 0;
  if (!loop) OverFunc();
}

void FlickerSprite::Describe(Type<FlickerSprite>& type) {
  using Self = FlickerSprite;
  type.Base<FrameSprite>().Field("Frame", &Self::Frame).Field("Counts", &Self::Counts);
  type.Field("IconName", &Self::IconName).Field("loop", &Self::loop);
  type.Computed(
      "OverFunc", [](const Self& self) { return self.OverFunc ? Action(self.OverFunc) : Action(); },
      [](Self& self, Action over) { self.OverFunc = {self, std::move(over)}; });
  type.Method("play", &Self::play).Method("Hide", &Self::Hide);
}

}  // namespace hall
