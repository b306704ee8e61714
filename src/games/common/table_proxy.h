// The proxy of a table, under `Self::NAME`; the one registered last is `instance()`, through which the
// table's pieces reach it. It says what it handles in `Listen`, mostly with `Relay` and `Checked`
// (net_proxy.h).
#pragma once

#include "games/common/live.h"
#include "net/net_proxy.h"

namespace hall {

template <class Self>
class TableProxy : public NetProxy {
 public:
  static Self* instance() { return Live<Self>::Get(); }

  TableProxy() : NetProxy(Self::NAME) {}

  void OnRegister() final {
    Live<Self>::Hold(static_cast<Self&>(*this));
    Listen();
  }

 protected:
  virtual void Listen() = 0;
};

}  // namespace hall
