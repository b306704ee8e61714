// One row of the table chat or the world chat. Names and lines show exactly as they were written.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

namespace pb {
class SQChatWorld;
}

class Label;
class Sprite;
struct ChatWordItemData;

class ChatWordItem : public Component {
 public:
  static void Describe(Type<ChatWordItem>& type);

  // A line of the table chat.
  void SetItemInfo(const ChatWordItemData& data);
  // A line of the world chat. The row's widget takes the height that the line needs.
  void SetItemInfo(const pb::SQChatWorld& data);

  Ref<Label> content;
  Ref<Sprite> mFace;
  Ref<Label> mNameForFace;  // Only in the table chat.

 private:
  // False, with the picture hidden, when the atlas has no such face.
  bool ShowFace(const std::string& name);
  void PlaceFaceAfter(const Label& label);
};

}  // namespace hall
