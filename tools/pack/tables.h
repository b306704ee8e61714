// Turns rows in text format into the configuration tables' files.
#pragma once

#include <vector>

#include "tools/pack/plan.h"

namespace hall::pack {

// One asset for every table that the client loads, with rows or without. Throws ContentError.
std::vector<PlannedAsset> BuildTables(const std::vector<RowText>& texts);

}  // namespace hall::pack
