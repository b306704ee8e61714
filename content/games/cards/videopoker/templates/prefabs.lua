-- The card stages that the machine and its double-or-nothing window make: cards placed face down where they
-- end, each turned over when it shows its face.
local layout = require "games.cards.videopoker.layout"
bundle "builtin"

local CARD = { 240, 336 }
local back = { picture = "pokercardsres:BackImage", oneSided = true }

local function card(index, x, y)
  return node { name = "Card" .. index, script = "VP_Poker", at = { x, y }, bind = "pokersList[]",
    fields = { Index = index, firePokerPos = { layout.fire[1], layout.fire[2], 0 } },
    -- Its back faces the player until the card turns half round.
    node { name = "Mesh", rotation = { 0, 180, 0 }, bind = "pokerimage",
      MeshRenderer { shape = { kind = "Card", size = { CARD[1], CARD[2], 0 } }, material = back, otherMaterials = { back } } } }
end

template("Video_Poker_3DModel", node { name = "Stage", script = "VideoPokerFight",
  each(5, function(i) return card(i, layout.cards[i], layout.cardsY) end) })

template("Doub_Nothing_3Dmodel", node { name = "DoubleStage", script = "DoubOrNoFight",
  card(1, layout.doubleCards[1], layout.doubleY):set { bind = "pokerLeft", name = "Left" },
  card(2, layout.doubleCards[2], layout.doubleY):set { bind = "pokerRight", name = "Right" } })
