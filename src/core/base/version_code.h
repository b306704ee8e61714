// A version of three numbers, such as "1.2.3". Any other text reads as 0.0.0 and is marked as not understood.
#pragma once

#include <string>

namespace hall {

class BVersionCode {
 public:
  BVersionCode() = default;
  explicit BVersionCode(std::string versionCode);

  void Clear();

  const std::string& VersionCode() const { return versionCode_; }
  bool IsSucceed() const { return isSucceed_; }
  int First() const { return first_; }
  int Second() const { return second_; }
  int Third() const { return third_; }

 private:
  std::string versionCode_;
  bool isSucceed_ = false;
  int first_ = 0;
  int second_ = 0;
  int third_ = 0;
};

}  // namespace hall
