/*
 * Polls the sandbox until the client's links and the servers' clients agree that nothing is under
 * way. InFlight compares the two sides both ways and names the first thing still moving, or
 * returns null. AwaitTraffic repeats that check around each poll and puts the name in its error
 * when patience runs out.
 */
#include "tools/drive/traffic.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/background.h"
#include "net/connection_managers.h"
#include "net/tcp_connection.h"

namespace hall::drive {
namespace {

constexpr std::chrono::seconds kPatience{60};
constexpr std::chrono::microseconds kPause{20};

std::vector<LinkStatus> ClientEnds() {
  std::vector<LinkStatus> ends;
  for (const ConnectionManager* manager : {connections().login, connections().gate, connections().game}) {
    if (manager) ends.push_back(manager->transport().status());
  }
  return ends;
}

std::vector<sandbox::Client*> ServerEnds(const sandbox::Sandbox& sandbox) {
  std::vector<sandbox::Client*> ends;
  for (const auto& server : sandbox.servers()) std::ranges::copy(server->clients(), std::back_inserter(ends));
  return ends;
}

// Whether these are the two ends of one connection with nothing between them. An end that is established but
// not yet working moves no bytes until the next frame.
bool AtRest(const LinkStatus& link, const sandbox::Client& peer) {
  // The client's local port is the server's remote port, which pairs the two ends. Packet counts
  // must then match both ways: 5 sent and 4 received means that one is still travelling.
  if (link.local_port != peer.remote_port()) return false;
  return link.phase == LinkPhase::Established ||
         (link.phase == LinkPhase::Working && link.packets_sent == peer.frames_received() &&
          link.packets_received == peer.frames_sent());
}

const char* InFlight(const sandbox::Sandbox& sandbox) {
  if (const Background* background = Existing<Background>(); background && background->Busy())
    return "background work";
  const std::vector<LinkStatus> links = ClientEnds();
  const std::vector<sandbox::Client*> peers = ServerEnds(sandbox);
  for (const LinkStatus& link : links) {
    if (link.phase == LinkPhase::Connecting) return "an attempt to connect";
    if (link.phase != LinkPhase::Working) continue;
    if (std::ranges::none_of(peers, [&](auto* peer) { return AtRest(link, *peer); })) return "a frame";
  }
  // The other direction finds a server's client whose link has gone on the client's side, a
  // closing that the server has yet to notice.
  for (const sandbox::Client* peer : peers) {
    if (std::ranges::none_of(links, [&](auto& link) { return AtRest(link, *peer); }))
      return "a closing connection";
  }
  return nullptr;
}

}  // namespace

void AwaitTraffic(sandbox::Sandbox& sandbox) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    const char* in_flight = InFlight(sandbox);
    // The check is made before the poll and counts only if the poll then had nothing to do, since
    // serving something may put new frames on the wire.
    if (sandbox.Poll()) continue;
    if (!in_flight) return;
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error(std::string(in_flight) + " never ends");
    std::this_thread::sleep_for(kPause);
  }
}

}  // namespace hall::drive
