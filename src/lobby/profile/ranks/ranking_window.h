// A second leaderboard shell, with no content of its own: it registers its proxy and mediator while it is
// shown, and its back button closes it. No key of this system opens it; scripts may.
#pragma once

#include "net/net_proxy.h"
#include "ui/windows/base_window.h"

namespace hall {

class ComeBack;
class Sprite;

class RankingProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "RankingProxy";

  RankingProxy() : NetProxy(NAME) {}
  static RankingProxy* instances();
  static void Describe(Type<RankingProxy>& type);
};

class RankingCommand : public Command {
 public:
  void Execute(const Notification&) override { RankingProxy::instances(); }
};

class RankingWindow : public BaseWindow {
 public:
  static void Describe(Type<RankingWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void Dispose() override;

 private:
  void OnStart() override;
  void OnDestroy() override;

  Ref<ComeBack> back;
  Ref<Sprite> bg;
};

}  // namespace hall
