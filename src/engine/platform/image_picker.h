// Lets the player choose one of the device's pictures. One instance, in the registry.
//
// This class is the desktop form, which shows the desktop's file dialog. A phone's form, and the sandbox's,
// derive from it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace hall {

struct PickRequest {
  std::string title;
  std::string outputName;  // The copy is saved in the data folder under this name and ".png".
  int maxSize = 1024;      // Pixels on the longer side.
};

struct PickResult {
  std::string path{};  // Of the copy; empty when the player cancels or the pick fails.
  std::string error{};
};

class ImagePicker {
 public:
  using Handler = std::function<void(const PickResult&)>;

  virtual ~ImagePicker() = default;

  // `onDone` runs in a later frame, unless `owner` is gone.
  virtual void Pick(const PickRequest& request, Tracked& owner, Handler onDone);

 protected:
  // Answers with a copy of the encoded picture, shrunk to the size asked for.
  static void AnswerWithCopy(std::string encoded, const PickRequest& request, Tracked& owner, Handler onDone);
  static void Answer(PickResult result, Tracked& owner, Handler onDone);
};

}  // namespace hall
