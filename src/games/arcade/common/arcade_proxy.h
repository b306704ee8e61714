// The proxy of an arcade game, under `Self::NAME` (table_proxy.h). Its window registers it when the window is
// made and removes it when the window goes (arcade_window.h); the scene controller, the window and the
// window's pieces reach the one registered last through `instance()`. It says what it handles in `Listen`.
#pragma once

#include "games/common/table_proxy.h"

namespace hall {

template <class Self>
using ArcadeProxy = TableProxy<Self>;

}  // namespace hall
