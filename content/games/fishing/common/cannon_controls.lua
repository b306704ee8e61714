-- A seat's cannon in a window over the sea: its base, its price, the two steps between weapons and the tag of a
-- player without the chips. `script` is the game's cannon; `inward` is 1 for a bottom seat and -1 for a top one.
-- A top seat's cannon hangs upside down, so whatever must be read on it is turned back.
local CANNON_DROP = 20 -- the model stands this far up from its cannon

return function(script, inward)
  local turn = inward < 0 and 180 or 0
  local function step(glyph, name, bind, x)
    return kit.RoundButton { glyph, name = name, bind = bind, style = "gold", size = 48, at = { x * inward, -8 }, silent = true }
  end
  return node { name = "Cannon", script = script, bind = "weapon", rotation = turn, at = { 0, -CANNON_DROP * inward },
    kit.Image { name = "Base", bind = "img_dizuo", size = 136, at = { 0, CANNON_DROP } },
    kit.Tag { text("No chips", "金币不足"), name = "NoMoney", bind = "noMoney", size = { 120, 34 }, at = { 0, 28 },
              rotation = turn, active = false },
    kit.Box { name = "Price", style = "pill", size = { 104, 28 }, at = { 0, -19 }, rotation = turn, fill = "#0a1230e6",
      kit.Text { name = "Value", bind = "txt_Grade", style = "amount", fontSize = 19, width = 90 } },
    step("minus", "Weaker", "downWeapon", -86), step("plus", "Stronger", "upWeapon", 86) }
end
