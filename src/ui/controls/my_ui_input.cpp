/*
 * Hides a placeholder label when the field gets text and shows it again when the field is emptied,
 * listening while the component is enabled.
 */
#include "ui/controls/my_ui_input.h"

#include "engine/base/type.h"

namespace hall {

void MyUIInput::SetValue(std::string_view value) { m_Input->SetText(value); }

void MyUIInput::setStartValue(std::string_view str) {
  StartLable->SetText(str);
  // This goes by the new wording alone, not by what the field holds.
  StartLable->object().SetActive(!str.empty());
}

void MyUIInput::OnEnable() {
  if (m_Input && StartLable) m_Input->onChange.Add(*this, &MyUIInput::OnChange);
}

void MyUIInput::OnDisable() {
  if (m_Input) m_Input->onChange.Remove(*this);
}

void MyUIInput::OnChange() {
  // With both texts empty, the label is left as it is.
  if (!value().empty() || !StartLable->text().empty()) StartLable->object().SetActive(value().empty());
}

void MyUIInput::Describe(Type<MyUIInput>& type) {
  type.Field("m_Input", &MyUIInput::m_Input).Field("StartLable", &MyUIInput::StartLable);
  type.Computed("value", &MyUIInput::value, &MyUIInput::SetValue);
  type.Method("setStartValue", &MyUIInput::setStartValue);
}

}  // namespace hall
