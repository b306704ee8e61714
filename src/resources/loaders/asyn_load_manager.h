// Downloads pictures, texts, bundles and sounds by address, in the background. Requests for one address share
// one download; a few run at once and the rest wait their turn. Results are not kept. One instance, in the
// registry.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/value.h"
#include "engine/platform/http.h"

namespace hall {

class Bundle;
class Sound;
struct Picture;

enum class LoadFileType { kNULL, IMG, TEXT, MANIFEST, ASSETBUNDLE, BINARY, SOUND, NETSOUND };

// The member that matches the download's kind is filled.
struct LoadReturn {
  std::string url;
  Value param;  // The caller's own.
  std::shared_ptr<const Picture> texture2d;
  std::string text;
  std::shared_ptr<Bundle> assetbundle;
  std::shared_ptr<const Sound> audioClip;

  void dispose() { *this = {}; }

  static void Describe(Type<LoadReturn>& type);
};

using DownCompleteDelegate = Owned<void(const LoadReturn&)>;
using ErrorDelegate = Owned<void(const std::string& error)>;

class AsynLoadManager : public Tracked {
 public:
  static constexpr size_t MAX_LOAD_REQUEST = 5;
  static constexpr float kTimeoutSeconds = 4;

  AsynLoadManager();
  static AsynLoadManager& Ins();

  // A "file" address must lie in the data folder or among the shipped files. Content that does not decode is
  // an error, and so is a download that takes too long ("overtime"). The first caller's kind holds for those
  // who join it.
  void Load(const std::string& url, LoadFileType fileType, DownCompleteDelegate completeFun,
            ErrorDelegate errorFunc = {}, Value customParam = {});

  void LoadImage(const std::string& url, DownCompleteDelegate done, ErrorDelegate failed = {},
                 Value param = {}) {
    Load(url, LoadFileType::IMG, std::move(done), std::move(failed), std::move(param));
  }
  void LoadText(const std::string& url, DownCompleteDelegate done, ErrorDelegate failed = {},
                Value param = {}) {
    Load(url, LoadFileType::TEXT, std::move(done), std::move(failed), std::move(param));
  }
  void LoadAssetBundle(const std::string& url, DownCompleteDelegate done, ErrorDelegate failed = {},
                       Value param = {}) {
    Load(url, LoadFileType::ASSETBUNDLE, std::move(done), std::move(failed), std::move(param));
  }
  void LoadAudio(const std::string& url, DownCompleteDelegate done, ErrorDelegate failed = {},
                 Value param = {}) {
    Load(url, LoadFileType::SOUND, std::move(done), std::move(failed), std::move(param));
  }

  // Of a running download, from 0 to 1; 0 for any other address.
  float CurrentProgress(const std::string& url) const;

  // Frees the assets that nothing uses. Downloads go on.
  void removeResource();

  static void Describe(Type<AsynLoadManager>& type);

 private:
  struct Caller {
    DownCompleteDelegate completeFun;
    ErrorDelegate errorFun;
    Value customParam;
  };
  struct LoadRequest {
    std::string requestUrl;
    LoadFileType fileType;
    std::vector<Caller> callers;
    std::optional<HttpTransfer> transfer;  // None while it waits.
    double deadline = 0;
  };

  void StartWaiting();
  void Poll();
  static void CallBack(LoadRequest& request);

  std::list<LoadRequest> requests_;  // In order of arrival, so the running ones stand first.
};

}  // namespace hall
