/*
 * Shows one emote from the message that Show receives, then closes the window by timer. showEmoji
 * chooses by the message's format: Place puts a picture at the sender's seat, while fly sends one
 * from the sender's seat to the target's and leaves the landing, with its sound, to afterFly. When
 * neither can show the emote, the window is disposed of at once. Atlases come from a cache in
 * CasinoChatUtil that outlives the window.
 */
#include "lobby/social/chat/emotion_fly_window.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween_components.h"
#include "engine/base/text.h"
#include "lobby/data/publish.h"
#include "lobby/social/chat/emote_route.h"
#include "lobby/social/chat/room_message.h"
#include "lobby/social/players_text.h"
#include "protocol/lobby/chat.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/sprites/frame_sprites.h"

namespace hall {
namespace {

constexpr float kStillSeconds = 3;
constexpr float kNoTargetSeconds = 1.5f;
constexpr float kFlightSeconds = 1;
constexpr float kLandedSeconds = 2;

class EmotionFlyMediator : public WindowMediator {
 public:
  explicit EmotionFlyMediator(EmotionFlyWindow& window) : WindowMediator("EmotionFlyMediator", window) {
    Listen(HubNoti::sendMessageRes, window, &EmotionFlyWindow::showEmoji);
  }
};

const std::map<int, sitePeople>& people() { return CasinoChatUtil::Ins().CurrentRoomPeople; }

}  // namespace

void EmotionFlyWindow::Describe(Type<EmotionFlyWindow>& type) {
  using W = EmotionFlyWindow;
  type.Base<ListeningWindow>()
      .Field("loopSprite", &W::loopSprite_)
      .Field("tweenpos", &W::tweenpos_)
      .METHOD(W, showEmoji);
}

void EmotionFlyWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // A parameter of another message type casts to null, and showEmoji then closes the window. The
  // shared pointer keeps the message alive for as long as the window needs it.
  currentMsg_ = std::dynamic_pointer_cast<const pb::BJL_MessageRes>(openParam.AsMessage());
  roles().AddMediator<EmotionFlyMediator>(*this);
  showEmoji();
}

void EmotionFlyWindow::Dispose() {
  loopSprite_->dispose();
  currentMsg_ = nullptr;
  BaseWindow::Dispose();
}

void EmotionFlyWindow::showEmoji() {
  if (!currentMsg_) return Dispose();
  const auto format = static_cast<RoomMessage>(currentMsg_->imsgformat());
  // Each format runs only its own method. A Phrase matches neither, so shown stays false and the
  // window closes.
  const bool shown = (format == RoomMessage::Emote && Place()) || (format == RoomMessage::Thrown && fly());
  if (!shown) Dispose();
}

bool EmotionFlyWindow::Place() {
  const std::optional<Vec2> place = PlaceOfEmote(globals().CurrentScene, people(), currentMsg_->iusrid());
  if (!place) return false;
  const std::string& name = currentMsg_->szmsg();
  // The atlas has to be set first, because HasSpriteName is asked of the sprite that uses it. If
  // any test fails, the sprite keeps its present picture but is still placed and timed.
  if (loadAtlas("chatemoji") && IsPictureName(name) &&
      loopSprite_->object().Get<Sprite>().HasSpriteName(name)) {
    loopSprite_->setSpriteName(name);
  }
  loopSprite_->object().SetLocalXY(*place);
  CloseAfter(kStillSeconds);
  return true;
}

bool EmotionFlyWindow::fly() {
  // The text of a thrown emote is its number in emojiConfig: "2" picks the third entry. Text that
  // is no number becomes -1, which the range test below refuses before the table is read.
  const int index = ParseInt(currentMsg_->szmsg()).value_or(-1);
  const std::optional<EmoteRoute> route =
      RouteOfThrow(globals().CurrentScene, people(), currentMsg_->iusrid(), currentMsg_->ireceiveid());
  if (!route || index < 0 || index >= std::ssize(CasinoChatUtil::emojiConfig)) return false;
  const EmoteInfo& emote = CasinoChatUtil::emojiConfig[index];
  // Kept on the sprite because afterFly finds the sound by it.
  loopSprite_->index = index;
  loopSprite_->setSize(emote.size, emote.size);
  if (loadAtlas(emote.prefix)) loopSprite_->setPreview(fmt::format("{}1", emote.prefix));
  // With no seat to fly to, the tween never starts and so afterFly never runs. This timer is then
  // what closes the window.
  if (!route->to) {
    CloseAfter(kNoTargetSeconds);
    return true;
  }
  tweenpos_->from = Vec3(route->from, 0);
  tweenpos_->to = Vec3(*route->to, 0);
  tweenpos_->duration = kFlightSeconds;
  // No closing timer is set for a flight. It starts in afterFly, so the window lasts 1 second in
  // the air and 2 more after landing.
  tweenpos_->SetOnFinished(*this, [this] { afterFly(); });
  tweenpos_->Restart();
  return true;
}

void EmotionFlyWindow::afterFly() {
  loopSprite_->play();
  AudioManager::Ins().play(CasinoChatUtil::emojiConfig.at(loopSprite_->index).sound);
  CloseAfter(kLandedSeconds);
}

bool EmotionFlyWindow::loadAtlas(std::string_view name) {
  auto& cache = CasinoChatUtil::Ins().emojiAtlas;
  auto cached = cache.find(name);
  if (cached == cache.end()) {
    const Object* const holder =
        SyncLoadManager::Ins().LoadPrefab("commonres", fmt::format("atlas/Emoji/{}", name));
    const Sprite* const sprite = holder ? holder->GetComponent<Sprite>() : nullptr;
    // A failure is not cached, so the next emote with this name tries the load again.
    if (!sprite || sprite->atlas().empty()) return false;
    cached = cache.emplace(name, sprite->atlas()).first;
  }
  loopSprite_->setAtlas(cached->second);
  return true;
}

void EmotionFlyWindow::CloseAfter(float seconds) {
  CallLater("Dispose", seconds, [this] { Dispose(); });
}

}  // namespace hall
