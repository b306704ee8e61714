// Templates are trees of objects as plain data. Loading one gives a prototype: an object that is never
// active, and that one `Clone`s. `The<TemplateLibrary>()` keeps each prototype once it is made.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/fwd.h"
#include "engine/base/ref.h"

namespace hall {

class TemplateLibrary {
 public:
  // Gives a template's packed JSON, or nothing when there is none by that name.
  using Source = std::function<std::optional<std::string>(std::string_view)>;

  TemplateLibrary();

  // Null for a missing template. A malformed one is a fault, and null too.
  Object* Find(std::string_view address);
  // A missing template is a fault as well.
  Object* Load(std::string_view address);
  // For a loader that has the text at hand. It is parsed only the first time for each key.
  Object* FromJson(std::string_view key, std::string_view json);

  // Forgets the prototypes, so that newly downloaded templates count.
  void Clear();

  Source source;       // By address.
  Source sceneSource;  // By a scene's name; `source` when empty.

 private:
  std::map<std::string, Ref<Object>, std::less<>> prototypes_;
};

// Builds packed JSON as a child of `parent`; `begun` hears of the root before any field is set. Throws
// ValueError, and leaves nothing behind, for a malformed template.
Object& BuildTemplate(std::string_view json, Object& parent,
                      const std::function<void(Object&)>& begun = nullptr);

// A clone of the template at that address. Throws when there is none.
Object& Instantiate(std::string_view address, Object* parent = nullptr);

}  // namespace hall
