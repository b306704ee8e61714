-- The table's six cards in a space of their own, far below the window and on a layer of their own, with the
-- perspective camera that draws them over the window: three a side, each a card mesh of 20 by 28 vertices a
-- side that bends, lying face down where the felt shows its place. The squeeze views are the cards' own, in
-- the camera's space; the shoe and the places on the table are the felt's, taken to the depth they lie at.
local layout = require "games.cards.baccarat.layout"
bundle "builtin"

local CARDS_LAYER = 25
local FIELD = 70  -- the camera's view, top to bottom, in degrees
local TABLE_DEPTH, SHOE_DEPTH = 400, 450
local HALF_HEIGHT = 375  -- the design's
local CARD_WIDTH = 56    -- a card on the felt, in design units

-- Design units at that depth, in the camera's space.
local function units(depth) return depth * math.tan(math.rad(FIELD / 2)) / HALF_HEIGHT end
local function at(point, depth) return { point[1] * units(depth), point[2] * units(depth), depth } end

local face = { picture = "pokercardsres:BackImage", shader = "Solid", oneSided = true }
local TABLE_SCALE = CARD_WIDTH * units(TABLE_DEPTH) / 240
local SHOE_SCALE = 0.7 * CARD_WIDTH * units(SHOE_DEPTH) / 240

local function card(banker, slot)
  local place = (banker and layout.bankerCards or layout.playerCards)[slot + 1]
  return node { name = (banker and "Banker" or "Player") .. slot, bind = banker and "bankerPokers[]" or "playerPokers[]",
    at = at(place, TABLE_DEPTH), scale = TABLE_SCALE, active = false,
    PokerID { pokerId = slot, zhuang = banker },
    Curve {},
    A_Pokers { firPokerPos = at(layout.shoe, SHOE_DEPTH), firePokcerEuler = { 0, 0, 28 },
               firePokerScale = { SHOE_SCALE, SHOE_SCALE, SHOE_SCALE } },
    node { name = "Mesh", bind = "pokerimage",
      MeshRenderer { shape = { kind = "Card", size = { 240, 336, 0 }, columns = 19, rows = 27 },
                     material = face, otherMaterials = { face } } } }
end

template("Poker/Game", node { name = "CardTable", script = "BaccaratFight", at = { 0, -30000 }, layer = CARDS_LAYER,
  node { name = "CardCamera", bind = "gameCamera",
    Camera { orthographic = false, fieldOfView = FIELD, nearClip = 1, farClip = 3000, depth = 1,
             layerMask = 1 << CARDS_LAYER },
    CardCamera { designField = FIELD } },
  card(false, 0), card(false, 1), card(false, 2), card(true, 0), card(true, 1), card(true, 2) })

-- The natural nine on a card, in the card's own units (its mesh is 240 by 336), just before its face: a
-- burst of rays and sparks, and a glow that stays while the hand lies open.
template("FX/29-point9bomb", node { name = "Point9Burst",
  node { at = { 0, 0, -6 }, kit.Rays { size = 640, color = "#ffd760", alpha = 0.7 }, kit.Burst { size = 560, count = 24 } } })
template("FX/30-point9stay", node { name = "Point9Glow",
  node { at = { 0, 0, -4 }, kit.Glow { size = 420, color = "#ffe27a", alpha = 0.75, kit.Blink { seconds = 0.6 } } } })
