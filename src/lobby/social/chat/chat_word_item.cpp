/*
 * Fills a chat row from either of two kinds of line. A table line carries its face in a field of
 * its own, while a world line has it worked out from the text. Both pass it to `ShowFace`, which
 * decides whether it can be shown, and then place it behind the printed label. Table rows switch
 * between two labels; world rows put name and words into one.
 */
#include "lobby/social/chat/chat_word_item.h"

#include "core/base/offer.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/casino_chat_util.h"
#include "lobby/social/players_text.h"
#include "protocol/lobby/chat.pb.h"

namespace hall {
namespace {

constexpr size_t kLineLength = 200;
constexpr float kFaceRowHeight = 60;
constexpr float kTextPadding = 10;
constexpr float kFaceGap = 8;

}  // namespace

void ChatWordItem::Describe(Type<ChatWordItem>& type) {
  type.FIELD(ChatWordItem, content).FIELD(ChatWordItem, mFace).FIELD(ChatWordItem, mNameForFace);
  // Scripts have one method for both kinds: a value that holds a table line is taken as such, and
  // anything else is read as a world line.
  type.Method("SetItemInfo", [](ChatWordItem& row, const Value& line) {
    if (const auto* const tableLine = line.Get<ChatWordItemData>()) return row.SetItemInfo(*tableLine);
    row.SetItemInfo(line.As<pb::SQChatWorld>());
  });
}

void ChatWordItem::SetItemInfo(const ChatWordItemData& data) {
  const std::string name = ShortName(data.data->szplayername());
  const bool isEmote = !data.spriteName.empty();
  content->object().SetActive(!isEmote);
  content->SetLiteral(fmt::format("{}:{}", name, OneLine(data.data->szcontent(), kLineLength)));
  mNameForFace->object().SetActive(isEmote);
  mNameForFace->SetLiteral(name);
  // The name must be set first, because the face's position depends on its printed width.
  if (ShowFace(data.spriteName)) PlaceFaceAfter(*mNameForFace);
}

void ChatWordItem::SetItemInfo(const pb::SQChatWorld& data) {
  // Settled before the text is built, since a face replaces the words. If the atlas lacks the
  // face, the words are shown instead.
  const bool isFace = ShowFace(FaceOf(data.szcontent()).value_or(""));
  // This label reads markup for the name's colour, so the player's name and words are escaped;
  // brackets typed by a player would otherwise act as markup.
  content->SetText(fmt::format("[1fcbee]{}:[-]{}", EscapeMarkup(ShortName(data.szplayername())),
                               isFace ? "" : EscapeMarkup(OneLine(data.szcontent(), kLineLength))));
  // Read after the text is set, as the label's height depends on it: a label 40 high makes a row
  // of 50, while a face row is 60.
  object().Get<Widget>().SetHeight(isFace ? kFaceRowHeight : content->height() + kTextPadding);
  if (isFace) PlaceFaceAfter(*content);
}

bool ChatWordItem::ShowFace(const std::string& name) {
  const bool known = IsPictureName(name) && mFace->HasSpriteName(name);
  mFace->object().SetActive(known);
  if (known) mFace->SetSpriteName(name);
  return known;
}

void ChatWordItem::PlaceFaceAfter(const Label& label) {
  // Half the face's width is added because its position is its centre. A label at 10 with 90
  // printed and a face 40 wide gives 10 + 90 + 8 + 20 = 128.
  mFace->object().SetLocalX(label.object().localPosition().x + label.PrintedSize().x + kFaceGap +
                            mFace->width() / 2);
}

}  // namespace hall
