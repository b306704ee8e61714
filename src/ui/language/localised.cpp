/*
 * Keeps labels, pictures and figures in step with the current language. Components apply it to the
 * label or sprite on their own object, and the two refresh functions walk a tree of objects to
 * apply it again after a change. A ChipFigure keeps the values behind its label's text, so that it
 * can compose the text anew. The new language has to be loaded before a refresh, since everything
 * here reads the current one.
 */
#include "ui/language/localised.h"

#include "core/services/chip_format.h"
#include "engine/base/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr float kRetrySeconds = 0.2f;

}  // namespace

void CLabel::SetText() {
  auto* label = object().GetComponent<Label>();
  if (!label) return;
  // Drops a retry that is still waiting, so that the calls at creation and at start do not leave
  // two running.
  CancelCalls();
  if (!LanUtil::isInitializelang()) return CallLater("SetText", kRetrySeconds, [this] { SetText(); });
  label->SetFont(LanUtil::GameFont());
  // The font is set by now, which is all that a label of type None takes.
  if (mType != LabelType::Normal) return;
  const std::string text = LanUtil::getValue(msgId);
  // getValue gives a missing text as its id, so a result equal to the id is taken as missing and
  // shown as blank.
  label->SetText(text == std::to_string(msgId) ? "" : text);
}

void CLabel::Describe(Type<CLabel>& type) {
  type.Field("mType", &CLabel::mType)
      .Field("msgId", &CLabel::msgId, "text_id")
      .Method("SetText", &CLabel::SetText);
}

void CTexture::SetTexture() {
  auto* sprite = object().GetComponent<Sprite>();
  if (!sprite || IconTitleTrim.empty()) return;
  // The prefix brings its own separator: "title_" in language 10 gives "title_10".
  const std::string name = IconTitleTrim + std::to_string(LanUtil::CurrentLanguage());
  if (renderType == RenderType::UISprite) {
    sprite->SetSpriteName(name);
  } else {
    sprite->SetPicture(SyncLoadManager::Ins().LoadImage(assetBundleName, name));
  }
}

void CTexture::Describe(Type<CTexture>& type) {
  type.Field("renderType", &CTexture::renderType)
      .Field("assetBundleName", &CTexture::assetBundleName)
      .Field("IconTitleTrim", &CTexture::IconTitleTrim)
      .Method("SetTexture", &CTexture::SetTexture);
}

void ChipFigure::ShowCompact(Label* label, int64_t amount, std::string before, std::string after) {
  Show(label, Form::Compact, amount, std::move(before), std::move(after));
}

void ChipFigure::ShowGrouped(Label* label, int64_t amount, std::string before, std::string after) {
  Show(label, Form::Grouped, amount, std::move(before), std::move(after));
}

void ChipFigure::Show(Label* label, Form form, int64_t amount, std::string before, std::string after) {
  if (!label) return;
  // A label has one figure, which later calls reuse, so each call has to overwrite what the last
  // one left.
  ChipFigure& figure = label->object().GetOrAddComponent<ChipFigure>();
  figure.form_ = form;
  figure.amount_ = amount;
  figure.before_ = std::move(before);
  figure.after_ = std::move(after);
  // 0 makes Text() compose from the amount; an id left by an earlier ShowText would win over it.
  figure.textId_ = 0;
  figure.parts_.clear();
  // Kept exactly as it is put on the label, because Refresh compares the two.
  figure.shown_ = figure.Text();
  label->SetText(figure.shown_);
}

void ChipFigure::ShowText(Label* label, int textId, std::vector<Part> parts) {
  if (!label) return;
  ChipFigure& figure = label->object().GetOrAddComponent<ChipFigure>();
  figure.textId_ = textId;
  figure.parts_ = std::move(parts);
  figure.shown_ = figure.Text();
  label->SetText(figure.shown_);
}

std::string ChipFigure::Part::Text() const {
  switch (form) {
    case Form::Compact: return ChipFormat::Compact(amount);
    case Form::Grouped: return ChipFormat::Grouped(amount);
    case Form::AsIs: break;
  }
  return words;
}

std::string ChipFigure::Text() const {
  if (textId_ != 0) {
    // Without values the text is taken as it is, so an empty one stays empty; Format would turn it
    // into its id.
    if (parts_.empty()) return LanUtil::getValue(textId_);
    std::vector<std::string> values;
    for (const Part& part : parts_) values.push_back(part.Text());
    return LanUtil::Format(textId_, values);
  }
  // With "+" before it, 640000 in compact form reads "+640K" in English.
  return before_ + Part(form_ == Form::Compact ? Part::Compact(amount_) : Part::Grouped(amount_)).Text() +
         after_;
}

void ChipFigure::Refresh() {
  auto* label = object().GetComponent<Label>();
  // A label whose text differs from the last one written here has been given something else by
  // other code, and is left alone.
  if (!label || label->text() != shown_) return;
  shown_ = Text();
  label->SetText(shown_);
}

void ChipFigure::Describe(Type<ChipFigure>& type) {
  // The lambdas take only the label and the amount, so `before` and `after` stay empty for
  // scripts.
  type.Static("ShowCompact", [](Label* label, int64_t amount) { ShowCompact(label, amount); })
      .Static("ShowGrouped", [](Label* label, int64_t amount) { ShowGrouped(label, amount); })
      // ShowText(label, id, { value, ... }): a value { compact = amount } or { grouped = amount } is an
      // amount in that form; any other is shown as it is.
      .Static("ShowText", [](Label* label, int textId, const Value& values) {
        std::vector<Part> parts;
        if (values.kind() == Value::Kind::List) {
          for (const Value& value : values.AsList()) {
            const bool map = value.kind() == Value::Kind::Map;
            // "compact" is looked for first and wins when a map has both keys; a map with neither
            // is shown as its text.
            if (map && value.AsMap().contains("compact")) {
              parts.push_back(Part::Compact(value["compact"].AsInt()));
            } else if (map && value.AsMap().contains("grouped")) {
              parts.push_back(Part::Grouped(value["grouped"].AsInt()));
            } else {
              parts.emplace_back(value.ToString());
            }
          }
        }
        ShowText(label, textId, std::move(parts));
      });
}

void RefreshLanguage(Object& root) {
  for (CLabel* label : root.GetComponentsInChildren<CLabel>()) label->SetText();
  for (CTexture* picture : root.GetComponentsInChildren<CTexture>()) picture->SetTexture();
  // Figures are refreshed in there too, so calling RefreshPictures alone is enough for pictures
  // and amounts, but not for CLabel and CTexture.
  RefreshPictures(root);
}

void RefreshPictures(Object& root) {
  const auto inLanguage = [](const PicturePtr& picture) {
    // A picture without forms has no versions to choose from and is returned unchanged, as is a
    // null one.
    return picture && !picture->forms.empty() ? Picture::Load(picture->forms) : picture;
  };
  for (Sprite* sprite : root.GetComponentsInChildren<Sprite>()) {
    const PicturePtr shown = sprite->picture();
    if (!shown || shown->forms.empty()) continue;
    // Read before the picture is replaced, so that the sprite's own name can be put back.
    const std::string name = sprite->spriteName();
    sprite->SetPicture(inLanguage(shown));
    // Needed only where the sprite showed a name other than the picture's own.
    if (name != shown->name) sprite->SetSpriteName(name);
  }
  for (Button* button : root.GetComponentsInChildren<Button>()) {
    button->pressedPicture = inLanguage(button->pressedPicture);
    button->disabledPicture = inLanguage(button->disabledPicture);
  }
  for (ChipFigure* figure : root.GetComponentsInChildren<ChipFigure>()) figure->Refresh();
}

}  // namespace hall
