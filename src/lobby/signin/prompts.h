// What signing in and the hub say to the player, by text id.
#pragma once

#include <initializer_list>

#include "ui/windows/prompts.h"

namespace hall::prompts {

// Shared by the forms.
inline constexpr int kNoAccount = 2203;
inline constexpr int kNoPassword = 2204;
inline constexpr int kNoPhone = 2233;
inline constexpr int kNoCode = 2235;
inline constexpr int kUnknownPhone = 2237;
inline constexpr int kPasswordsDiffer = 902021;
inline constexpr int kNoCodeYet = 902022;

// A toast: a text id or a fixed text.
struct Words {
  Words(int id) : id(id) {}
  Words(const char* literal) : literal(literal) {}

  int id = 0;
  const char* literal = nullptr;
};
void Toast(Words words);

struct CodeToast {
  int code;
  Words words;
};
// Shows the toast that belongs to a result code. False when there is none.
bool ToastFor(int code, std::initializer_list<CodeToast> toasts);

struct Check {
  bool failed;
  Words words;
};
// Shows the toast of the first check that has failed. True when none has.
bool Passes(std::initializer_list<Check> checks);

// A dialog that offers another try, or the way back to start-up.
void OfferRetry(int message, Owned<void()> retry, Owned<void()> back);

// The waiting screen, which says nothing when it times out.
void WaitQuietly();
void StopWaiting();
// Closes the dialog and the waiting screen.
void CloseAll();

}  // namespace hall::prompts
