// Plays named clips on its object and those below it, one at a time. A finished clip holds its last
// frame; when another begins, whatever the earlier one moved goes back to where it was.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace hall {

struct Clip;
class BoundClip;
class BoundTrack;

class ClipPlayer : public Component {
  // What each step reads comes first, within the lines that the world's step asks the memory for ahead of
  // it: of the clip that shows, its tracks, its length and whether it has marks, so that a step goes from
  // here to the tracks without the bound clip between.
  BoundTrack* tracks_ = nullptr;
  uint32_t trackCount_ = 0;
  float length_ = 0;
  float time_ = 0;
  float fadeLength_ = 0;
  float fadeTime_ = 0;
  unsigned run_ = 0;  // Changes with every start, stop and seek, which listeners may cause mid-step.
  // What the first tracks read and write beyond themselves, as they found it when the clip began: the lives
  // of their targets and where the numbers that they move lie, each of its first 16 bytes, so that a step
  // waits for none of them. A target found anew since is only late.
  static constexpr size_t kReaches = 4;
  std::array<const void*, kReaches> reaches_{};
  bool playing_ = false;
  bool hasMarks_ = false;
  bool hasReplaced_ = false;

 protected:
  // For a player that picks its own clips: whether anything may lead to another clip in this step. While
  // it is false, the step reads nothing beyond these lines, and a player that has no clip playing rests
  // until it begins one; one that sets it wakes too.
  bool mayTurn_ = false;

 public:
  float speed = 1;  // 0 holds the frame.

  ClipPlayer() { AsksAhead(); }
  std::map<std::string, std::shared_ptr<const Clip>> clips;
  std::string defaultClip;  // May be left out when there is only one.
  // The default clip starts whenever the player is enabled, unless code has just asked for another.
  bool playOnEnable = true;

  Event<std::string> onFinish;  // With the clip's name, after its last pass.
  Event<std::string> onLoop;    // With the clip's name, after each pass that another follows.
  Event<std::string> onMark;    // With the mark's name.

  // Each starts the clip from its beginning, shows its first frame and empties the queue. An empty
  // name is the default clip; an unknown one is a fault. `Play` loops if the clip says so.
  void Play(const std::string& name = {});
  void PlayOnce(const std::string& name = {}) { PlayTimes(name, 1); }
  void PlayLoop(const std::string& name = {}) { PlayTimes(name, 0); }
  // 0 passes: without end.
  void PlayTimes(const std::string& name, int passes);
  // Like `Play`, blending from the present pose.
  void CrossFade(const std::string& name, float seconds);
  // Follows the clips before it; a loop gives way at the end of its pass.
  void Queue(const std::string& name, bool loop);
  // Holds the present frame and empties the queue.
  void Stop();
  // Shows that moment of the current clip, playing or not.
  void Seek(float seconds);

  bool IsPlaying() const { return playing_; }
  // The clip that plays, or played last.
  const std::string& current() const { return current_; }
  float time() const { return time_; }
  // The whole passes of the current clip so far.
  int passesDone() const { return passesDone_; }

  bool HasClip(const std::string& name) const { return Find(name) != nullptr; }
  // In seconds at speed 1; 0 for an unknown name.
  float Length(const std::string& name) const;
  std::vector<std::string> ClipNames() const;

  static void Describe(Type<ClipPlayer>& type);

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void AskAhead() const override;

 private:
  struct Request {
    std::string name;
    int passes = 1;
    float fade = 0;
  };

  const std::string& Resolve(const std::string& name) const;
  const Clip* Find(const std::string& name) const;
  void Start(Request request);
  void Advance(float seconds);
  void ReportMarks(float from, float to, bool toTheEnd);
  void EndPass();
  void Show();

  void NoteReaches();

  // What a step reads only as a pass ends: the clip that shows, which this keeps, and its passes.
  std::shared_ptr<BoundClip> active_;
  int passes_ = 1;
  int passesDone_ = 0;
  // Tracks are looked up in the tree once for each clip.
  std::map<std::string, std::shared_ptr<BoundClip>> bound_;
  // Bound clips put out of `bound_` by a clip of a new name's content: one may be showing further up the
  // stack, so they last until the next step.
  std::vector<std::shared_ptr<BoundClip>> replaced_;
  std::vector<Request> queue_;
  std::string current_;
};

}  // namespace hall
