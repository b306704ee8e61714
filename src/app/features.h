// The one list of the client's features.
#pragma once

namespace hall {

// Registers the engine and every feature with the current registry. It starts nothing.
void RegisterFeatures();

}  // namespace hall
