// "FindPassword": sets a new password for the account or for the safe box, on the strength of a code sent by
// text message. Its `findPWData` says which, and so who is asked; the reply's handler closes it.
#pragma once

#include "ui/windows/base_window.h"

namespace hall {

class CodeCountdown;
class CountryList;
class InputField;
struct findPWData;

class FindPasswordWindow : public BaseWindow {
 public:
  static void Describe(Type<FindPasswordWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

 private:
  void OnEnable() override;

  void OnClickGetIdentifyCode();
  void OnClickCommitCode();
  void ResetAccountPassword(const findPWData& purpose) const;
  void SetBankPassword() const;

  Ref<InputField> ipt_phone_find, ipt_identifycode_find, ipt_password_find, ipt_Resetpassword;
  Ref<CodeCountdown> tickObj;
  Ref<CountryList> countries;
};

}  // namespace hall
