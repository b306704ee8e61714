-- The squeeze's parts of the baccarat window: the backdrop that dims the table while cards are squeezed, its
-- glow, the three score slots and the auto-open button. `local squeeze = require "games.cards.baccarat.squeeze_parts"`.
local squeeze = {}

function squeeze.Backdrop()
  return node { name = "Squeeze",
    node { name = "Mask", bind = "bgMaskTexture", active = false, kit.Dimmer { alpha = 0.55 } },
    node { name = "Glow", bind = "mipaiFX", active = false, at = { 0, 60 } },
    each(3, function(i)
      local x = ({ -300, 300, 0 })[i]
      return node { name = "Score" .. i, at = { x, -130 },
        kit.Image { name = "Plate", bind = ("scoreUiTextures[%d]"):format(i - 1), size = { 220, 64 }, active = false },
        kit.Image { name = "Points", bind = ("scoreUiSprites[%d]"):format(i - 1), atlas = "initialres:", size = { 40, 48 },
                    at = { 70, 0 }, active = false },
        kit.Text { "", name = "Name", bind = ("scoreUiLabels[%d]"):format(i - 1), fontSize = 18, width = 130, at = { -30, 0 },
                   active = false, cut = true, with = { markup = false } } }
    end) }
end

function squeeze.AutoButton()
  return kit.Button { text("OPEN", "开牌"), name = "AutoOpen", bind = "autoUITexture", style = "gold", size = { 150, 60 },
                      at = { 420, -60 }, active = false }
end

return squeeze
