// An input field with a placeholder that code words. `kit.HintInput` makes one.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace hall {

class MyUIInput : public Component {
 public:
  Ref<InputField> m_Input;
  Ref<Label> StartLable;

  const std::string& value() const { return m_Input->text(); }
  void SetValue(std::string_view value);
  // The placeholder's text.
  void setStartValue(std::string_view str);

  static void Describe(Type<MyUIInput>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChange();
};

}  // namespace hall
