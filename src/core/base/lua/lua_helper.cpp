#include "core/base/lua/lua_helper.h"

#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "engine/animation/tween.h"
#include "engine/base/files.h"
#include "engine/base/type.h"
#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "engine/widgets/label.h"

namespace hall {

Object* LuaHelper::ResourcesObj(std::string_view path) {
  Log::Info("加载物体路径：{}", path);
  return The<TemplateLibrary>().Find(path);
}

std::string LuaHelper::LoadTxtFile(std::string_view path) {
  if (auto text = LuaMgr::ReadScript(path)) return *std::move(text);
  throw LuaError(fmt::format("cannot read {}", path));
}

void LuaHelper::DelayDo(Tracked& owner, float time, Action func) {
  Tween::After(owner, time, std::move(func));
}

void LuaHelper::MyTweenTo(Color v, float time, Color end, std::function<void(Color)> func) {
  if (func) Tween::Value(The<LuaHelper>(), v, end, time, std::move(func));
}

void LuaHelper::SaveTextureToLocal(const std::shared_ptr<const Picture>& tex, const std::string& path,
                                   bool iJPG) {
  if (!tex) throw LuaError("there is no picture to save");
  const Image image = tex->ToImage();
  if (!ReplaceFile(path, iJPG ? image.EncodeJpeg() : image.EncodePng()))
    throw LuaError("cannot write " + path);
}

float LuaHelper::GetUILabelCharacterWidth(Label* label) {
  return label ? label->AdvanceWidth(label->text()) : 0;
}

void LuaHelper::Describe(Type<LuaHelper>& type) {
  type.Static("ResourcesObj", &ResourcesObj)
      .Static("LoadTxtFile", &LoadTxtFile)
      .Static("DelayDo", [](float time, Action func) { DelayDo(The<LuaHelper>(), time, std::move(func)); })
      .Static("MyTweenTo", &MyTweenTo)
      .Static("CompareLong", &CompareLong)
      .Static("SaveTextureToLocal", &SaveTextureToLocal)
      .Static("GetUILabelCharacterWidth", &GetUILabelCharacterWidth);
}

}  // namespace hall
