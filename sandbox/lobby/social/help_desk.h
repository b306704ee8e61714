// Customer service, which answers each question after a while, and the web pages that lead out of the hall:
// the feedback form and the invitation links.
#pragma once

#include <map>

#include "protocol/lobby/chat.pb.h"
#include "sandbox/feature.h"

namespace hall::sandbox {

class HelpDesk : public Feature {
 public:
  explicit HelpDesk(Sandbox& sandbox);

 private:
  void OnQuestion(Client& client, const pb::SendServiceReq& request);
  void OnList(Client& client);
  void Answer(const Account& asker, int index);
  void OpenPages();

  std::map<int32_t, pb::RecentServiceListes> questions_;
};

}  // namespace hall::sandbox
