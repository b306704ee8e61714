-- The squeeze's parts of the baccarat window: the backdrop that dims the table while cards are squeezed, its
-- glow, the three score slots (a side's plate, its points and its squeezer's name; slot 3 is the main one,
-- over the middle cards, 1 the player's and 2 the banker's beside them, clear of the seats' plates), the
-- squeezer's button that opens his cards by himself (between the middle cards and the right-hand seats), and the three touch areas over the middle cards.
-- `local squeeze = require "games.cards.baccarat.squeeze_parts"`.
local squeeze = {}

-- Where the middle cards show, in design units, by their place in their side's hand; and their size.
squeeze.cards = { { -179, -139 }, { 179, -139 }, { 0, -139 } }
squeeze.cardSize = { 172, 240 }

local function fade(to) return AlphaTween { enabled = false, from = 0, to = to, duration = 0.4 } end

local function slot(index, at)
  return node { name = "Score" .. index, at = at,
    kit.Image { name = "Plate", bind = ("scoreUiTextures[%d]"):format(index), size = { 250, 68 }, active = false, fade(1) },
    kit.Image { name = "Points", bind = ("scoreUiSprites[%d]"):format(index), atlas = "initialres:", size = { 40, 48 },
                at = { 82, -2 }, active = false, fade(1) },
    kit.Text { "", name = "Name", bind = ("scoreUiLabels[%d]"):format(index), style = "heading", fontSize = 19, width = 140,
               at = { -28, -8 }, cut = true, with = { markup = false }, active = false, fade(1) } }
end

function squeeze.Backdrop()
  return node { name = "Squeeze",
    kit.Dimmer { alpha = 1, name = "Mask", bind = "bgMaskTexture", active = false }:add(fade(0.7)),
    node { name = "Glow", bind = "mipaiFX", active = false, at = { 0, -139 },
      kit.Glow { size = 620, color = "#ffd75e", alpha = 0.35 } },
    slot(2, { 0, 30 }), slot(0, { -350, 30 }), slot(1, { 350, 30 }),
    each(3, function(k)
      return node { name = "Touch" .. (k - 1), bind = ("pokerTouchSystems[%d]"):format(k - 1), at = squeeze.cards[k],
                    Widget { size = squeeze.cardSize }, BoxCollider { enabled = false }, TouchSystem {} }
    end) }
end

function squeeze.AutoButton()
  return kit.Button { text("OPEN", "开牌"), name = "AutoOpen", bind = "autoUITexture", style = "gold", size = { 170, 64 },
                      at = { 385, -200 }, active = false }
end

return squeeze
