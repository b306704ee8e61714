-- Drawings to build on. Each returns what `picture` takes, so it serves both as a named picture,
-- picture("btn_bet", kit.art.button("green", 64)), and in place, kit.Image { kit.art.chip("5K", "#2f6fe0") }.
local art = { glyph = require("kit.art.glyphs").draw }

for _, module in ipairs { "surfaces", "scenery", "pieces" } do
  for name, draw in pairs(require("kit.art." .. module)) do art[name] = draw end
end

return art
