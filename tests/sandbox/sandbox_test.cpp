/*
 * Drives a whole Sandbox from outside, through loopback sockets and HTTP, and from inside through
 * its wallet, timers and controls. The Turnstile feature gives the socket tests something to sign
 * in to and a request that costs a chip. Those tests poll the sandbox on their own thread and move
 * its timers with Advance, so a delay needs no real waiting. The last test runs the sandbox on a
 * second thread instead, because its web client blocks.
 */
#include "sandbox/sandbox.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "protocol/lobby/signin.pb.h"
#include "sandbox/general_controls.h"

namespace hall::sandbox {
namespace {

using namespace std::string_literals;
using asio::ip::tcp;
using testing::ElementsAre;

// Signs a player in by id and token, then takes a chip for each request.
class Turnstile : public Feature {
 public:
  explicit Turnstile(Sandbox& sandbox, std::string_view name = "turnstile") : Feature(sandbox, name) {
    Handle(game(name), MsgID::MSGID_RECONNECT_REQ, &Turnstile::OnSignIn);
    Handle(game(name), MsgID::MSGID_BIND_REQ, &Turnstile::OnPass);
    OnLeave(game(name), [this](Client&) { ++departures; });
  }

  using Feature::chance;
  int departures = 0;

 private:
  void OnSignIn(Client& client, const pb::FLCSReconnectReq& request) {
    sandbox().Authenticate(client, request.iactorid(), request.sztoken());
  }

  void OnPass(Client& client) {
    pb::SABind reply;
    // The reply carries what Take returned, so a paid pass ends in byte 1. The tests broadcast an
    // empty SABind, which ends in 0, and can thus tell a push from an answer.
    reply.set_ret(wallet().Take(client.account(), kChip));
    client.Send(MsgID::MSGID_BIND_RES, reply);
  }
};

class SandboxTest : public testing::Test {
 protected:
  tcp::socket Connect(const Server& server) {
    tcp::socket socket(io_);
    // The system completes a connection to a listening port by itself, so this returns before the
    // sandbox has polled.
    socket.connect({asio::ip::address_v4::loopback(), static_cast<uint16_t>(server.port())});
    return socket;
  }

  // Sends the bytes and a heartbeat, and returns what comes back before the heartbeat's echo.
  std::string Exchange(tcp::socket& socket, const std::string& bytes) {
    // The s suffix keeps the zero bytes; as a plain C string the text would end at the first of
    // them.
    const std::string ping = "\x04\x00\x11\x27\x10\x09"s;
    asio::write(socket, asio::buffer(bytes + ping));
    std::string answer;
    // The heartbeat follows the bytes on the same connection, so its echo marks the end of their
    // answers. An empty result therefore proves that nothing was answered, without a timeout.
    while (!answer.ends_with(ping)) {
      sandbox_.Poll();
      // Reads just what has arrived, possibly nothing. A read that waited for more would block the
      // thread that has to poll the sandbox, and the answer would never be sent.
      asio::read(socket, asio::dynamic_buffer(answer), asio::transfer_exactly(socket.available()));
    }
    return answer.substr(0, answer.size() - ping.size());
  }

  asio::io_context io_;
  TemporaryFolder content_;
  // Declared after content_, whose path it needs here; it is also destroyed first, while the
  // folder still exists.
  Sandbox sandbox_{{.content = content_.path()}};
};

TEST_F(SandboxTest, AnswersOnlyClientsThatProvedTheirAccount) {
  Turnstile& turnstile = sandbox_.Add<Turnstile>();
  Account& account = sandbox_.wallet().Open();
  account.token = "k";
  const std::string sign_in = "\x09\x00\xEA\x03\x08\xA1\x8D\x06\x12\x01"s;
  const std::string pass = "\x02\x00\x03\x00"s;

  tcp::socket socket = Connect(sandbox_.game("turnstile"));
  EXPECT_EQ(Exchange(socket, sign_in + "x" + pass), "");
  // The same socket may try again after a wrong token. Of the two passes sent, only this one costs
  // a chip.
  EXPECT_EQ(Exchange(socket, sign_in + "k" + pass), "\x04\x00\x04\x00\x08\x01"s);
  EXPECT_EQ(account.chips(), Wallet::kOpeningChips - kChip);

  // Fetched while the connection stands, because the Send below must still work on a client that
  // has left.
  Client* client = sandbox_.game("turnstile").ClientOf(account);
  socket.close();
  while (turnstile.departures == 0) sandbox_.Poll();
  client->Send(MsgID::MSGID_BIND_RES, pb::SABind());
  EXPECT_FALSE(client->open());
}

TEST_F(SandboxTest, AnswersTwiceAFrameApartWhileToldAndPushesOnce) {
  sandbox_.Add<Turnstile>();
  Account& account = sandbox_.wallet().Open();
  account.token = "k";
  const std::string sign_in = "\x09\x00\xEA\x03\x08\xA1\x8D\x06\x12\x01k"s;
  const std::string pass = "\x02\x00\x03\x00"s;
  const std::string reply = "\x04\x00\x04\x00\x08\x01"s;
  Server& server = sandbox_.game("turnstile");
  tcp::socket socket = Connect(server);
  EXPECT_EQ(Exchange(socket, sign_in), "");

  sandbox_.AnswerTwice(true);
  EXPECT_EQ(Exchange(socket, pass), reply);
  server.Broadcast(MsgID::MSGID_BIND_RES, pb::SABind());
  EXPECT_EQ(Exchange(socket, ""), "\x04\x00\x04\x00\x08\x00"s);
  // Two halves make up the delay: after the first nothing may come yet, after the second the
  // repeat is due.
  sandbox_.Advance(Server::kRepeatDelay / 2);
  EXPECT_EQ(Exchange(socket, ""), "");
  sandbox_.Advance(Server::kRepeatDelay / 2);
  EXPECT_EQ(Exchange(socket, ""), reply);
  // Only the reply is doubled, not the handling of the request, so a single chip is gone.
  EXPECT_EQ(account.chips(), Wallet::kOpeningChips - kChip);

  sandbox_.AnswerTwice(false);
  EXPECT_EQ(Exchange(socket, pass), reply);
  sandbox_.Advance(1);
  EXPECT_EQ(Exchange(socket, ""), "");
}

TEST_F(SandboxTest, PushesTwiceAFrameApartWhileToldAndAnswersOnce) {
  sandbox_.Add<Turnstile>();
  Account& account = sandbox_.wallet().Open();
  account.token = "k";
  const std::string sign_in = "\x09\x00\xEA\x03\x08\xA1\x8D\x06\x12\x01k"s;
  const std::string pass = "\x02\x00\x03\x00"s;
  const std::string reply = "\x04\x00\x04\x00\x08\x01"s;
  const std::string push = "\x04\x00\x04\x00\x08\x00"s;
  Server& server = sandbox_.game("turnstile");
  tcp::socket socket = Connect(server);
  EXPECT_EQ(Exchange(socket, sign_in), "");

  sandbox_.PushTwice(true);
  server.Broadcast(MsgID::MSGID_BIND_RES, pb::SABind());
  // The push was sent before the pass was even written, so it comes first. After the delay it
  // alone comes again.
  EXPECT_EQ(Exchange(socket, pass), push + reply);
  sandbox_.Advance(Server::kRepeatDelay / 2);
  EXPECT_EQ(Exchange(socket, ""), "");
  sandbox_.Advance(Server::kRepeatDelay / 2);
  EXPECT_EQ(Exchange(socket, ""), push);
  sandbox_.Advance(1);
  EXPECT_EQ(Exchange(socket, ""), "");

  sandbox_.PushTwice(false);
  server.Broadcast(MsgID::MSGID_BIND_RES, pb::SABind());
  EXPECT_EQ(Exchange(socket, ""), push);
  sandbox_.Advance(1);
  EXPECT_EQ(Exchange(socket, ""), "");
}

TEST_F(SandboxTest, RefusesNewConnectionsAndComesBackOnTheSamePort) {
  tcp::socket early = Connect(sandbox_.gate());
  EXPECT_EQ(Exchange(early, ""), "");
  sandbox_.gate().Refuse(true);
  EXPECT_THROW(Connect(sandbox_.gate()), std::system_error);
  // Refusing stops new connections only; the early one is still answered.
  EXPECT_EQ(Exchange(early, ""), "");
  sandbox_.gate().Refuse(false);
  tcp::socket late = Connect(sandbox_.gate());
  EXPECT_EQ(Exchange(late, ""), "");
}

TEST_F(SandboxTest, TimersRunInOrderAtTheirOwnMoments) {
  Timers& timers = sandbox_.timers();
  std::vector<double> moments;
  // Declared ahead and captured by reference, since the callback cancels itself by an id that
  // Every returns only after taking the callback. No callback runs before Advance, so the id is
  // set by then.
  TimerId repeating = 0;
  repeating = timers.Every(2, [&] {
    moments.push_back(timers.now());
    if (timers.now() >= 4) timers.Cancel(repeating);
  });
  // The inner timer counts from the moment its outer one runs, 1 + 2 = 3, and not from the end of
  // the whole advance. It so falls between the repeats at 2 and 4.
  timers.After(1, [&] { timers.After(2, [&] { moments.push_back(timers.now()); }); });
  timers.Cancel(timers.After(1, [] { FAIL(); }));
  sandbox_.Advance(10);
  EXPECT_THAT(moments, ElementsAre(2, 3, 4));
}

TEST_F(SandboxTest, ChanceDependsOnlyOnTheSeedAndTheFeature) {
  const auto first_draw = [](uint64_t seed, std::string_view name) {
    // Each call builds a fresh sandbox, so this is the first draw of the feature's own chance,
    // which Turnstile makes public for this test.
    return Sandbox({.seed = seed}).Add<Turnstile>(name).chance().Bits();
  };
  EXPECT_EQ(first_draw(1, "a"), first_draw(1, "a"));
  EXPECT_NE(first_draw(1, "a"), first_draw(2, "a"));
  EXPECT_NE(first_draw(1, "a"), first_draw(1, "b"));
}

TEST_F(SandboxTest, TheWalletRefusesOverdraftsAndItsSumsAddUp) {
  sandbox_.Add<GeneralControls>();
  Wallet& wallet = sandbox_.wallet();
  Account& account = wallet.Open();
  EXPECT_EQ(sandbox_.Operate("account", Value::Map{{"chips", 50}})["chips"].AsInt(), 50);
  // A misspelt key must be refused, not silently ignored.
  EXPECT_THROW(sandbox_.Operate("account", Value::Map{{"chisp", 50}}), ValueError);

  std::vector<int64_t> changes;
  // Listening starts after the chips were set to 50, so that change is not in the list. The two
  // refused takes must leave no entry either.
  wallet.OnChange([&](Account&, Currency, int64_t change) { changes.push_back(change); });
  EXPECT_FALSE(wallet.Take(account, 51));
  // A negative take would otherwise add chips.
  EXPECT_FALSE(wallet.Take(account, -1));
  EXPECT_TRUE(wallet.Take(account, 50));
  wallet.Give(account, 7);
  EXPECT_THAT(changes, ElementsAre(-50, 7));

  // The house balance is the other side of the accounts: this one ends with 50 - 50 + 7 = 7 chips,
  // and the house is down by as much.
  int64_t sum = wallet.house_balance(Currency::Chips);
  for (const Account& each : wallet.accounts()) sum += each.chips();
  EXPECT_EQ(sum, 0);
}

TEST_F(SandboxTest, ServesTheTreeItsOwnPortsAndRoutesAndNothingOutside) {
  ReplaceFile(content_.path() / "distribution/a/b.txt", "0123456789");
  ReplaceFile(content_.path() / "secret", "key");
  sandbox_.web().Add("/echo", [](const WebRequest& request) { return WebAnswer{request.field("word")}; });
  // Declared after the files and the route are in place. On leaving the test its destructor asks
  // Run to stop and joins it, before the fixture destroys the sandbox.
  const std::jthread servers([&](const std::stop_token& stop) { sandbox_.Run(stop); });
  httplib::Client web(sandbox_.web().Url());

  EXPECT_EQ(web.Get("//a//b.txt")->body, "0123456789");
  // The secret does exist one level above the served folder: from distribution/a two steps up
  // reach it, with the dots written plainly or as %2e. A folder and the root are no files and give
  // 404 as well.
  for (const char* path : {"/BMRedirect.txt", "/../secret", "/a/%2e%2e/%2e%2e/secret", "/a", "/"}) {
    EXPECT_EQ(web.Get(path)->status, 404) << path;
  }
  // No such file was written above; the answer has to name the port that the gate really listens
  // on.
  EXPECT_EQ(ParseJson(web.Get("/ip.txt")->body).value()["release"]["logicIP"].AsText(),
            "127.0.0.1:" + std::to_string(sandbox_.gate().port()));
  EXPECT_EQ(web.Post("/echo", httplib::Params{{"word", "hi"}})->body, "hi");

  // Each spoiling is used up by one request, in the order added. The cut answer yields no result
  // at all, the corrupt one keeps its length but has the 5 changed, and the third request gets the
  // file whole.
  sandbox_.web().Spoil({.path = "b.txt", .times = 1, .cut = true});
  sandbox_.web().Spoil({.path = "b.txt", .times = 1, .corrupt = true});
  EXPECT_FALSE(web.Get("/a/b.txt"));
  EXPECT_EQ(web.Get("/a/b.txt")->body, "01234o6789");
  EXPECT_EQ(web.Get("/a/b.txt")->body, "0123456789");
}

}  // namespace
}  // namespace hall::sandbox
