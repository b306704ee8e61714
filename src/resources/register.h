// Offers the downloads, loaders and tables to templates and scripts.
#pragma once

namespace hall {

void RegisterResources();

}  // namespace hall
