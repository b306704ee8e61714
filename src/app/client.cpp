/*
 * Sets the client up in the current registry and passes steps, focus and pause on to the world.
 * The constructor stores the settings first, clears and completes the folders, registers the
 * features and then asks for the first scene. After that one background flag decides whether steps
 * reach the world and which changes are reported to it.
 */
#include "app/client.h"

#include "app/features.h"
#include "core/flow/script_update.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "lobby/profile/avatar/up_load_mgr.h"
#include "ui/avatars/save_image_to_local.h"

namespace hall {

Client::Client(Deployment settings) {
  KeepHeapCompact();
  deployment() = std::move(settings);
  Device& device = The<Device>();
  // What a kill left between writing a file and putting it in place, whole bundles among it; the bundles that
  // were never finished go once the index names them.
  const auto isOwn = [](const std::filesystem::path& file) {
    return PreferenceStore::IsStoreFile(file) || SaveImageToLocal::IsCachedPicture(file) ||
           file == UpLoadMgr::LocalCopy() || ScriptUpdate::IsOwnFile(file);
  };
  if (const size_t left = RemoveReplacementLeftovers(device.DataFolder(), isOwn))
    Log::Info("removed {} unfinished replacements of files", left);
  // A folder that the maker of the registry has already set is kept.
  if (device.builtinFolder.empty()) device.builtinFolder = ContentFolder() / "builtin";
  The<Assets>().AddFolder(device.builtinFolder);
  RegisterFeatures();
  The<Scenes>().Load("Update_Scene");
}

std::filesystem::path Client::ContentFolder() { return ProgramFolder().parent_path() / "content"; }

void Client::Step(float seconds, const Action& draw) {
  if (!inBackground_) The<World>().Step(seconds, draw);
}

void Client::SetInBackground(bool inBackground) {
  // std::exchange returns the old flag, so a repeated report, such as maximised after restored,
  // goes no further.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  The<World>().ReportFocus(!inBackground);
  The<World>().ReportPause(inBackground);
}

bool Client::WantsToQuit() const { return The<Device>().quitRequested; }

void Client::Quit() { The<World>().ReportQuit(); }

}  // namespace hall
