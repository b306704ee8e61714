// Toasts: short texts that rise from below the middle of the screen, fade and block nothing. A window or
// table crowded to its middle gives them a place of its own instead (a `ToastPlace`, or
// `OperaAlert::DockAt`), where they cover none of its parts: there each stands where it appears and fades,
// and the newest waiting takes the place of the one before once that has been read. Of the places on the
// screen, the one shown last is used.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/windows/base_window.h"

namespace hall {

class ClockTimer;
class Label;
class Sprite;

// One toast on screen. The queue makes and disposes it.
class OperaWindow : public BaseWindow {
 public:
  // The text is never read as markup.
  void setData(const std::string& str);
  const std::string& GetData() const;
  // How far it has risen.
  float CurrentY() const { return object().localPosition().y - startY_; }
  // Begins to rise and to fade; or, standing at a place, only to fade.
  void Launch(Object* place = nullptr);
  // Risen to the top, or faded where it stands.
  bool Done() const;
  // Standing, it has stood long enough to be read; rising, it is always ready to make room.
  bool Read() const;

  static void Describe(Type<OperaWindow>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  Ref<Label> content_;
  Ref<Sprite> bg1_, bg2_;  // The halves of the plate.
  Vec3 moveSpeed_{0};
  Ref<Object> place_;
  bool rises_ = true;
  float age_ = 0;
  float startY_ = 0;
};

// The queue, which starts a toast once the one before has made room. One instance, in the registry.
class OperaAlert : public Tracked {
 public:
  // The height at which a toast is removed, and that at which it has made room for the next.
  static constexpr float HIGHMAX = 260;
  static constexpr float HIGHTEVERY = 70;
  // A text is refused while more than this many wait.
  static constexpr size_t MAXSHOW = 6;

  static OperaAlert& Ins();

  // Drops a text that is on screen already.
  void show(std::string msg);
  void DisposeAll();
  // Toasts stand at `place` (in the middle of it) while it is active and on the screen, and no place given
  // later is; with none such, they rise from below the middle again.
  void DockAt(Object* place);
  // While `window` is shown, and no place is given later, toasts rise over it.
  void RiseOver(Object& window);
  // Texts kept over a change of scene, for the lobby to show: why the player came back, and what a game left
  // behind had still to say. A text kept twice is kept once, and one of a kind takes the place of the text of
  // that kind kept before.
  void Keep(std::string msg, std::string_view kind = {});
  // Shows them in the order kept, each once the one before has stood long enough to be read, and forgets
  // them.
  void ShowKept();
  bool isRunning() const;
  // The place where toasts stand now, if any.
  Object* Dock() const;
  static constexpr char kPlaceName[] = "ToastPlace";

  static void Describe(Type<OperaAlert>& type);

 private:
  void Pump();
  void StartNewest();
  void StartDocked();
  void ShowNextKept();

  std::weak_ptr<ClockTimer> timer_;  // Somebody may end all timers, so it is asked rather than remembered.
  std::vector<std::string> needShowList_;
  std::vector<Ref<OperaWindow>> currentShowList_;
  struct Spot {
    Ref<Object> object;  // A place, or a window without one.
    bool rises = false;
  };
  void Push(Object* object, bool rises);

  std::vector<Spot> docks_;  // The latest last.
  struct KeptText {
    std::string kind, text;
  };
  std::vector<KeptText> kept_;
  std::vector<std::string> keptShowing_;  // The next first.
  std::weak_ptr<ClockTimer> keptTimer_;
};

// Where toasts stand while its object is shown: with a window, or with a panel that opens over one.
class ToastPlace : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace hall
