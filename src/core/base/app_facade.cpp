#include "core/base/app_facade.h"

#include "core/base/noti_const.h"
#include "engine/base/registry.h"

namespace hall {
namespace {

// Start-up has no commands of its own; mediators and scripts may listen for it.
class StartUpCommand : public Command {
 public:
  void Execute(const Notification& /*notification*/) override {}
};

}  // namespace

AppFacade::AppFacade() { RegisterCommand<StartUpCommand>(NotiConst::startUp); }

AppFacade& AppFacade::getInstance() { return The<AppFacade>(); }

void AppFacade::startUp() {
  if (!std::exchange(isStarUp_, true)) SendNotification(NotiConst::startUp);
}

void AppFacade::removeMultiCommand(const std::vector<std::string>& notificationName) {
  for (const std::string& name : notificationName) RemoveCommand(name);
}

}  // namespace hall
