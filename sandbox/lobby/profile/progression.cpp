#include "sandbox/lobby/profile/progression.h"

#include "sandbox/lobby/profile/daily.h"
#include "sandbox/lobby/profile/gifts.h"
#include "sandbox/lobby/profile/lucky_wheel.h"
#include "sandbox/lobby/profile/ranks.h"
#include "sandbox/sandbox.h"

namespace hall::sandbox {

void AddProgression(Sandbox& sandbox) {
  sandbox.Add<Ranks>();
  sandbox.Add<Gifts>();
  sandbox.Add<Daily>();
  sandbox.Add<LuckyWheel>();
}

}  // namespace hall::sandbox
