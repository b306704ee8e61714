#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Friends, mail, chat, red dots, customer service, the boards and sharing.
void RegisterSocial(Types& types);

}  // namespace hall
