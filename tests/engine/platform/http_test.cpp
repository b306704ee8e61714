/*
 * Runs HTTP requests against a local test site and checks replies, failures and progress, then how
 * addresses resolve. Exchange hands back its reply directly, whereas Send and Fetch work in the
 * background and show their results only when a frame steps. The tests therefore wait for the
 * background work first and step the world afterwards, looking at the state in between. Callbacks
 * and routines are tied to an owner, whose end silences them.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/files.h"
#include "engine/platform/http_exchange.h"
#include "engine/platform/uri.h"
#include "tests/support/settle.h"
#include "tests/support/test_site.h"

namespace hall {
namespace {

using enum TestSite::Manner;

struct HttpTest : testing::Test {
  TestSite site;
  Tracked owner;
};

TEST_F(HttpTest, RepliesArriveInAFrameInOrderAndNeverForADeadOwner) {
  site.Serve("/a", {"A"});
  site.Serve("/b", {"B"});
  std::string heard;
  const auto hear = [&](const HttpReply& reply) { heard += reply.body; };
  auto doomed = std::make_unique<Tracked>();
  The<Http>().Send(owner, HttpRequest::Get(site.Url("/a")), hear);
  The<Http>().Send(*doomed, HttpRequest::Get(site.Url("/a")), hear);
  The<Http>().Send(owner, HttpRequest::Get(site.Url("/b")), hear);
  doomed.reset();

  // All three exchanges are over here, yet they still count as in flight, the dead owner's
  // included, because only a frame takes them in.
  The<Background>().WaitUntilIdle();
  EXPECT_EQ(heard, "");
  EXPECT_EQ(The<Http>().InFlight(), 3);
  Settle();
  EXPECT_EQ(heard, "AB");
  EXPECT_EQ(The<Http>().InFlight(), 0);
}

TEST_F(HttpTest, PostsFormsJsonAndFiles) {
  site.Serve("/in", {"ok"});
  // The explicit length of 4 keeps the zero byte; without it the string would end after "P".
  const std::string url = site.Url("/in"), picture("P\0NG", 4);
  EXPECT_TRUE(Exchange(HttpRequest::PostForm(url, {{"a b", "1&2=+中"}, {"empty", ""}})).Ok());
  EXPECT_TRUE(Exchange(HttpRequest::PostJson(url, R"({"id":1})")).Ok());
  EXPECT_TRUE(
      Exchange(HttpRequest::PostMultipart(url, {{"userid", "7"}, {"file1", picture, "7.png", "image/png"}}))
          .Ok());

  const auto seen = site.Requests();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].fields.at("a b"), "1&2=+中");
  EXPECT_EQ(seen[1].contentType, "application/json");
  EXPECT_EQ(seen[1].body, R"({"id":1})");
  EXPECT_EQ(seen[2].fields.at("userid"), "7");
  EXPECT_EQ(seen[2].fields.at("file1"), "7.png|image/png|" + picture);
}

TEST_F(HttpTest, EveryKindOfFailureIsAnError) {
  const TemporaryFolder folder;
  const std::string local = "file://" + (folder.path() / "secret").string();
  ReplaceFile(folder.path() / "secret", "secret");
  site.Serve("/cut", {.body = "0123456789", .manner = Cut});
  site.Serve("/stalled", {.body = "0123456789", .manner = Stalled});
  // Leave to read local files covers the address asked for, not one that a redirect leads to, so
  // this fails although its request below sets allowLocalFile.
  site.Serve("/escape", {.status = 302, .location = local});
  site.Serve("/big", {"0123456789"});
  site.Serve("/moved", {.status = 302, .location = "/big"});

  const HttpRequest failing[] = {
      {site.Url("/missing")},
      {site.Url("/cut")},
      {.url = site.Url("/stalled"), .timeout = 0.05f},
      {.url = site.Url("/escape"), .allowLocalFile = true},
      {.url = site.Url("/big"), .maxBytes = 9},
      {local},
      {"ftp://127.0.0.1/x"},
      {"http://127.0.0.1:1/"},
      {""},
  };
  for (const HttpRequest& request : failing) {
    const HttpReply reply = Exchange(request);
    EXPECT_FALSE(reply.Ok()) << request.url;
    EXPECT_NE(reply.body, "secret") << request.url;
  }
  EXPECT_EQ(Exchange({site.Url("/missing")}).status, 404);
  EXPECT_EQ(Exchange({site.Url("/moved")}).body, "0123456789");
  EXPECT_EQ(Exchange({.url = local, .allowLocalFile = true}).body, "secret");
}

// The address is taken by value because a coroutine outlives the call that starts it, and a
// reference could dangle by the time it runs. The string behind body must outlive the routine.
Routine Download(std::string url, std::string* body) { *body = (co_await Fetch(HttpRequest::Get(url))).body; }

TEST_F(HttpTest, ARoutineAwaitsAReplyAndCancelsItWhenStopped) {
  site.Serve("/quick", {"quick"});
  site.Serve("/stalled", {.body = "0123456789", .manner = Stalled});
  std::string quick, stalled;
  The<Routines>().Start(owner, Download(site.Url("/quick"), &quick));
  The<Routines>().Start(owner, Download(site.Url("/stalled"), &stalled)).Stop();
  The<World>().Step(0);
  Settle();
  EXPECT_EQ(quick, "quick");
  EXPECT_EQ(stalled, "");
  EXPECT_EQ(The<Http>().InFlight(), 0);
}

// What a frame sees of a transfer is how far it had come when the frame began, however far the worker gets
// while the frame runs.
TEST_F(HttpTest, ATransferShowsItsProgressAsItStoodWhenTheFrameBegan) {
  site.Serve("/file", {.body = "0123456789", .manner = Stalled});
  HttpTransfer transfer = Fetch({site.Url("/file")});
  // Each step lets the transfer take in the worker's latest count. The Busy check ends the loop if
  // the transfer finishes or fails without showing progress, so the test fails instead of hanging.
  while (transfer.Progress() == 0 && The<Background>().Busy()) {
    std::this_thread::yield();
    The<World>().Step(0);
  }
  // The stalled page has sent 5 of its 10 bytes.
  EXPECT_EQ(transfer.Progress(), 0.5f);
  site.Resume();
  The<Background>().WaitUntilIdle();
  EXPECT_EQ(transfer.Progress(), 0.5f);
  EXPECT_FALSE(transfer.IsDone());
  The<World>().Step(0);
  ASSERT_TRUE(transfer.IsDone());
  EXPECT_EQ(transfer.Progress(), 1);
  EXPECT_EQ(transfer.Reply().body, "0123456789");
}

TEST(Uri, ResolvesReferences) {
  // The scheme comes out in lower case. The closing slash makes b a folder, so "c d.txt" lands
  // inside it and "../c" replaces it.
  const Uri base = *Uri::Parse("HTTP://host:81/a/b/");
  EXPECT_EQ(base.Resolve("c d.txt")->text, "http://host:81/a/b/c%20d.txt");
  EXPECT_EQ(base.Resolve("../c")->text, "http://host:81/a/c");
  EXPECT_EQ(base.Resolve("/c")->text, "http://host:81/c");
  EXPECT_EQ(base.Resolve("https://other/x")->host, "other");
  EXPECT_EQ(Uri::Parse("/tmp/a b")->path, "/tmp/a b");
  EXPECT_FALSE(Uri::Parse("configs.assetBundle"));
}

}  // namespace
}  // namespace hall
