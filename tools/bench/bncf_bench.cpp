// What Bncf's busiest frame costs on the client alone: its three drifting panels, 300 birds, 200 bullets and
// four bolts.
#include <cstdlib>

#include "bird_frames.h"
#include "engine/base/log.h"

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::bench::MeasureBirds("bncf", "Bncf");
}
