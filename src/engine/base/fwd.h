// Names that headers mention without needing their definitions.
#pragma once

namespace hall {

class Component;
class Object;
template <class T>
class Type;
class Types;
class Value;

}  // namespace hall
