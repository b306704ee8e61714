#include "ui/language/localised.h"

#include "engine/base/type.h"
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
  CancelCalls();
  if (!LanUtil::isInitializelang()) return CallLater("SetText", kRetrySeconds, [this] { SetText(); });
  label->SetFont(LanUtil::GameFont());
  if (mType != LabelType::Normal) return;
  const std::string text = LanUtil::getValue(msgId);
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

void RefreshLanguage(Object& root) {
  for (CLabel* label : root.GetComponentsInChildren<CLabel>()) label->SetText();
  for (CTexture* picture : root.GetComponentsInChildren<CTexture>()) picture->SetTexture();
}

}  // namespace hall
