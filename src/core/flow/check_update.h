// Start-up's reading of the server information. It ends in a service notice, in the retry dialog, or in
// `GameStart::GetIPOver`.
#pragma once

#include "core/base/version_code.h"
#include "engine/scene/component.h"

namespace hall {

class ServerInformation;

class CheckUpdate : public Component {
 public:
  void StartUpdate();
  // 1 when the server's version is newer than that of the version file, -1 when older. The third number never
  // counts.
  int compareVersionNumber() const;
  void CheckCompelete();
  void clearAll();

 private:
  Routine GetServerInfo();
  void Adopt(const ServerInformation& information);

  BVersionCode serverVersion_;
  BVersionCode mainVersion_;
};

}  // namespace hall
