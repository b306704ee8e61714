// Shorthand for the long lists of operations that the core offers to scripts under their own names. Only for
// the source files that hold those lists.
#pragma once

#include "engine/base/type.h"

#define OFFER(Class, name) Static(#name, &Class::name)
#define METHOD(Class, name) Method(#name, &Class::name)
#define FIELD(Class, name) Field(#name, &Class::name)
