// The proxy of an arcade game, under `Self::NAME` (table_proxy.h). Its window registers it when the window is
// made and removes it when the window goes (arcade_window.h); the scene controller, the window and the
// window's pieces reach the one registered last through `instance()`. It says what it handles in `Listen`.
//
// A request that waits for its answer goes out through `Ask`, and its handler takes the reply only when
// `Answers` says that a request of its kind waits (net/awaited.h). The join and the room data that its
// answer asks for go out through `AskInstead`: each stands in for any of its kind still waiting (a join
// sent again every three seconds, or after a cut), so that one answer is taken for them all and a copy of
// it is nobody's. The room's data, which follows every join, forgets what waited (`ForgetAsked`), as far as
// it is the server's word on what those requests did.
//
// No answer is left to come on its own. The room's data goes out through `AskUntilAnswered`, and is asked
// for again every `kRealAnswerSeconds` while none of it has been taken; the join is asked again by the
// window until the room's data is taken (arcade_window.h). A request of a game that asks for its room's
// data (`Self::AskRoomData`) whose answer has not come `kRealAnswerSeconds` after it went out is ended as
// a cut ends an answer lost in it, below.
//
// A message that names what cannot be (a lamp, a gem, a jar, an area or a horse that no machine holds) is
// refused whole, with a log line, before it counts as told (`Possible`, ahead of `Answers`), so that the
// server's real one is taken. A refused answer to a request that waits is taken as a lost one
// (`PossibleAnswer`): the request waits on for the server's real answer a few seconds, and a second such
// answer, or none by then, ends it as a cut ends an answer lost in it: the room's data is asked for again
// (`Self::AskRoomData`), the server's word on what the request did, whose handler settles it.
//
//   void LhdbProxy::GameStartReq(const pb::LhdbGameStartC2S& request) {
//     Ask(MsgID::MSGID_LHDBR_GAME_START, request);
//   }
//   void LhdbProxy::GameStartHadler(Received<pb::LhdbGameStartS2C> reply) {
//     if (!reply || !Answers(MsgID::MSGID_LHDBR_GAME_START)) return;
//     ...
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "games/arcade/common/arcade_game.h"
#include "games/common/table_proxy.h"
#include "net/awaited.h"

namespace hall {

template <class Self>
class ArcadeProxy : public TableProxy<Self> {
 public:
  // How long a request whose answer was refused waits on for the server's real one.
  static constexpr float kRealAnswerSeconds = 3;

  bool Waits(MsgID id, int64_t tag = 0) const { return awaited_.Waits({id, tag}); }

 protected:
  template <class Message>
  void Ask(MsgID id, const Message& request, int64_t tag = 0) {
    const Key key{id, tag};
    awaited_.Sent(key);
    ++asked_;
    NetProxy::game().SendMsg(id, request);
    if constexpr (requires(Self& self) { self.AskRoomData(); }) {
      AfterAnswerDue(key, [](Self& proxy, const Refusal& ask) {
        // An answer that could not be taken waits on by itself.
        if (proxy.refused_ && proxy.refused_->key == ask.key) return;
        proxy.refused_ = ask;
        proxy.GiveUpWaiting("its answer has not come");
      });
    }
  }
  // True when a request of `id` and `tag` waits, which is then answered; false, with a log line, when none
  // does.
  bool Answers(MsgID id, int64_t tag = 0) {
    if (awaited_.Answered({id, tag})) {
      if (refused_ && refused_->key == Key{id, tag}) refused_.reset();
      return true;
    }
    Log::Warn("a reply {} ({}) that no request waits for is left alone", static_cast<int>(id), tag);
    return false;
  }
  template <class Message>
  void AskInstead(MsgID id, const Message& request) {
    awaited_.SentInstead({id, 0});
    ++asked_;
    NetProxy::game().SendMsg(id, request);
  }
  // `AskInstead`, and again while no answer to it has been taken.
  template <class Message>
  void AskUntilAnswered(MsgID id, const Message& request) {
    AskInstead(id, request);
    AfterAnswerDue({id, 0}, [request](Self& proxy, const Refusal& ask) {
      Log::Warn("no answer to {} has come: it is asked for again", static_cast<int>(ask.key.first));
      proxy.AskUntilAnswered(ask.key.first, request);
    });
  }
  // True where `fault` is none; otherwise the message is refused, with a log line.
  static bool Possible(MsgID id, const std::optional<std::string>& fault) {
    if (!fault) return true;
    Log::Warn("a message {}: the message is refused, {}", static_cast<int>(id), *fault);
    return false;
  }
  // `Possible` for an answer to the request of `id` and `tag`. A refused answer to one that waits leaves it
  // waiting for the server's real answer for `kRealAnswerSeconds`; a second refused answer to it, or none by
  // then, asks for the room's data.
  bool PossibleAnswer(MsgID id, const std::optional<std::string>& fault, int64_t tag = 0) {
    if (Possible(id, fault)) return true;
    const Key key{id, tag};
    if (!awaited_.Waits(key)) return false;
    const Refusal refusal{key, asked_};
    if (refused_ == refusal) {
      GiveUpWaiting("a second answer that cannot be taken");
      return false;
    }
    refused_ = refusal;
    if (ArcadeGame* game = ArcadeGame::Running()) {
      game->CallLater("RealAnswer", kRealAnswerSeconds, [refusal] {
        Self* proxy = Self::instance();
        if (proxy && proxy->refused_ == refusal && proxy->awaited_.Waits(refusal.key)) {
          proxy->GiveUpWaiting("none that can be taken");
        }
      });
    }
    return false;
  }
  void ForgetAsked() {
    awaited_.Forget();
    refused_.reset();
  }
  void ForgetAsked(MsgID id) {
    awaited_.ForgetIf([id](const auto& key) { return key.first == id; });
    if (refused_ && refused_->key.first == id) refused_.reset();
  }

 private:
  // By command id and a tag that tells apart requests of one kind that wait side by side (a bet's area).
  using Key = std::pair<MsgID, int64_t>;
  // A request whose answer was refused, and how many requests had gone out by then: one sent since is
  // another.
  struct Refusal {
    Key key;
    uint64_t asked = 0;
    bool operator==(const Refusal&) const = default;
  };

  // Calls `then` `kRealAnswerSeconds` on, while the request of `key` sent now, and none of its kind since,
  // still waits.
  void AfterAnswerDue(const Key& key, std::function<void(Self&, const Refusal&)> then) {
    const Refusal ask{key, asked_};
    lastAsked_[key] = ask.asked;
    ArcadeGame* game = ArcadeGame::Running();
    if (!game) return;
    game->CallLater("AnswerDue", kRealAnswerSeconds, [ask, then = std::move(then)] {
      Self* proxy = Self::instance();
      if (!proxy || !proxy->awaited_.Waits(ask.key)) return;
      const auto last = proxy->lastAsked_.find(ask.key);
      if (last != proxy->lastAsked_.end() && last->second == ask.asked) then(*proxy, ask);
    });
  }

  void GiveUpWaiting(std::string_view why) {
    Log::Warn("{} to {} ({}): the room's data is asked for", why, static_cast<int>(refused_->key.first),
              refused_->key.second);
    refused_.reset();
    static_cast<Self&>(*this).AskRoomData();
  }

  Awaited<Key> awaited_;
  uint64_t asked_ = 0;
  std::map<Key, uint64_t> lastAsked_;  // the number of the last request of each kind
  std::optional<Refusal> refused_;
};

}  // namespace hall
