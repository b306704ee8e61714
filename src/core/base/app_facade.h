// The client's one facade. Each feature binds its command to its notification names in its `Register…`
// function:
//
//   facade().registerMultiCommand<RankListCommand>({"RANK_LIST_REQ", "RANK_MYDATA_REQ"});
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/facade/facade.h"

namespace hall {

class AppFacade : public Facade {
 public:
  using Names = std::initializer_list<std::string_view>;

  AppFacade();
  static AppFacade& getInstance();

  // Sends "startUp", once in the client's life.
  void startUp();

  // Takes the names from any command that has them.
  template <class T>
  void registerMultiCommand(Names notificationName) {
    for (const std::string_view name : notificationName) RegisterCommand<T>(name);
  }

  // Binds only the names that are still free. A command that lists a name which is really another's (the two
  // "TRADE_" names are `SendChipCommand`'s) uses this, so that the order of the features does not matter.
  template <class T>
  void offerMultiCommand(Names notificationName) {
    for (const std::string_view name : notificationName) {
      if (!HasCommand(name)) RegisterCommand<T>(name);
    }
  }

  void removeMultiCommand(const std::vector<std::string>& notificationName);

 private:
  bool isStarUp_ = false;
};

inline AppFacade& facade() { return AppFacade::getInstance(); }

}  // namespace hall
