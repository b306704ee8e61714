// Shows a template on its own, for work on its looks.
#pragma once

#include <filesystem>
#include <string_view>

namespace hall::drive {

// Makes the scene that the client has asked for an empty one, so that start-up does not run.
void SkipStartUp();

// Shows the template over everything else, in place of the last one. Its bundles are read from the packed
// content without a download.
void Preview(const std::filesystem::path& content, std::string_view address);

}  // namespace hall::drive
