/*
 * Downloads files by address and hands them, decoded, to callbacks. Load joins requests for the
 * same address, so that one transfer serves all its callers. Requests form a queue whose front
 * part is in transfer; Poll, run at each world update, takes out those that ended or ran out of
 * time, starts the next ones and only then calls back. Failures in transfer, time and decoding all
 * reach the caller through the error callback.
 */
#include "resources/loaders/asyn_load_manager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/base/string_util.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/base/type.h"
#include "engine/platform/device.h"
#include "engine/platform/uri.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"

namespace hall {
namespace {

// 64 MiB, or 67,108,864 bytes, for each download.
constexpr size_t kMaxBytes = size_t{64} << 20;

// An address can come from another player, as an avatar's does.
bool IsOwnFile(const std::string& url) {
  const std::optional<Uri> uri = Uri::Parse(url);
  if (!uri || !uri->IsFile()) return false;
  // Resolves ".." before the comparison: "/data/x/../../etc/f" becomes "/etc/f" and no longer
  // starts with "/data/".
  const std::string file = std::filesystem::path(uri->path).lexically_normal();
  Device& device = The<Device>();
  // Appending an empty part adds a closing separator, so that "/data/app" does not match
  // "/data/app2/f".
  return file.starts_with((device.DataFolder() / "").string()) ||
         file.starts_with((device.builtinFolder / "").string());
}

// Throws when the bytes are not of that kind.
void Decode(std::string bytes, LoadFileType type, LoadReturn& result) {
  if (type == LoadFileType::TEXT) {
    result.text = std::move(bytes);
  } else if (type == LoadFileType::ASSETBUNDLE) {
    result.assetbundle = Bundle::FromBytes(std::move(bytes));
  } else if (type == LoadFileType::SOUND) {
    result.audioClip = Sound::FromBytes(std::move(bytes));
  } else if (type == LoadFileType::IMG) {
    result.texture2d = Picture::Decode(bytes);
    // An undecodable picture comes back as null, and throwing brings it onto the same error path
    // as the other kinds.
    if (!result.texture2d) throw std::runtime_error("Not a PNG or JPEG picture");
  }
}

using ScriptCompletion = std::function<void(const LoadReturn&)>;
using ScriptFailure = std::function<void(const std::string&)>;

void LoadForScript(AsynLoadManager& self, const std::string& url, LoadFileType type, ScriptCompletion done,
                   ScriptFailure failed, Value param) {
  self.Load(url, type, {self, std::move(done)}, {self, std::move(failed)}, std::move(param));
}

// The kind is a template argument so that each kind gets a plain function for Describe to
// register, with no kind for the script to pass.
template <LoadFileType kType>
void LoadKindForScript(AsynLoadManager& self, const std::string& url, ScriptCompletion done,
                       ScriptFailure failed, Value param) {
  LoadForScript(self, url, kType, std::move(done), std::move(failed), std::move(param));
}

}  // namespace

void LoadReturn::Describe(Type<LoadReturn>& type) {
  type.Field("url", &LoadReturn::url)
      .Field("param", &LoadReturn::param)
      .Field("texture2d", &LoadReturn::texture2d)
      .Field("text", &LoadReturn::text)
      .Field("assetbundle", &LoadReturn::assetbundle)
      .Field("audioClip", &LoadReturn::audioClip)
      .Method("dispose", &LoadReturn::dispose);
}

AsynLoadManager::AsynLoadManager() { The<World>().updated.Add(*this, &AsynLoadManager::Poll); }

AsynLoadManager& AsynLoadManager::Ins() { return The<AsynLoadManager>(); }

// An address that is empty after cleaning is dropped, and neither callback runs. For callers who
// join an existing request, the file type asked for first applies.
void AsynLoadManager::Load(const std::string& url, LoadFileType fileType, DownCompleteDelegate completeFun,
                           ErrorDelegate errorFunc, Value customParam) {
  const std::string address = StringUtil::getStringRejectSymbol(url);
  if (address.empty()) return;
  auto request = std::ranges::find(requests_, address, &LoadRequest::requestUrl);
  if (request == requests_.end()) request = requests_.insert(request, {address, fileType});
  request->callers.push_back({std::move(completeFun), std::move(errorFunc), std::move(customParam)});
  StartWaiting();
}

// Only the first MAX_LOAD_REQUEST entries may have a transfer. With a limit of 3 and five
// requests, the last two wait until entries ahead of them leave the list.
void AsynLoadManager::StartWaiting() {
  size_t place = 0;
  for (auto request = requests_.begin(); request != requests_.end() && place++ < MAX_LOAD_REQUEST;
       ++request) {
    if (request->transfer) continue;
    const std::string& url = request->requestUrl;
    request->transfer = Fetch({.url = url, .maxBytes = kMaxBytes, .allowLocalFile = IsOwnFile(url)});
    // The clock starts with the transfer, so time spent waiting in the queue does not count.
    request->deadline = Time::PreciseNow() + kTimeoutSeconds;
  }
}

void AsynLoadManager::Poll() {
  // Taken out first, so that a callback which asks for the same address starts a new download.
  std::list<LoadRequest> ended;
  // Can stop at the first entry without a transfer, because transfers are started from the front
  // and new requests join at the back.
  for (auto next = requests_.begin(); next != requests_.end() && next->transfer;) {
    // Moves on before the splice, which carries the current entry over to the other list.
    const auto request = next++;
    if (request->transfer->IsDone() || Time::PreciseNow() >= request->deadline) {
      ended.splice(ended.end(), requests_, request);
    }
  }
  // Free places go to requests already waiting, ahead of those the callbacks below may add.
  StartWaiting();
  for (LoadRequest& request : ended) CallBack(request);
}

void AsynLoadManager::CallBack(LoadRequest& request) {
  // A request taken out unfinished has passed its deadline, and gets an error in place of a reply.
  HttpReply reply = request.transfer->IsDone() ? request.transfer->Result() : HttpReply{.error = "overtime"};
  LoadReturn result{.url = request.requestUrl};
  try {
    if (reply.Ok()) Decode(std::move(reply.body), request.fileType, result);
  } catch (const std::runtime_error& error) {
    // Setting the error turns a completed download into a failure for all its callers.
    reply.error = error.what();
  }
  for (const Caller& caller : request.callers) {
    // The result is decoded once and shared; only the parameter is swapped for each caller.
    result.param = caller.customParam;
    reply.Ok() ? caller.completeFun(result) : caller.errorFun(reply.error);
  }
}

// Gives 0 for an unknown or waiting address, and again once Poll has taken the request out.
float AsynLoadManager::CurrentProgress(const std::string& url) const {
  const auto request = std::ranges::find(requests_, url, &LoadRequest::requestUrl);
  return request != requests_.end() && request->transfer ? request->transfer->Progress() : 0;
}

void AsynLoadManager::removeResource() { The<Assets>().UnloadUnused(); }

void AsynLoadManager::Describe(Type<AsynLoadManager>& type) {
  type.Single()
      .Static("Ins", &Ins)
      .Method("Load", &LoadForScript)
      .Method("LoadImage", &LoadKindForScript<LoadFileType::IMG>)
      .Method("LoadText", &LoadKindForScript<LoadFileType::TEXT>)
      .Method("LoadAssetBundle", &LoadKindForScript<LoadFileType::ASSETBUNDLE>)
      .Method("LoadAudio", &LoadKindForScript<LoadFileType::SOUND>)
      .Method("CurrentProgress", &AsynLoadManager::CurrentProgress)
      .Method("removeResource", &AsynLoadManager::removeResource);
}

}  // namespace hall
