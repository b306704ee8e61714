// What CatchBird's busiest frame costs on the client alone: 300 birds beating their wings, 200 bullets and
// four bolts.
#include <cstdlib>

#include "bird_frames.h"
#include "engine/base/log.h"

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::bench::MeasureBirds("catchbird", "CatchBird");
}
