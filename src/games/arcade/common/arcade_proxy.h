// The proxy of an arcade game, under `Self::NAME` (table_proxy.h). Its window registers it when the window is
// made and removes it when the window goes (arcade_window.h); the scene controller, the window and the
// window's pieces reach the one registered last through `instance()`. It says what it handles in `Listen`.
//
// A reply answers one request, once. A request that waits for its answer goes out through `Ask`, and its
// handler takes the reply only when `Answers` says that a request of its kind waits: a repeat, a late answer
// or one that a faulty server pushes changes nothing. The room's data, which follows every join, forgets
// what waited (`ForgetAsked`), as far as it is the server's word on what those requests did.
//
//   void LhdbProxy::GameStartReq(const pb::LhdbGameStartC2S& request) { Ask(MsgID::MSGID_LHDBR_GAME_START,
//   request); } void LhdbProxy::GameStartHadler(Received<pb::LhdbGameStartS2C> reply) {
//     if (!reply || !Answers(MsgID::MSGID_LHDBR_GAME_START)) return;
//     ...
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "games/common/table_proxy.h"

namespace hall {

// The requests that wait for their replies, by command id and a tag that tells apart requests of one kind
// that wait side by side (a bet's area).
class AwaitedReplies {
 public:
  void Asked(MsgID id, int64_t tag = 0) { ++waiting_[{id, tag}]; }
  // True when a request of `id` and `tag` waits, which is then answered; false, with a log line, when none
  // does.
  bool Answers(MsgID id, int64_t tag = 0);
  bool Waits(MsgID id, int64_t tag = 0) const { return waiting_.contains({id, tag}); }
  void Forget() { waiting_.clear(); }
  void Forget(MsgID id) {
    std::erase_if(waiting_, [id](const auto& entry) { return entry.first.first == id; });
  }

 private:
  std::map<std::pair<MsgID, int64_t>, int> waiting_;
};

template <class Self>
class ArcadeProxy : public TableProxy<Self> {
 public:
  bool Waits(MsgID id, int64_t tag = 0) const { return awaited_.Waits(id, tag); }

 protected:
  template <class Message>
  void Ask(MsgID id, const Message& request, int64_t tag = 0) {
    awaited_.Asked(id, tag);
    NetProxy::game().SendMsg(id, request);
  }
  bool Answers(MsgID id, int64_t tag = 0) { return awaited_.Answers(id, tag); }
  void ForgetAsked() { awaited_.Forget(); }
  void ForgetAsked(MsgID id) { awaited_.Forget(id); }

 private:
  AwaitedReplies awaited_;
};

}  // namespace hall
