// One blocking exchange with a web server, for any thread. Game code uses `Http`, which runs these in the
// background.
#pragma once

#include <stop_token>

#include "engine/platform/http_message.h"

namespace hall {

class WorkProgress;

// `progress`, when given, follows the download from 0 to 1. A stop request ends the exchange at once, with an
// error.
HttpReply Exchange(const HttpRequest& request, std::stop_token stop = {}, WorkProgress* progress = nullptr);

}  // namespace hall
