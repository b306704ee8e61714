/*
 * Translates shader names into a material's switches and back through one constant table. The name
 * itself is not stored: reading it looks for the first row that matches the switches, so
 * "Custom/Fix alpha" is read back as "Default".
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/type.h"

namespace hall {
namespace {

// A row states only the switches that are on; the rest stay false.
struct Shader {
  std::string_view name;
  bool grey = false;
  bool additive = false;
  bool solid = false;  // and one-sided
  bool lit = false;
  bool ripple = false;
};

// Of the names for one look, the first is the one read back.
constexpr std::array kShaders = {
    Shader{.name = "Default"},
    Shader{.name = "Grey", .grey = true},
    Shader{.name = "Additive", .additive = true},
    Shader{.name = "Solid", .solid = true},
    Shader{.name = "Lit", .solid = true, .lit = true},
    Shader{.name = "Ripple", .ripple = true},
    Shader{.name = "Unlit/Transparent Colored"},
    Shader{.name = "Custom/Fix alpha"},
    Shader{.name = "Unlit/Transparent Grays", .grey = true},
    Shader{.name = "UISprites/DefaultGray", .grey = true},
};

}  // namespace

void Material::SetShader(std::string_view name) {
  // The match is exact, case included. An unknown name leaves the switches as they were.
  const auto shader = std::ranges::find(kShaders, name, &Shader::name);
  if (shader == kShaders.end()) return ReportFault("There is no shader \"{}\"", name);
  grey = shader->grey;
  additive = shader->additive;
  // One column sets both, yet they remain separate fields that can be changed apart afterwards.
  solid = oneSided = shader->solid;
  lit = shader->lit;
  ripple = shader->ripple;
}

// Switches that no row combines, such as grey with additive, give an empty string. oneSided is not
// compared, so changing it alone keeps the name.
std::string Material::shader() const {
  const auto shader = std::ranges::find_if(kShaders, [this](const Shader& s) {
    return s.grey == grey && s.additive == additive && s.solid == solid && s.lit == lit && s.ripple == ripple;
  });
  return shader == kShaders.end() ? std::string() : std::string(shader->name);
}

Material Material::WithShader(std::string_view name) {
  Material material;
  material.SetShader(name);
  return material;
}

void Material::Describe(Type<Material>& type) {
  type.Constructible()
      .Field("picture", &Material::picture)
      .Field("tint", &Material::tint)
      .Field("flash", &Material::flash);
  type.Field("offset", &Material::offset).Field("scale", &Material::scale);
  // Writing goes through SetShader, so it overwrites all six switches, including those set one by
  // one before.
  type.Computed("shader", &Material::shader,
                [](Material& self, const std::string& name) { self.SetShader(name); });
  type.Field("grey", &Material::grey).Field("additive", &Material::additive).Field("solid", &Material::solid);
  type.Field("oneSided", &Material::oneSided).Field("lit", &Material::lit).Field("ripple", &Material::ripple);
}

}  // namespace hall
