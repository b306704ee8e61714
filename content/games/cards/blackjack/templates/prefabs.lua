-- What the table makes from code: the card table with its grids, one card, and one flying chip.
local layout = require "games.cards.blackjack.layout"
bundle "builtin"

local CARD = { 240, 336 }  -- at the grids' scale of a quarter, 60 by 84
local STEP = layout.cardStep


local function grid(name, bind, at, back)
  return node { name = name, at = at, scale = STEP, bind = bind,
    MovebleModel { resetPos = { at[1], at[2], 0 }, operatePos = { at[1], at[2], 0 },
                   backPos = { back[1], back[2], 0 }, distance = math.floor(15 * STEP + 0.5) } }
end

local function seatGrids(index, first, second)
  local seat, hand = layout.seats[index], layout.hands[index]
  local x, y = seat[1] + hand[1], seat[2] + hand[2]
  local gap = layout.splitGap[index]
  return {
    grid(first, first, { x, y }, { x - gap, y + 14 }),
    grid(second, second, { x + gap, y }, { x + gap, y + 14 }),
  }
end

template("BLACK_Poker", node { name = "CardTable", script = "BlackFight",
  node { name = "PokerBox", bind = "pokerBox", at = layout.shoe },
  grid("bankergrid", "bankergrid", layout.banker, layout.banker),
  seatGrids(0, "mypokergrid", "mypokergrid1"),
  seatGrids(1, "leftplayergrid", "leftplayergrid1"),
  seatGrids(2, "rightplayergrid", "rightplayergrid1"),
})

-- The card's face is its mesh's front; the mesh lies turned over, so that the card shows its face at 185
-- degrees and its back at 5, as the table deals them.
local back = { picture = "pokercardsres:BackImage", oneSided = true }
template("Black_PokerItem", node { name = "Card", script = "BLACK_Poker", active = false,
  fields = { sendStartPos = { layout.shoe[1], layout.shoe[2], 0 }, sendStartEuler = { 5, 0, -28 },
             sendStartScale = { 0.35, 0.35, 0.35 }, backPokerPos = { layout.discard[1], layout.discard[2], 0 },
             backPokerScale = { 0.35, 0.35, 0.35 }, backPokerEuler = { 5, 0, 28 } },
  node { name = "Mesh", rotation = { 180, 0, 0 }, bind = "pokerimage",
    MeshRenderer { shape = { kind = "Card", size = { CARD[1], CARD[2], 0 } }, material = back, otherMaterials = { back } } },
})

template("BJ_Flychips", node { name = "FlyChip", script = "BJ_Flychips",
  kit.Image { "chipsres:chip_10", name = "Icon", bind = "chipsIcon", size = 64, atlas = "chipsres:" },
  PositionTween { enabled = false, duration = 0.45, ease = "OutCubic" },
  RotationTween { enabled = false, duration = 0.45, ease = "OutCubic" },
})


