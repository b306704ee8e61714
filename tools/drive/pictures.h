// The picture check: each `shot` of a journey is compared with its reference, a PNG at a fifth of its size
// under tests/pictures/<journey>/, and a change fails the journey with a picture of the difference and the
// command that takes the new picture as the reference. The screen draws the same pixels in every run; what
// the moment decides is left out of the check's picture (a sparkle's particles), changes small patches (a
// digit of a clock) or lies in the areas that the check covers (a rolling number, a tween in flight). A
// button, a label or a plate that moved or changed size by a few units changes its edges over their whole
// length, and fails.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace hall {
class Widget;
}

namespace hall::drive {

// How a picture differs from its reference: nothing if it passes the check.
struct PictureChange {
  std::string what;              // for the failure message
  std::vector<PixelRect> areas;  // the changed patches that count, in the reduced picture
};

// What only the moment decides, which the check leaves out before it compares: the addresses of the sandbox's
// servers, whose ports the system picks, as text and as QR codes; what a tween is moving, such as a broadcast
// that scrolls by; numbers that roll; and what a template tags "Unsteady". Each is covered in grey where it
// lies, unless something steady of another panel is painted over it, such as a window opened over a card in
// flight: then the screen is drawn without it, so that the cover hides nothing of the window.
struct UnsteadyParts {
  std::vector<PixelRect> covered;  // rows counted from the top
  std::vector<Widget*> hidden;
};
UnsteadyParts UnsteadyAreas();
// Whether anything is on its way: a tween that moves, turns, scales or fades an object and comes to an end,
// or a tween component that moves one. What loops for ever (a glow that turns round the chosen chip) and what
// only waits (a round's timer) do not count.
bool SomethingInFlight();
// The screen with those areas covered in grey.
Image CoverUnsteady(Image screen, const std::vector<PixelRect>& areas);
// What the check compares: the screen drawn again without the particles, which only the moment places (a
// sparkle's stars, confetti, bubbles), and without what is unsteady under something steady, with the other
// unsteady areas covered. Nothing of the scene changes.
Image CheckedScreen();

// A screen at a fifth of its size, its colours rounded to what the check can tell apart.
Image ReducedPicture(const Image& screen);
std::optional<PictureChange> ComparePictures(const Image& reference, const Image& taken);
// The reference, the new picture, and the new one darkened with its changed pixels in red, side by side.
Image DifferencePicture(const Image& reference, const Image& taken);

class PictureCheck {
 public:
  enum class Mode { kCheck, kAccept };

  // `references` is tests/pictures/<journey>; `diffs` where the pictures of differences go; `test` the name
  // that `./hall shots` takes.
  PictureCheck(Mode mode, std::filesystem::path references, std::filesystem::path diffs, std::string test);

  // Checks or, when accepting, stores the screen under `name`; throws when it has changed. A name taken twice
  // counts its second picture as "name~2".
  void Take(const std::string& name, const Image& screen);
  // The failure text if the screen differs from the reference, without throwing or accepting.
  std::optional<std::string> Differs(const std::string& name, const Image& screen);
  // When accepting, drops the references of shots that the journey no longer takes.
  void Finish();

 private:
  std::string KeyOf(const std::string& name);
  std::optional<std::string> Check(const std::string& key, const Image& reduced);

  Mode mode_;
  std::filesystem::path references_, diffs_;
  std::string test_;
  std::set<std::string> taken_;
};

}  // namespace hall::drive
