// The device's outside address, and amounts in Chinese capital numerals.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace hall {

class Util : public Tracked {
 public:
  // The address that `LookUpIp` found, else "127.0.0.1". It never waits.
  static std::string GetIp();
  // Asks `GlobalVariable::GetIpByUrl`, for two seconds at most and once in the client's life, then calls
  // `done`.
  static void LookUpIp(Owned<void()> done);
  // Takes the whole answer of `url`, once it arrives, as the address.
  static void GetIpFromHttps(const std::string& url);
  // Asks the public look-up page and waits for it.
  static std::string GetExtenalIpAddress_0();

  // Up to 16 digits in the numerals used on cheques; the empty text for zero and for anything else.
  static std::string NumToChinese(std::string_view x);

 private:
  std::string ip_;
};

// A web client that waits for its answers, each for at most `Timeout` milliseconds.
struct WebClientto {
  // The body of the answer; throws std::runtime_error when the request fails.
  std::string DownloadString(const std::string& url) const;

  int Timeout = 0;
};

}  // namespace hall
