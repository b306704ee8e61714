/*
 * Implements the developer's button: on creation it records itself as the latest instance and
 * listens for taps on its own object, and a tap copies its room id into the client's globals.
 */
#include "lobby/mainpage/test_entry.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/input/pointer_listener.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

struct LatestTestEntry {
  Ref<TestEntry> entry;
};

}  // namespace

TestEntry* TestEntry::Instance() { return The<LatestTestEntry>().entry; }

void TestEntry::OnCreate() {
  // A later instance replaces an earlier one here, so Instance answers with the newest.
  The<LatestTestEntry>().entry = this;
  OnTap(*this, object(), [this] { SelfOnClick(); });
}

void TestEntry::SelfOnClick() {
  if (UIManager::Ins().GetUI("MainPage")) globals().current_roomID = roomId;
}

void TestEntry::Describe(Type<TestEntry>& type) {
  using Self = TestEntry;
  type.FIELD(Self, screenName).FIELD(Self, roomId).FIELD(Self, iGameId).FIELD(Self, bundles);
  type.OFFER(Self, Instance).METHOD(Self, SelfOnClick).METHOD(Self, GetTestScreenName);
}

}  // namespace hall
