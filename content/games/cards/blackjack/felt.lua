-- The table's ground: the felt, the insurance circles (where a split hand's bet lies too), the chip picker and
-- the local player's chip counter.
local layout = require "games.cards.blackjack.layout"

local felt = {}

local function circle(number)
  local at = layout.insurance[number]
  return kit.Image { "insure_circle", name = "Insurance" .. number, size = 96, at = at, active = false,
    bind = ({ [0] = "BlackJackBG.myInsureIcon", "BlackJackBG.leftInsureIcon", "BlackJackBG.rightInsureIcon" })[number],
    kit.Pulse { scale = 1.06, seconds = 0.9 } }
end

-- The house rules, printed on the felt between the banker's cards and the points badge of the player's hand.
local function rules()
  local function line(words, y, size, color)
    return kit.Text { words, fontSize = size, width = 620, color = color, at = { 0, y } }
  end
  return node { name = "Rules",
    line(text("BLACKJACK PAYS 3 TO 2", "黑杰克 3 赔 2"), 121, 28, "#d8c9746e"),
    line(text("DEALER DRAWS TO 16 · STANDS ON 17", "庄家 16 点要牌 · 17 点停牌"), 92, 17, "#d8c97452"),
    line(text("INSURANCE PAYS 2 TO 1", "保险 2 赔 1"), 69, 17, "#e7d98e4a") }
end

function felt.background()
  local picker = node { name = "Picker", at = { 0, -150 }, bind = "BlackJackBG.chipsIcon",
    PositionTween { enabled = false, from = { 0, -150, 0 }, to = { 0, 60, 0 }, duration = 0.35, ease = "OutCubic" },
    each(4, function(i)
      local values = { 10, 50, 100, 500 }
      return kit.ChipButton { values[i], name = "Chip" .. i, bind = "BlackJackBG.fixChips[" .. (i - 1) .. "]",
                              glow = true, at = { -160 + 105 * (i - 1), 0 } }
    end) }
  return node { name = "Felt", script = "BlackJackBG",
    -- Covers the screen, and keeps covering it when the screen changes shape.
    kit.Image { name = "Desk", bind = "deskbg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
    rules(),
    circle(0), circle(1), circle(2),
    -- Both keep to the bottom of a taller screen, so that the picker stays out of sight when it is out.
    kit.Group { name = "PickerRoot", size = { 10, 10 }, anchor = "bottom-left", margin = { 242, 80 }, picker },
    kit.Group { name = "MyChips", size = { 10, 10 }, anchor = "bottom-left", margin = { 242, 40 },
      kit.Image { name = "Plate", bind = "chipsbg", size = { 250, 52 } },
      kit.Icon { "coin", size = 36, at = { -98, 0 } },
      kit.Number { name = "Count", bind = "myChipsCount", style = "amount", fontSize = 26, width = 170, at = { 14, 0 } } } }
end

return felt
