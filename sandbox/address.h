#pragma once

namespace hall::sandbox {

// Every server of the sandbox listens here and nowhere else.
inline constexpr char kHost[] = "127.0.0.1";

}  // namespace hall::sandbox
