// What the windows over every sea share: seats that fill and empty, the skill buttons, and the return button,
// which refuses while the player's shots may still win something.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "games/fishing/common/window/notice_queue.h"
#include "ui/windows/base_window.h"

namespace hall {

namespace pb {
class CatchFish_PlayerData;
class CatchFish_UpdatePlayer;
}  // namespace pb

class FishingGame;
class FishingSeat;
class SkillButton;

class FishingWindow : public BaseWindow {
 public:
  // Toasts stand in the window's own place while it is shown, clear of its banners.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  // Hiding ends the talk with the server; disposal also ends every tween and sound.
  void Hide(bool isDestroy, const Action& callBack) override;
  void Dispose() override;

  void UpdatePlayers(const pb::CatchFish_UpdatePlayer& push);
  // A list of `CatchFish_PlayerData`, as the join reply gives it.
  void SeatPlayers(const Value& players);
  // One who is seated already keeps the seat's cannon and takes the record's chips and level; one whom the
  // server has moved to another seat while the connection was down moves there.
  void PlayerJoinRoom(pb::CatchFish_PlayerData data);
  void PlayerQuitRoom(int playerID);
  void PlayerChangeWeapon(int playerID, int weaponID);
  // Null for a player without a seat.
  FishingSeat* GetPlayerById(int playerID) const;
  // In seat order, empty ones too.
  const std::vector<Ref<FishingSeat>>& seats() const { return seats_; }

  SkillButton* autoFireSkill() const { return Skill(0); }
  SkillButton* speedSkill() const { return Skill(1); }
  SkillButton* lockSkill() const { return Skill(2); }

  void OnclickReturn();

  // Whatever banner is up goes, and none that waited comes.
  void EndBanners() { banners_.EndAll(); }

  static void Describe(Type<FishingWindow>& type);

 protected:
  FishingGame& controller() const;
  // The banners in the middle of the table, which take turns.
  NoticeQueue& banners() { return banners_; }
  // Queues a banner that shows `tip` for that long, after what is up; false when its kind is up or waiting.
  // `then` runs as it comes up.
  bool Banner(std::string kind, Ref<Object> tip, float seconds, std::function<void()> then = nullptr);
  // The same with an effect of the game's bundle, shown in `parent` (the window's own by default), which goes
  // back to its pool as it goes.
  struct EffectBanner {
    int effect;
    float seconds;
    std::function<void(Object&)> then;
    Object* parent = nullptr;
    // Whether it renews the one of its kind, for news that is new each time, rather than being refused.
    bool renews = false;
    // What it does as it goes, besides going back to its pool.
    std::function<void()> ends;
  };
  bool BannerEffect(std::string kind, EffectBanner banner);
  bool BannerEffect(std::string kind, int effect, float seconds,
                    std::function<void(Object&)> then = nullptr) {
    return BannerEffect(std::move(kind), {.effect = effect, .seconds = seconds, .then = std::move(then)});
  }
  // The banner of a catch's news that is up, if one is.
  Object* BannerUp() const { return bannerUp_.get(); }
  // Moves the banner of a catch's news that comes up off what the table keeps readable.
  virtual void KeepBannerClear(Object& /*banner*/) {}

  // The last picture of the sea stays until the lobby is there.
  bool DestroysOnDispose() const override { return false; }

  void OnCreate() override;

 private:
  SkillButton* Skill(size_t index) const;
  void ClickSkillItem(int type);
  // Draws the eye to the switch of the auto-fire that keeps the player here.
  void PointAtAutoFire();

  Ref<Object> btnBack_;
  std::vector<Ref<FishingSeat>> seats_;
  std::vector<Ref<SkillButton>> skills_;
  Ref<FishingGame> controller_;
  std::optional<Tween> pointAtAutoFire_;
  NoticeQueue banners_{*this};
  Ref<Object> bannerUp_;
};

}  // namespace hall
