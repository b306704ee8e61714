-- The blackjack table's window: the banker, three seats, the cards' table (made by code) and the buttons.
local layout = require "games.cards.blackjack.layout"

local BOTTOM = -327
local OWN = 0
local chat = require "lobby.social.chat_parts"

template("BJFlyText", kit.FlyText { rise = 70, fontSize = 30 })

-- `burst` is where the BLACKJACK burst plays, from the badge; without it, on the badge.
local function badge(name, bind, place, first, burst)
  return node { name = name, bind = bind, script = "pointShow", at = place, active = false,
    fields = { initialPos = { place[1], place[2], 0 }, changePos = { place[1], place[2] - 24, 0 }, isfirst = first,
               twepos = ".", burstAt = burst and "Burst" or nil },
    burst and node { name = "Burst", at = burst } or false,
    PositionTween { enabled = false, duration = 0.25, ease = "OutCubic" },
    kit.Image { "frame_point_1", name = "Frame", bind = "pointframe", size = { 72, 36 }, atlas = ".", mode = "Sliced" },
    kit.Text { name = "Value", bind = "pointlable", style = "heading", fontSize = 22, width = 64 },
    kit.Image { "ico_bj_push", name = "Result", bind = "resultSprite", size = { 120, 48 }, atlas = ".",
                at = first and { -80, -100 } or { -80, -30 } } }
end

local function seat(number)
  local here = layout.seats[number]
  local hand = layout.hands[number]
  local flip = number == 2
  local side = flip and -1 or 1
  local bet, spot = layout.bets[number], layout.spots[number]
  local cardsTop = hand[2] + 78
  -- The tags keep clear of their chips, which land up to 35 units from their spot, and of what lies about the seat:
  -- below the local player's bet (left of the turn clock) and beside its second spot; above the other seats' bets,
  -- and beside their spots on the side that faces the middle of the table.
  local CLEAR = 35 + 32 + 4 + 48
  local betTag = number == OWN and { bet[1] - 26, bet[2] - 81 } or { bet[1] - side * 16, bet[2] + 35 + 32 + 4 + 18 }
  local spotTag = number == OWN and { spot[1] - CLEAR, spot[2] - 10 } or { spot[1] + side * CLEAR, spot[2] }
  local badges = { badge("Points", "pokerPoint", { hand[1] + 78, cardsTop }, true),
                   badge("Points2", "pokerPoint2", { hand[1] + layout.splitGap[number] + 78, cardsTop }, false) }
  local dealer = { layout.banker[1] - here[1], layout.banker[2] - here[2] }
  local chipsPoint = number == OWN and { layout.ownChips[1] - here[1], layout.ownChips[2] - here[2] } or { 0, 0 }
  return node { name = "Seat" .. number, script = "Black_Player", bind = "players[]", at = here,
    fields = { seatIndex = number, betpos = { bet[1], bet[2], 0 }, insurpos = { spot[1], spot[2], 0 },
               flyText = prototype "BJFlyText" },
    Widget { size = { 250, 90 } },
    -- The name and the chips begin clear of the avatar and its ring, and end short of the plate's rounded end.
    kit.Box { name = "Plate", style = "pill", size = { 240, 62 }, at = { side * 101, 0 }, fill = "#0b0620d0",
      kit.Text { name = "Name", bind = "userName", fontSize = 20, width = 138, align = flip and "right" or "left",
                 at = { side * -39, 13 }, cut = true, with = { markup = false } },
      node { name = "ChipsRow",
        kit.Text { name = "Chips", bind = "chipsCountLabel", style = "amount", fontSize = 20, width = 138,
                   align = flip and "right" or "left", at = { side * -39, -13 } } } },
    kit.Avatar { size = 92, name = "Avatar", parts = { Head = "headImage", Frame = "headFrame" } },
    kit.Image { name = "Achievement", bind = "achievement", size = 34, at = { side * 36, -36 } },
    node { name = "Title", bind = "userTitle", active = false },
    kit.TableClock { name = "Clock", bind = "playerTimer", personal = true, at = { -side * 62, 36 } },
    chat.Bubble { name = "ChatItem", bind = "chatItem", size = { 220, 70 }, at = { 0, 96 } },
    node { name = "BetChips", bind = "chipParent" },
    node { name = "SpotChips", bind = "insurParent" },
    node { name = "ChipPoint", bind = "chipsPostion", at = chipsPoint },
    node { name = "DealerPoint", bind = "heguanPostion", at = dealer },
    kit.Tag { "0", name = "Bet", style = "gold", size = { 96, 28 }, at = betTag, active = false,
              parts = { Label = "betCountLabel" } },
    kit.Tag { "0", name = "Spot", style = "blue", size = { 96, 28 }, at = spotTag, active = false,
              parts = { Label = "insurCoutLabel" } },
    badges }
end

-- Kept to the bottom right corner, where `x` puts it on a screen of the design's shape. Code moves one that
-- is `unplaced` where it pleases, so it has no anchor.
local function action(words, name, bind, style, x, unplaced)
  local place = unplaced and { at = { x, BOTTOM } } or { anchor = "bottom-right", margin = { 667 - x - 80, 375 + BOTTOM - 32 } }
  return kit.Button { words, name = name, bind = bind, style = style, size = { 160, 64 }, at = place.at,
                      anchor = place.anchor, margin = place.margin, script = "BlackJackButton", active = false }
end

window("BlackJack", kit.Screen { script = "BlackJackWindow", background = false,
  node { name = "Top", bind = "topPanel",
    kit.RoundButton { "left", name = "Return", bind = "returnBtn", anchor = "top-left", margin = { 24, 18 } },
    kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", anchor = "top-right", margin = { 24, 18 },
      kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
    kit.RoundButton { "plus", name = "BuyChips", bind = "btnBuyChips", style = "green", anchor = "top-right", margin = { 104, 18 } },
    kit.RoundButton { "camera", name = "Share", bind = "shareBtn", anchor = "top-left", margin = { 104, 18 } },
    -- Code moves this one out of sight: the table offers no chat of its own.
    kit.RoundButton { "chat", name = "Chat", bind = "chatBtn", at = { -483, 325 } },
    node { name = "PiggyBank", bind = "btnPigglyBank", active = false },
    node { name = "TabletLayout", script = "BlackJackForiPad", fields = { pigbankBtn = "PiggyBank", shareBtn = "Share" } },
    kit.Box { name = "Limit", style = "pill", size = { 240, 40 }, anchor = "top", margin = { 0, 16 }, fill = "#0b0620c0",
      kit.Image { name = "Sign", bind = "limitSign", size = { 30, 30 }, at = { -96, 0 } },
      kit.Text { name = "Label", bind = "limitNumShow", style = "caption", fontSize = 18, width = 170, at = { 10, 0 } } },
    kit.Text { name = "Room", bind = "roomID", style = "hint", fontSize = 16, width = 120, anchor = "top", margin = { 0, 62 } } },
  node { name = "Cards", bind = "cardsRoot" },
  kit.Dealer { name = "Dealer", bind = "dealer", size = 112, at = { -560, 180 } },
  -- The banker's burst lies on the felt beside the cards, clear of the room number and the cards' corners.
  badge("BankerPoints", "bankerPoint", { layout.banker[1] + 80, layout.banker[2] + 80 }, true, { 92, -75 }),
  kit.TableClock { name = "TableClock", bind = "publicTimer", at = { 330, 200 } },
  kit.HitArea { name = "Desk", bind = "deskbetBtn", size = { 340, 170 }, at = { 0, -40 } },
  node { name = "TurnMarker", bind = "operateFx", at = { 0, 120 } },
  each(3, function(n) return seat(n - 1) end),
  action(text("Rebet", "重复下注"), "Rebet", "lastbetButton", "purple", 550),
  action(text("Take back", "撤回"), "TakeBack", "chipbackButton", "silver", 374, true),
  action(text("Insurance", "保险"), "Insurance", "insuranceButton", "blue", 374),
  action(text("Split", "分牌"), "Split", "splitButton", "blue", 23),
  action(text("Double", "加倍"), "Double", "doubleButton", "gold", 199),
  action(text("Stand", "停牌"), "Stand", "standButton", "red", 374),
  action(text("Hit", "要牌"), "Hit", "hitButton", "green", 550),
  kit.Rules { name = "Help", bind = "explanation", button = { anchor = "top-right", margin = { 184, 18 } } },
  -- Over the rules printed on the felt, between the banker's cards and the players' bets.
  node { name = "ToastPlace", at = { 0, 124 }, ToastPlace {} },
})
