/*
 * Knows each answer at once but sends it through `Background`, so that callers meet the same order
 * of events as with a real service. Starting up succeeds; sign-in and queries end with one fixed
 * error and leave the token empty.
 */
#include "engine/platform/facebook.h"

#include "engine/base/registry.h"
#include "engine/platform/background.h"

namespace hall {
namespace {

constexpr const char* kUnavailable = "Facebook is not available on this device";

}  // namespace

void Facebook::Init(Tracked& owner, std::function<void()> onComplete) {
  initialized_ = true;
  The<Background>().Post(owner, std::move(onComplete));
}

void Facebook::LogInWithReadPermissions(const std::vector<std::string>&, Tracked& owner, Handler onResult) {
  Answer(owner, std::move(onResult), {.error = kUnavailable});
}

void Facebook::Query(const std::string&, Tracked& owner, Handler onResult) {
  Answer(owner, std::move(onResult), {.error = kUnavailable});
}

void Facebook::Answer(Tracked& owner, Handler onResult, FacebookResult result) {
  // Both are moved into the closure because it runs after this call has returned.
  The<Background>().Post(owner,
                         [onResult = std::move(onResult), result = std::move(result)] { onResult(result); });
}

}  // namespace hall
