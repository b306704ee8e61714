/*
 * Registers the social features in a fixed order. The order matters because a constructor may look
 * up other features, as `RedDots` does with `Players`.
 */
#include "sandbox/lobby/social/social.h"

#include "sandbox/lobby/social/boards.h"
#include "sandbox/lobby/social/chat.h"
#include "sandbox/lobby/social/friends.h"
#include "sandbox/lobby/social/help_desk.h"
#include "sandbox/lobby/social/post_office.h"
#include "sandbox/lobby/social/red_dots.h"

namespace hall::sandbox {

void AddSocial(Sandbox& sandbox) {
  sandbox.Add<RedDots>();
  sandbox.Add<PostOffice>();
  sandbox.Add<Friends>();
  sandbox.Add<Chat>();
  sandbox.Add<HelpDesk>();
  sandbox.Add<Boards>();
}

}  // namespace hall::sandbox
