#pragma once

namespace hall::sandbox {

class Sandbox;

// Red dots, mail, friends, chat, customer service and the boards. `Players` comes first.
void AddSocial(Sandbox& sandbox);

}  // namespace hall::sandbox
