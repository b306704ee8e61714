// The start-up chain, run by the first scene each time that it is loaded: location, version file, server
// information, download line, scripts, bundles, then the language, the tables and the Lua main script, which
// opens the first window. Each step starts the next; one that fails retries or ends the chain.
#pragma once

#include <string>
#include <vector>

#include "core/flow/script_update.h"
#include "engine/scene/component.h"

namespace hall {

class Label;
class ProgressBar;

class GameStart : public Component {
 public:
  // The one that is running, or null.
  static GameStart* ins() { return The<Ref<GameStart>>(); }

  // Goes on after the server information.
  void GetIPOver();
  // Logs the text and adds it to the rolling tips.
  void SetTipContent(const std::string& value);
  // Shows no progress.
  void SetBackGround() { ShowShare(0); }
  // Empties the version-keyed download cache; downloaded bundles stay.
  static void ClearCache();
  // Whether the probe host's first address is an IPv6 one. It waits for the resolver.
  static bool IsIpv6IPAddress();

  static void Describe(Type<GameStart>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Begin();
  Routine Locate();
  Routine UpdateVersionFile();
  Routine PingToServerUrl();
  Routine StartDownloadLuaScripts();
  Routine DownloadConfigBundle();
  void LoadAllConfigs();
  void OnAllConfigsLoaded();
  bool TellMalformedSettings();

  // Shows the retry dialog, whose button runs the step again; for `damaged` it says that a download arrived
  // damaged rather than that the servers cannot be reached.
  void OfferToRepeat(Routine (GameStart::*step)(), bool damaged = false);
  void ShowShare(float share);

  std::vector<Ref<Label>> loadTipArr_;
  Ref<Object> downloadCfgTips_;
  Ref<Label> progressLabel_;
  Ref<ProgressBar> progressFore_;

  size_t tipsShown_ = 0;
  ScriptUpdate scripts_;
};

}  // namespace hall
