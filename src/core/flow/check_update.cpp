/*
 * Reads the server information over HTTP, stores it in the shared state and decides whether
 * start-up may go on. GetServerInfo passes the first reply that parses to Adopt, which either
 * stops at a service notice or starts an IP lookup that ends in CheckCompelete. That step hands
 * control back to the GameStart on the same object. The main version in globals() has to be set
 * before StartUpdate, because it is compared with the server's.
 */
#include "core/flow/check_update.h"

#include "core/base/string_util.h"
#include "core/base/util.h"
#include "core/flow/entrance.h"
#include "core/flow/game_start.h"
#include "core/flow/server_information.h"
#include "core/flow/start_up_notices.h"
#include "engine/platform/preferences.h"

namespace hall {
namespace {

constexpr int kReadings = 4;
constexpr std::string_view kLastServerVersion = "lastServerVersion";

void ShowServiceNotice(const std::string& text, EnterGameEmergencyType kind) {
  ShowStartUpNotice(TextOf(StartUpText::Title), text, kind, TextOf(StartUpText::Sure));
}

}  // namespace

void CheckUpdate::StartUpdate() { StartRoutine(GetServerInfo()); }

Routine CheckUpdate::GetServerInfo() {
  // A failed request and a body that does not parse both use up one of the four readings, and the
  // next one follows without a pause.
  for (int reading = 0; reading < kReadings; ++reading) {
    globals().serverResult = {};
    const std::string url = globals().ipUrlReview();
    // The remembered version only chooses the number in the log line; the address is the same
    // either way.
    const bool seenBefore = The<Preferences>().GetString(kLastServerVersion) == globals().mainVersion;
    Log::Error("wwwUrl{}: {}", seenBefore ? 2 : 1, url);

    const HttpReply reply = co_await FetchSmallFile(url);
    if (!reply.Ok()) {
      Log::Error("{}", reply.error);
    } else if (const auto information = ServerInformation::Parse(reply.body)) {
      co_return Adopt(*information);
    }
  }
  Log::Error("overserverTime");
  // The retry begins again at StartUpdate, so it gets four new readings.
  OfferRetry({*this, &CheckUpdate::StartUpdate});
}

void CheckUpdate::Adopt(const ServerInformation& information) {
  information.Apply();
  // A stop notice wins over a closed-server notice when both texts are present. Either one returns
  // before the version is remembered and before the lookup, so GameStart::GetIPOver is not
  // reached.
  if (!information.stopPlatform.empty()) {
    return ShowServiceNotice(information.stopPlatform, EnterGameEmergencyType::HaveNewVersion);
  }
  if (!information.closerServer.empty()) {
    return ShowServiceNotice(information.closerServer, EnterGameEmergencyType::Default);
  }
  The<Preferences>().SetString(kLastServerVersion, information.version);
  // Both versions have to be stored before the lookup starts, because CheckCompelete compares them
  // when it is called back.
  serverVersion_ = BVersionCode(StringUtil::getStringRejectSymbol(information.version));
  mainVersion_ = BVersionCode(globals().mainVersion);
  Util::LookUpIp({*this, &CheckUpdate::CheckCompelete});
}

int CheckUpdate::compareVersionNumber() const {
  // Pairs compare by the first number and use the second only on a tie: server 2.0 against local
  // 1.9 gives 1, and 1.3 against 1.3 gives 0.
  const std::pair server(serverVersion_.First(), serverVersion_.Second());
  const std::pair local(mainVersion_.First(), mainVersion_.Second());
  return server > local ? 1 : server < local ? -1 : 0;
}

void CheckUpdate::CheckCompelete() {
  // The chain goes on before the versions are compared, so the notice about a newer version is an
  // offer and does not hold start-up back.
  object().Get<GameStart>().GetIPOver();
  if (compareVersionNumber() <= 0) return;
  ShowStartUpNotice(TextOf(StartUpText::Title), TextOf(StartUpText::NewerVersion),
                    EnterGameEmergencyType::HaveNewVersion, TextOf(StartUpText::UpdateNow),
                    TextOf(StartUpText::Later));
}

void CheckUpdate::clearAll() {
  StopAllRoutines();
  CancelCalls();
}

}  // namespace hall
