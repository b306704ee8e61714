// Has sox play a recipe into an Ogg Vorbis file. Every sound peaks at the same level; its row says how loud
// it is.
#pragma once

#include <string>

#include "tools/pack/plan.h"

namespace hall::pack {

// Of everything that the result depends on.
std::string DigestOf(const Recipe& recipe);
// Throws std::runtime_error with what sox said.
std::string Synthesise(const Recipe& recipe);

}  // namespace hall::pack
