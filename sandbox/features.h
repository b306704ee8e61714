#pragma once

namespace hall::sandbox {

class Sandbox;

// Gives a bare sandbox the servers' side of every feature and game.
void AddFeatures(Sandbox& sandbox);

}  // namespace hall::sandbox
