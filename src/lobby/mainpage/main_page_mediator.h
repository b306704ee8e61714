// Turns notifications into calls of the main page, from its show to its hide.
#pragma once

#include "engine/facade/facade.h"

namespace hall {

class MainPageWindow;

class MainPageMediator : public Mediator {
 public:
  static constexpr char NAME[] = "MainPageMediator";

  explicit MainPageMediator(MainPageWindow& window);

 private:
  // Passes over a notification that lacks its message.
  template <class Message>
  void ListenFor(std::string_view name, MainPageWindow& window,
                 void (MainPageWindow::*handler)(const Message&));
};

}  // namespace hall
