/*
 * Draws many short-lived nets, each a picture moved by a clip and a burst of bubbles, from a few
 * objects instead of one copy of the effect for each. NetKind::For reads a template into a shared
 * look, or refuses one that this code could not reproduce; NetShow::Add picks or makes a holder
 * object and hands the net to its Nets. Each frame Step ages the nets, GoBack drops those whose
 * time is up, and painting asks Nets for the pictures and NetBubbles for the bubbles. The bubbles
 * of all nets lie in one list in the order of the nets, `burst.count` to each, so both lists must
 * grow and shrink together.
 */
#include "games/fishing/common/view/nets.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/base/registry.h"
#include "engine/render/batcher.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/widgets/sprite.h"

namespace hall {
namespace {

// As a tween ends, and as a clip does: frame times are rounded, and sixty sixtieths must still make a second.
constexpr double kTimeSlack = 1e-5;
constexpr float kClipSlack = 1e-5f;
// As a particle system's.
constexpr float kShortestLife = 0.01f;
// Below this a burst counts as free of drag, which keeps PlaceBubbles from dividing by almost
// nothing.
constexpr float kLeastDrag = 0.01f;
// A net's burst is a handful.
constexpr int kMostBubbles = 16;

Vec2 Heading(float degrees) {
  Vec2 heading;
  // The sine goes to y and the cosine to x: 0 degrees points along x, 90 along y.
  sincosf(glm::radians(degrees), &heading.y, &heading.x);
  return heading;
}

// The template's burst, if it is one that a net throws out: once, at once, of plain bubbles in its own space.
bool PlainBurst(const ParticleSystem& system) {
  // Whatever is ruled out here is something that Burst and PlaceBubbles do not work out, such as
  // spin, tumble, colours over time or a steady rate. Support for one of them has to be added
  // there before its test is dropped.
  return system.enabled() && system.playOnEnable && !system.prewarm && !system.loop && !system.worldSpace &&
         !system.alongMotion && !system.outward && system.delay == 0 && system.rate == 0 &&
         system.burst > 0 && system.burst <= std::min(kMostBubbles, system.maxParticles) &&
         system.source == ParticleSystem::Source::Box && system.colors.empty() && system.spin == Vec2(0) &&
         system.tumble == Vec2(0) && system.endColor == Color::White() && system.playbackSpeed > 0;
}

// The triangles of that many quads, two to a quad, of one copy that grows on the painting thread alone.
std::span<const uint32_t> QuadIndices(uint32_t quads) {
  static std::vector<uint32_t> indices;
  const auto held = static_cast<uint32_t>(indices.size() / 6);
  // At least doubles, so that slowly rising counts seldom reallocate: with 10 held, asking for 12
  // makes 20. Growth moves the memory, so a span handed out earlier must not be kept across a
  // later call.
  const uint32_t grown = held < quads ? std::max(quads, 2 * held) : held;
  indices.reserve(size_t{6} * grown);
  for (uint32_t quad = held; quad < grown; ++quad) {
    const uint32_t corner = 4 * quad;
    for (const uint32_t index : {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3})
      indices.push_back(index);
  }
  return std::span(indices).first(size_t{6} * quads);
}

// Every field that is compared must match for two kinds to share one holder's bubble material; a
// field added to Material that alters the drawing belongs here too.
bool Alike(const Material& a, const Material& b) {
  return a.picture == b.picture && a.tint == b.tint && a.flash == b.flash && a.offset == b.offset &&
         a.scale == b.scale && a.grey == b.grey && a.additive == b.additive && a.solid == b.solid &&
         a.oneSided == b.oneSided && a.lit == b.lit && a.ripple == b.ripple;
}

}  // namespace

float NetKind::Track::At(float time) const {
  // The last key that is not later than the time, or the first key if all are later. With keys at
  // 0, 0.5 and 1, time 0.6 gives key 1 and a fifth of the way to key 2. Among keys of equal time
  // the last is taken, so the stretch divided by below is never zero. There must be at least one
  // key, which For sees to.
  const size_t key =
      static_cast<size_t>(std::max<ptrdiff_t>(std::ranges::upper_bound(times, time) - times.begin(), 1) - 1);
  if (key + 1 == times.size() || time <= times[key]) return values[key];
  return values[key] + (values[key + 1] - values[key]) *
                           Eased(eases[key], (time - times[key]) / (times[key + 1] - times[key]));
}

// Null for a template that does not fit exactly; the caller must then show it in another way. The
// result holds copies of the values it needs, so it does not read the template again.
std::unique_ptr<NetKind> NetKind::For(const Object& prototype, float seconds) {
  // The shape: a burst on the root, and one child with its picture and its clip.
  if (prototype.components().size() != 1 || prototype.ChildCount() != 1) return nullptr;
  const auto* system = dynamic_cast<const ParticleSystem*>(prototype.components()[0].get());
  const Object& mesh = prototype.Child(0);
  // The root must not be turned, because NetToWorld gives a net a place and no rotation.
  if (!system || !PlainBurst(*system) || mesh.ChildCount() != 0 || mesh.components().size() != 2 ||
      !mesh.activeSelf() || prototype.localRotation() != Quat(1, 0, 0, 0))
    return nullptr;
  const Sprite* sprite = nullptr;
  const ClipPlayer* player = nullptr;
  for (const auto& component : mesh.components()) {
    if (!sprite) sprite = dynamic_cast<const Sprite*>(component.get());
    if (!player) player = dynamic_cast<const ClipPlayer*>(component.get());
  }
  // The clip must start by itself, at its plain speed, and be the only one, since Step simply runs
  // each net's time from zero to the clip's length.
  if (!sprite || !player || !sprite->enabled() || !player->enabled() || !player->playOnEnable ||
      player->speed != 1 || player->clips.size() != 1 ||
      (!player->defaultClip.empty() && player->defaultClip != player->clips.begin()->first))
    return nullptr;
  const Clip& clip = *player->clips.begin()->second;
  // Step stops at the end and calls no marks, and EachPicture turns the picture about z alone.
  if (clip.loop || !clip.marks.empty() || mesh.localEulerAngles().x != 0 || mesh.localEulerAngles().y != 0 ||
      mesh.localScale().x != mesh.localScale().y)
    return nullptr;

  auto look = std::make_shared<Look>();
  look->length = clip.Length();
  for (const ClipTrack& track : clip.tracks) {
    const bool scales = track.field == "scale", turns = track.field == "rotation.z";
    const bool fades = track.field == "alpha";
    // An unknown field falls through to the fading flag here, but the test below refuses it before
    // the flag is set. A second track for the same field is refused as well.
    bool& taken = scales ? look->scales : turns ? look->turns : look->fades;
    if ((!scales && !turns && !fades) || taken || !track.path.empty() || !track.component.empty() ||
        !track.pictures.empty() || track.relative || track.values.empty() ||
        !std::ranges::all_of(track.values, &Value::IsNumber))
      return nullptr;
    Track keys{.times = track.times};
    const size_t count = track.values.size();
    // Keys without times are spread evenly over the clip: 5 values in 1 second lie at 0, 0.25,
    // 0.5, 0.75 and 1. A single value lies at 0.
    if (keys.times.empty()) {
      const size_t stretches = std::max<size_t>(count - 1, 1);
      for (size_t key = 0; key < count; ++key) keys.times.push_back(look->length * key / stretches);
    }
    // Track::At searches by halves, so the times must be in order and pair up with the values.
    if (keys.times.size() != count || !std::ranges::is_sorted(keys.times)) return nullptr;
    for (const Value& value : track.values) keys.values.push_back(static_cast<float>(value.AsFloat()));
    // One ease for each stretch between two keys, hence one fewer than the keys; where the list
    // runs short, the track's common ease fills in.
    for (size_t key = 0; key + 1 < count; ++key)
      keys.eases.push_back(key < track.eases.size() ? track.eases[key] : track.ease);
    taken = true;
    (scales ? look->scaleTrack : turns ? look->turnTrack : look->alphaTrack) = std::move(keys);
  }
  // The corners must be opaque, because the net's alpha is later written over theirs and not
  // multiplied with it. Runs of the picture's own are refused, because each kind is drawn with one
  // material.
  const Geometry& picture = const_cast<Sprite&>(*sprite).geometry();
  if (!picture.runs.empty() ||
      !std::ranges::all_of(picture.vertices, [](const Vertex& corner) { return corner.color.a == 255; }))
    return nullptr;

  look->seconds = std::max(seconds, 0.0f);
  look->meshPlace = mesh.localPosition();
  look->scale = mesh.localScale();
  look->turn = mesh.localEulerAngles().z;
  look->alpha = sprite->alpha();
  look->picture = picture.vertices;
  look->pictureIndices = picture.indices;
  // Only such a picture fits the shared quad indices, which lets MoveVerticesTo write the vertices
  // without indices of their own.
  look->quad = picture.vertices.size() == 4 && picture.indices == std::vector<uint32_t>{0, 1, 2, 0, 2, 3};
  const PicturePtr& bubble = system->picture();
  look->burst = {.count = system->burst,
                 .area = system->area,
                 .direction = system->direction,
                 .spread = system->spread,
                 .life = system->life,
                 .speed = system->speed,
                 .size = system->size,
                 .rotation = system->rotation,
                 .gravity = system->gravity,
                 .drag = system->drag,
                 .endScale = system->endScale,
                 .fadeIn = system->fadeIn,
                 .fadeOut = system->fadeOut,
                 .playback = system->playbackSpeed,
                 .tallness = bubble && bubble->size.x > 0 ? bubble->size.y / bubble->size.x : 1};
  look->bubbleMaterial = system->material();
  look->bubbleColor = system->color();
  look->bubbleDepth = system->depth();
  look->pictureMaterial = sprite->material();
  look->pictureDepth = sprite->depth();
  look->name = prototype.name();
  look->layer = prototype.layer();
  std::unique_ptr<NetKind> kind(new NetKind());
  kind->look_ = std::move(look);
  return kind;
}

NetShow::~NetShow() {
  // A holder may have gone before the show, so each reference is tested.
  for (const Ref<Nets>& nets : held_) {
    if (nets) nets->object().Destroy();
  }
}

bool NetShow::Takes(const NetKind& kind) const {
  const NetKind::Look& look = *kind.look_;
  // A show without a net yet takes any kind and is then bound to the first one's look. Picture
  // materials are not compared, since Nets keeps one for each kind, while the bubbles of a holder
  // share a single material, colour and depth.
  return !first_ || (Alike(look.bubbleMaterial, first_->bubbleMaterial) &&
                     look.bubbleColor == first_->bubbleColor && look.bubbleDepth == first_->bubbleDepth &&
                     look.pictureDepth == first_->pictureDepth && look.layer == first_->layer);
}

size_t NetShow::size() const {
  size_t out = 0;
  for (const Ref<Nets>& nets : held_) out += nets ? nets->size() : 0;
  return out;
}

// To the object that the last net went to while nothing came after it; else to one that holds none, or a new
// one, put last.
void NetShow::Add(const NetKind& kind, Vec2 place) {
  Object* const parent = parent_.get();
  // With the parent gone there is nowhere to show the net, and it is dropped.
  if (!parent) return;
  if (!first_) first_ = kind.look_;
  // Comes first, as the loops below follow each reference without a test.
  std::erase_if(held_, [](const Ref<Nets>& nets) { return !nets; });
  const std::span<const ChildPtr> places = parent->children().places();
  const Object* const last = places.empty() ? nullptr : places.back().get();
  Nets* open = nullptr;
  for (const Ref<Nets>& nets : held_) {
    if (&nets->object() == last) open = nets.get();
  }
  for (auto held = held_.begin(); !open && held != held_.end(); ++held) {
    if ((*held)->size() > 0) continue;
    open = held->get();
    // An idle holder is moved to the end, so that its net comes after whatever its parent has been
    // given since.
    open->object().MoveToLast();
  }
  if (!open) {
    const NetKind::Look& look = *first_;
    Object& holder = Object::Create(look.name, parent);
    holder.SetLayer(look.layer);
    auto& bubbles = holder.AddComponent<NetBubbles>();
    auto& nets = holder.AddComponent<Nets>();
    // The two point at each other without owning: Nets reports changes to the bubbles, which read
    // its lists. Both links must be set before the first net is added.
    bubbles.nets_ = &nets;
    bubbles.SetMaterial(look.bubbleMaterial);
    bubbles.SetColor(look.bubbleColor);
    bubbles.SetDepth(look.bubbleDepth);
    nets.SetMaterial(look.pictureMaterial);
    nets.SetDepth(look.pictureDepth);
    nets.bubbles_ = &bubbles;
    // The tweens step first, so that these go back where the tweens' calls would come.
    The<Tweens>();
    The<World>().updated.Add(nets, [&nets] { nets.GoBack(); });
    // Starts asleep like a holder that has run empty, so Nets::Add wakes both in the same way.
    holder.SetActive(false);
    held_.emplace_back(&nets);
    open = &nets;
  }
  // Named as the effect of the last net that came out, as its copy would be.
  if (open->object().name() != kind.look_->name) open->object().SetName(kind.look_->name);
  open->Add(kind.look_, place);
}

// One step of a 32-bit xorshift, whose upper 24 bits become a share from 0 up to but not including
// 1; a float holds 24 bits exactly. The state moves on whatever the range is. It must not be zero,
// as zero would stay zero and give the lower end each time.
float Nets::Between(uint32_t& chance, Vec2 range) {
  chance ^= chance << 13;
  chance ^= chance >> 17;
  chance ^= chance << 5;
  return glm::mix(range.x, range.y, static_cast<float>(chance >> 8) / (1 << 24));
}

void Nets::Add(const std::shared_ptr<NetKind::Look>& kind, Vec2 place) {
  // A copy of the effect that came out now would take its first step in the updates under way only if this
  // had yet to take its own.
  const World& world = The<World>();
  // True when this frame's step of the holder is still to come: Step then passes the net over
  // once, so that it does not age in the frame that added it. If the holder has stepped already,
  // the next step is the next frame's and nothing needs to be skipped.
  const bool waits = world.Updating() && IsRunning() && steppedIn_ != world.FramesShown();
  if (!object().activeSelf()) {
    object().SetActive(true);
    // Coming in now, it is passed over by the updates under way, as the copies would be.
    if (world.Updating()) steppedIn_ = world.FramesShown();
  }
  auto found = std::ranges::find(kinds_, kind);
  // The position in `kinds_` serves as the material's index in runs and in MaterialAt, so kinds
  // are appended and keep their places while nets refer to them.
  if (found == kinds_.end()) {
    found = kinds_.insert(kinds_.end(), kind);
    MaterialChanged();
  }
  NetKind::Look& look = *kind;
  auto copy = static_cast<uint32_t>(look.chances.size());
  // A copy number stands for one set of chances, which outlives the net: GoBack puts the number to
  // rest, and a later net of the kind carries on with that set.
  if (look.resting.empty()) {
    look.chances.emplace_back();
  } else {
    copy = *look.resting.begin();
    look.resting.erase(look.resting.begin());
  }
  nets_.push_back({.place = place,
                   .since = clock_,
                   .copy = copy,
                   .kind = static_cast<uint16_t>(found - kinds_.begin()),
                   .waits = waits});
  // Holds the places for this net's bubbles at the end of the list, to match its own place among
  // the nets; Burst fills them in at its first step.
  bubbleList_.resize(bubbleList_.size() + static_cast<size_t>(look.burst.count));
  MarkDirty();
  bubbles_->Moved();
}

// Each bubble draws its chances in the order that a particle does: place, heading, speed, life, size,
// rotation, spin and tumble.
void Nets::Burst(const Net& net, size_t first) {
  NetKind::Look& look = *kinds_[net.kind];
  const NetKind::Bursting& burst = look.burst;
  NetKind::Chance& drawn = look.chances[net.copy];
  ParticleSystem::TakeSeed(drawn.chance, drawn.scene);
  uint32_t& chance = drawn.chance;
  for (int i = 0; i < burst.count; ++i) {
    // `first` is the sum of the burst counts of the nets ahead of this one, as Step adds them up.
    Bubble& bubble = bubbleList_[first + static_cast<size_t>(i)];
    bubble.place.x = Between(chance, {-0.5f, 0.5f});
    bubble.place.y = Between(chance, {-0.5f, 0.5f});
    bubble.place *= burst.area;
    // The spread is the whole fan, half to each side: direction 90 and spread 60 give headings
    // from 60 to 120.
    const float heading = burst.direction + Between(chance, Vec2(-0.5f, 0.5f) * burst.spread);
    bubble.velocity = Heading(heading) * Between(chance, burst.speed);
    // Kept above zero, as PlaceBubbles divides the age by it.
    bubble.life = std::max(Between(chance, burst.life), kShortestLife);
    bubble.size = Between(chance, burst.size);
    const float rotation = Between(chance, burst.rotation);
    // The value is not used, but the draw moves the chances on, so that the next bubble gets the
    // numbers it would get in a particle system.
    Between(chance, {0, 0});  // its spin
    Between(chance, {0, 0});  // and its tumble
    bubble.axis = Heading(rotation + 0.0f + 0.0f);
  }
}

void Nets::OnUpdate() {
  // Noted before stepping, so that a net added later in the same updates is not told to wait.
  steppedIn_ = The<World>().FramesShown();
  Step();
}

void Nets::Step() {
  const float seconds = Time::Delta();
  size_t first = 0;
  for (Net& net : nets_) {
    const NetKind::Look& look = *kinds_[net.kind];
    const size_t bubbles = first;
    // Moved on before the test below, so that a waiting net does not shift the bubbles of those
    // behind it.
    first += static_cast<size_t>(look.burst.count);
    if (std::exchange(net.waits, false)) continue;
    // Stops at the clip's length and snaps to it when within the slack, so that sums of rounded
    // frame times still reach the last key.
    net.time = net.time + seconds + kClipSlack >= look.length ? look.length : net.time + seconds;
    // A negative age means that the burst has yet to come. The first step draws the bubbles at age
    // zero, and only later steps age them, at the burst's playback speed.
    if (net.bubbling >= 0) {
      net.bubbling += seconds * look.burst.playback;
    } else {
      net.bubbling = 0;
      Burst(net, bubbles);
    }
  }
  if (nets_.empty()) return;
  MarkDirty();
  bubbles_->Moved();
}

void Nets::GoBack() {
  clock_ += Time::Delta();
  bool went = false;
  // Nets are added at the back, so the oldest is at the front. With a stay of 0.5 seconds, one
  // that came at 10 goes once the clock reads 10.5, less the slack.
  while (!nets_.empty() && clock_ - nets_.front().since + kTimeSlack >= kinds_[nets_.front().kind]->seconds) {
    NetKind::Look& look = *kinds_[nets_.front().kind];
    look.resting.insert(nets_.front().copy);
    nets_.pop_front();
    // The front net's bubbles are the first `count` of the list, so both fronts are cut in the
    // same turn.
    bubbleList_.erase(bubbleList_.begin(), bubbleList_.begin() + look.burst.count);
    went = true;
  }
  if (!went) return;
  MarkDirty();
  bubbles_->Moved();
  // An empty holder sleeps until NetShow::Add finds it and gives it another net.
  if (nets_.empty()) object().SetActive(false);
}

// Where the parent's matrix takes a net's object, as that of its effect's copy is worked out.
Mat4 Nets::NetToWorld(const Net& net) const {
  const Object* const parent = object().parent();
  // The identity with the net's place as its last column: a shift and nothing more.
  const Mat4 local(Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0), Vec4(net.place, 0, 1));
  return parent ? parent->LocalToWorld() * local : local;
}

// Each picture in the world, to the bit where its copy's would be: the matrices are worked out as the copy's
// objects' are, and each corner placed as painting places it.
template <class Draw>
void Nets::EachPicture(const Draw& draw) const {
  for (const Net& net : nets_) {
    const NetKind::Look& look = *kinds_[net.kind];
    // A track, where the clip has one, takes the place of the template's own value. A net faded
    // out entirely is left out, so fewer pictures than nets may be drawn.
    const float alpha = std::clamp(look.fades ? look.alphaTrack.At(net.time) : look.alpha, 0.0f, 1.0f);
    if (alpha <= 0) continue;
    const Vec3 scale = look.scales ? Vec3(look.scaleTrack.At(net.time)) : look.scale;
    const float turn = look.turns ? look.turnTrack.At(net.time) : look.turn;
    const glm::mat3 axes = glm::mat3_cast(FromEuler({0, 0, WrapAngle(turn)}));
    const Mat4 local(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                     Vec4(look.meshPlace, 1));
    // The alpha goes through the same rounding to a byte as any other colour.
    draw(net, look, NetToWorld(net) * local, Color32::From({1, 1, 1, alpha}).a);
  }
}

namespace {

// As Geometry::UseMaterial starts a run, where `next` indices come before it.
void StartRun(std::vector<Geometry::Run>& runs, uint32_t material, uint32_t next) {
  // Indices laid before the first run need a run of their own, so a default one is put in front.
  // With one quad of kind 0 and then one of kind 2, this adds the default run and then one for
  // material 2 from index 6.
  if (runs.empty() && next > 0) runs.emplace_back();
  // A run that starts where the next one does has no indices and is dropped.
  if (!runs.empty() && runs.back().firstIndex == next) runs.pop_back();
  if (!runs.empty() && !runs.back().texture && runs.back().material == material) return;
  runs.push_back({nullptr, material, next});
}

bool SameRuns(std::span<const Geometry::Run> a, std::span<const Geometry::Run> b) {
  return std::ranges::equal(a, b, [](const Geometry::Run& one, const Geometry::Run& other) {
    return one.texture == other.texture && one.material == other.material &&
           one.firstIndex == other.firstIndex;
  });
}

}  // namespace

void Nets::Build(Geometry& geometry) {
  uint16_t drawn = 0;  // the kind of the last picture
  EachPicture([&](const Net& net, const NetKind::Look& look, const Mat4& toWorld, uint8_t shown) {
    // Pictures of kind 0 that come first need no run, since drawing starts with the first
    // material; a change of kind starts one.
    if (net.kind != drawn || (geometry.indices.empty() && net.kind != 0)) geometry.UseMaterial(net.kind);
    drawn = net.kind;
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (const Vertex& corner : look.picture) {
      Vertex placed = corner;
      placed.position =
          detail::Placed<false>(toWorld, corner.position.x, corner.position.y, corner.position.z);
      placed.color.a = shown;
      geometry.vertices.push_back(placed);
    }
    // The picture's indices count from its own first corner, so they are moved on by the vertices
    // already laid.
    for (const uint32_t index : look.pictureIndices) geometry.indices.push_back(first + index);
  });
  // Laid out as painting would lay out the same nets.
  paintedQuads_ = static_cast<uint32_t>(geometry.vertices.size() / 4);
  paintedRuns_.assign(geometry.runs.begin(), geometry.runs.end());
}

bool Nets::MoveVerticesTo(VertexRoom& room) {
  // One kind with another shape is enough to refuse, as IndicesApart can describe nothing but
  // quads; Build then has to lay out the whole.
  if (!std::ranges::all_of(kinds_, [](const auto& look) { return look->quad; })) return false;
  // Room for the most that can be drawn, one quad to a net. The vector is not shrunk here, so
  // `written` below says how much of it counts.
  if (room.vertices.size() < 4 * nets_.size()) room.vertices.resize(4 * nets_.size());
  runsNow_.clear();
  uint32_t quads = 0;
  uint16_t drawn = 0;
  Vertex* const out = room.vertices.data();
  EachPicture([&](const Net& net, const NetKind::Look& look, const Mat4& toWorld, uint8_t shown) {
    if (net.kind != drawn || (quads == 0 && net.kind != 0)) StartRun(runsNow_, net.kind, 6 * quads);
    drawn = net.kind;
    Vertex* const quad = out + size_t{4} * quads++;
    for (size_t i = 0; i < 4; ++i) {
      const Vertex& corner = look.picture[i];
      quad[i] = {detail::Placed<false>(toWorld, corner.position.x, corner.position.y, corner.position.z),
                 corner.uv,
                 {corner.color.r, corner.color.g, corner.color.b, shown}};
    }
  });
  // Called for its growth alone: the shared indices then reach far enough before IndicesApart asks
  // for them.
  QuadIndices(quads);
  // Vertices may change in every frame, but indices and runs follow from the number of quads and
  // the order of kinds, so a new layout is announced only when one of these differs.
  if (std::exchange(paintedQuads_, quads) != quads || !SameRuns(paintedRuns_, runsNow_)) {
    room.relaid = true;
    // The old runs' memory goes to `runsNow_`, to be cleared and filled again next time.
    paintedRuns_.swap(runsNow_);
  }
  room.written = 4 * quads;
  room.laidOut = nullptr;
  return true;
}

std::span<const uint32_t> Nets::IndicesApart() const { return QuadIndices(paintedQuads_); }

const Material& Nets::MaterialAt(size_t index) const {
  // An index past the kinds falls back to the component's own material, as when there has been no
  // net yet.
  return index < kinds_.size() ? kinds_[index]->pictureMaterial : material();
}

// As a particle system places its plain particles: where drag and gravity have taken each by its age, fading
// out at the end of its life; then in the world, as the picture's corners are.
uint32_t Nets::PlaceBubbles(Vertex* quads) const {
  // The caller must provide four vertices for each entry of `bubbleList_`; the return value tells
  // how many quads were really written, packed from the start.
  const Color color = bubbles_->color();
  uint32_t placed = 0;
  auto bubble = bubbleList_.begin();
  for (const Net& net : nets_) {
    const NetKind::Bursting& burst = kinds_[net.kind]->burst;
    const bool dragged = burst.drag >= kLeastDrag;
    // The velocity at which drag and gravity balance, towards which every launch velocity decays.
    const Vec2 terminal = dragged ? burst.gravity / burst.drag : Vec2(0);
    const float age = net.bubbling;
    // Worked out before the test, so that a net without a burst still has its places in the list
    // passed over.
    const auto next = bubble + burst.count;
    if (age < 0) {
      bubble = next;
      continue;
    }
    const Mat4 toWorld = NetToWorld(net);
    const auto place = [&toWorld](Vec2 local) { return detail::Placed<false>(toWorld, local.x, local.y, 0); };
    // The share of the launch velocity that is left, and below it that share summed over time:
    // drag 2 at age 0.5 keeps about 0.37 and gives about 0.32 seconds' worth of travel.
    const float kept = dragged ? std::exp(-burst.drag * age) : 1;
    const float share = dragged ? (1 - kept) / burst.drag : 0;
    for (; bubble != next; ++bubble) {
      // Dead bubbles stay in the list until their net goes, and are merely not drawn.
      if (age >= bubble->life) continue;
      const float lived = age / bubble->life;
      const Vec2 launch = bubble->velocity;
      const Vec2 travelled =
          dragged ? terminal * age + (launch - terminal) * share : (launch + burst.gravity * (age / 2)) * age;
      const float half = bubble->size * 1.0f * glm::mix(1.0f, burst.endScale, lived) / 2;
      const Vec2 right = bubble->axis * (half * 1.0f);
      const Vec2 up = Vec2(-bubble->axis.y, bubble->axis.x) * (half * burst.tallness);
      const Vec2 at = bubble->place + travelled * 1.0f;
      // Both fades are shares of the life, and the smaller one wins: with a fade in of 0.2, a
      // bubble a tenth through its life is half shown.
      const float rising = burst.fadeIn > 0 ? lived / burst.fadeIn : 1;
      const float falling = burst.fadeOut > 0 ? (1 - lived) / burst.fadeOut : 1;
      const Color32 tone = Color32::From(color.WithAlpha(std::min({rising, falling, 1.0f})));
      Vertex* const quad = quads + size_t{4} * placed++;
      quad[0] = {place(at - right - up), {0, 1}, tone};
      quad[1] = {place(at - right + up), {0, 0}, tone};
      quad[2] = {place(at + right + up), {1, 0}, tone};
      quad[3] = {place(at + right - up), {1, 1}, tone};
    }
  }
  return placed;
}

bool NetBubbles::ShowsParticles() const {
  // Nets that still wait for their burst do not count; one whose bubbles have all died does until
  // GoBack takes it out.
  return nets_ && enabled() &&
         std::ranges::any_of(nets_->nets_, [](const Nets::Net& net) { return net.bubbling >= 0; });
}

void NetBubbles::Build(Geometry& geometry) {
  if (!nets_) return;
  // Sized for every bubble first, since PlaceBubbles writes through a bare pointer, and then cut
  // to those still alive.
  geometry.vertices.resize(size_t{4} * nets_->bubbleList_.size());
  builtQuads_ = nets_->PlaceBubbles(geometry.vertices.data());
  geometry.vertices.resize(size_t{4} * builtQuads_);
  geometry.indices.assign(QuadIndices(builtQuads_).begin(), QuadIndices(builtQuads_).end());
}

// To painting's room, which stays in the cache: the nets of a frame are many objects' worth, and their
// bubbles are written afresh in every frame.
bool NetBubbles::MoveVerticesTo(VertexRoom& room) {
  if (!nets_) return false;
  const size_t most = size_t{4} * nets_->bubbleList_.size();
  if (room.vertices.size() < most) room.vertices.resize(most);
  const uint32_t quads = nets_->PlaceBubbles(room.vertices.data());
  // All bubbles share one material, so the number of quads alone decides whether the layout has
  // changed.
  if (std::exchange(builtQuads_, quads) != quads) room.relaid = true;
  room.written = 4 * quads;
  room.laidOut = nullptr;
  return true;
}

std::span<const uint32_t> NetBubbles::IndicesApart() const { return QuadIndices(builtQuads_); }

}  // namespace hall
