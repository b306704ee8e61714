/*
 * Drives the core through simulated pauses, native answers, commands and log lines, and checks
 * what reaches the lobby. The fixture hooks each lobby event to a handler that appends a word to
 * heard_, so one string comparison proves both which events came and in what order. Time passes
 * only as the tests advance the wall clock, which fixes the length of each absence exactly.
 */
#include "core/flow/core_manager.h"

#include <gtest/gtest.h>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "core/base/noti_const.h"
#include "core/flow/log_console.h"
#include "core/flow/register.h"
#include "core/flow/sdk_callback.h"
#include "core/services/pending_recharge.h"
#include "core/services/sdk_common.h"
#include "engine/base/type.h"
#include "engine/base/wall_clock.h"
#include "engine/platform/native_bridge.h"
#include "engine/scene/world.h"
#include "net/heartbeat.h"

namespace hall {
namespace {

// Notes what the core tells the lobby, in order.
class CoreTest : public testing::Test, public Tracked {
 protected:
  CoreTest() {
    RegisterCoreFlow(The<Types>());
    The<WallClock>().Set(WallClock::TimePoint(std::chrono::seconds(1'800'000'000)));
    LobbyHooks& hooks = lobbyHooks();
    // The stored receipt is filed under this user, which is why the test below looks it up with
    // PendingRecharge(7).
    hooks.userId = [] { return 7; };
    hooks.resumedInGame.Add(*this, [this] { heard_ += "game "; });
    hooks.resumedInLobby.Add(*this, [this] { heard_ += "lobby "; });
    hooks.returningToStartUp.Add(*this, [this] { heard_ += "back "; });
    hooks.sceneChanging.Add(*this, [this] { heard_ += "scene "; });
    hooks.receiptStored.Add(*this, [this] { heard_ += "receipt "; });
    hooks.taskCompleted.Add(*this, [this](int task) { heard_ += fmt::format("task{} ", task); });
    hooks.weChatCodeArrived.Add(*this, [this](const std::string& code) { heard_ += "code" + code + " "; });
    facade()
        .RegisterMediator<Mediator>("listener")
        .Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT, [this] { heard_ += "end "; });
  }

  static void Answer(const std::string& operation, const std::string& text = "") {
    The<NativeBridge>().answered.Emit(operation, text);
  }

  std::string heard_;
};

TEST_F(CoreTest, WhatAnAbsenceLeadsToDependsOnItsLengthAndTheScene) {
  // An absence of 299 seconds resumes the scene and one of 300 goes back to start-up, except in
  // the update scene. A clock that ran backwards (-5) causes nothing. The case that goes back must
  // stay last, since the scene it leaves behind is checked after the loop.
  const std::tuple<const char*, int, const char*> cases[] = {{"Game_Baccarat", 299, "game end "},
                                                             {"Lobby_Scene", 299, "lobby end "},
                                                             {"Game_HHDZ", 5, "end "},
                                                             {"Lobby_Scene", -5, ""},
                                                             {"Update_Scene", 300, ""},
                                                             {"Lobby_Scene", 300, "back scene "}};
  CoreManager::Instance();
  for (const auto& [scene, away, expected] : cases) {
    globals().CurrentScene = scene;
    // Sending is switched off first, so a true answer after the pause can only come from resuming
    // in a game.
    GamePing::CanSend(false);
    The<World>().ReportPause(true);
    EXPECT_EQ(Time::TargetFrameRate(), 1);
    The<WallClock>().Advance(away);
    The<World>().ReportPause(false);
    EXPECT_EQ(GamePing::CanSend(), heard_.starts_with("game")) << scene;
    // The exchange empties heard_ for the next case, so the check of CanSend, which reads heard_,
    // has to come before it.
    EXPECT_EQ(std::exchange(heard_, ""), expected) << scene << " " << away;
    EXPECT_EQ(Time::TargetFrameRate(), 60);
  }
  EXPECT_EQ(globals().CurrentScene, "Loading_Scene");
  EXPECT_EQ(globals().targetSceneName, "Update_Scene");
}

TEST_F(CoreTest, NativeAnswersReachTheLobbyAfterTheFirstSceneIsGone) {
  using Item = PendingRecharge::Item;
  Object::Create("SdkCallBack").AddComponent<SdkCallBack>();
  // The answers below must still arrive although the scene that held the callback object has been
  // cleared.
  The<World>().ClearScene();
  // One id is the beginning of the other, so a cancel that matched keys by prefix would also wipe
  // the receipt of user 71.
  const PendingRecharge mine(7), other(71);
  other.Set(Item::Receipt, "theirs");

  Answer("WXLoginCallback", "error");
  Answer("WXLoginCallback", "42");
  // This answer and the step after it must not end the listening: the receipt that follows is
  // still expected.
  Answer("RemoveComponent");
  The<World>().Step(0);
  Answer("BuyReceipt_Android", "paid");
  SdkCommon::WeChatShareSession("picture.png");
  EXPECT_EQ(heard_, "code42 receipt task1014 ");
  EXPECT_EQ(mine.Get(Item::Receipt), "paid");

  Answer("BuyCancel");
  EXPECT_FALSE(mine.Has(Item::Receipt));
  EXPECT_TRUE(other.Has(Item::Receipt));
}

// Leaves its mark in a shared string, so the order of letters shows which command answered each
// name.
template <char kMark>
struct Marking : Command {
  void Execute(const Notification&) override { The<std::string>() += kMark; }
};

TEST_F(CoreTest, ANameStaysWithItsOwnerWhicheverFeatureComesFirst) {
  // An offer gives way to a registration in either order: s takes "before" from the earlier offer
  // and keeps "after" against the later one. Only "own", which nobody registered, stays with p.
  facade().offerMultiCommand<Marking<'p'>>({"before", "own"});
  facade().registerMultiCommand<Marking<'s'>>({"before", "after"});
  facade().offerMultiCommand<Marking<'p'>>({"after"});
  for (const char* name : {"before", "after", "own"}) facade().SendNotification(name);
  EXPECT_EQ(The<std::string>(), "ssp");
}

TEST_F(CoreTest, TheConsoleCollapsesRepeatsAndDropsTheOldest) {
  auto& console = Object::Create("Console").AddComponent<LogConsole>();
  const auto shown = [&] {
    std::string messages;
    for (const auto& entry : console.ShownLogs()) messages += entry.message;
    return messages;
  };
  for (const char* line : {"C", "A", "A", "B", "A"}) console.HandleLog(LogLevel::Info, line);
  console.collapse = true;
  EXPECT_EQ(shown(), "CABA");
  // The limit is applied before repeats collapse. The newest four of C A A B A are A A B A, which
  // collapse to ABA; collapsing first would have kept the C.
  console.restrictLogCount = true;
  console.maxLogs = 4;
  EXPECT_EQ(shown(), "ABA");
}

}  // namespace
}  // namespace hall
