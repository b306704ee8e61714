-- The table of six cards that the window makes from code: the player's three and the banker's three, each
-- lying where it is dealt to, face down.
local layout = require "games.cards.baccarat.layout"
bundle "builtin"

local CARD = { 240, 336 }
local DEALT = 0.3

local function card(side, index)
  local at = (side == "player" and layout.playerCards or layout.bankerCards)[index]
  local back = { picture = "pokercardsres:BackImage", oneSided = true }
  return node { name = (side == "player" and "Player" or "Banker") .. index, bind = side .. "Pokers[]",
    at = { at[1], at[2], 0 }, rotation = { 180, 0, 0 }, scale = DEALT,
    PokerID { pokerId = index - 1, zhuang = side == "banker" },
    MeshRenderer { shape = { kind = "Card", size = { CARD[1], CARD[2], 0 } }, material = back, otherMaterials = { back } },
    Curve {},
    A_Pokers { pokerimage = ".", firPokerPos = { layout.shoe[1], layout.shoe[2], 0 }, firePokcerEuler = { 180, 0, -30 },
               firePokerScale = { 0.15, 0.15, 0.15 }, mipaScale = { 0.62, 0.62, 0.62 },
               mipaiScaleOther = { 0.26, 0.26, 0.26 } } }
end

template("Poker/Game", node { name = "CardTable", script = "BaccaratFight",
  each(3, function(i) return card("player", i) end),
  each(3, function(i) return card("banker", i) end) })

-- The natural nine's burst on a card, and the glow that stays on it.
template("FX/29-point9bomb", node { name = "Point9Burst", kit.Rays { size = 420, color = "#ffd760", alpha = 0.6 },
  kit.Sparkle { size = 360, count = 8 } })
template("FX/30-point9stay", node { name = "Point9Glow", kit.Glow { size = 400, color = "#ffe27a", alpha = 0.5 } })
