-- The video poker machine's window: the hold buttons over the cards (which code puts on their stage), the
-- chips, the deal and draw button, and the win pop-up.
local layout = require "games.cards.videopoker.layout"

local function hold(i)
  return node { name = "Hold" .. i, script = "Btn_VP_Poker", bind = "pokerbox[]", at = { layout.cards[i], 0 },
    fields = { pokerIndex = i },
    kit.HitArea { name = "Touch", bind = "clickbox", size = { 160, 230 }, at = { 0, layout.cardsY }, active = false },
    kit.Image { "image/videopoker/ico_hold", name = "Sign", bind = "HoldSign", size = { 120, 44 }, at = { 0, layout.holdY },
      kit.Text { text("HOLD", "保留"), name = "Word", fontSize = 24, width = 100, color = "#5a2400", at = { 0, -1 } } } }
end

local function chip(i)
  local values = { 10, 50, 100, 500, 1000 }
  return kit.ChipButton { values[i], name = "Chip" .. i, bind = "fixChips[" .. (i - 1) .. "]", glow = true,
                          anchor = "bottom-left", margin = { 330 + 100 * (i - 1), 40 } }
end

-- Over the pay table, under the cards' stage while a win is shown, so that the drawn hand stays in sight.
local popup = node { name = "WinPopup", script = "VP_Pop_Win", bind = "popwinWindw", active = false,
  fields = { tweenSc = "Panel" }, Panel { depth = 3 },
  kit.Image { name = "Mask", bind = "mask", size = { 1334, 750 }, color = "#000000a0", with = { plain = true },
              Anchor { stretch = "Cover" } },
  node { name = "Panel", at = { 0, 250 }, ScaleTween { enabled = false, from = { 0.3, 0.3, 1 }, to = { 1, 1, 1 },
                                                       duration = 0.35, ease = "OutBack" },
    kit.Image { name = "Frame", bind = "fixbg", size = { 620, 230 }, mode = "Sliced" },
    kit.Rays { size = 440, color = "#ffd24a", alpha = 0.35 },
    kit.Text { name = "Hand", bind = "winType", style = "display", fontSize = 40, width = 520, at = { 0, 64 } },
    kit.Text { name = "Times", bind = "winTimes", style = "win", fontSize = 52, width = 220, at = { -120, 2 } },
    kit.Text { text("WIN", "赢得"), name = "Caption", style = "caption", fontSize = 18, width = 200, at = { 120, 30 },
               color = "gold" },
    kit.Text { name = "Won", bind = "winChips", style = "amount", fontSize = 40, width = 240, at = { 120, -4 } },
    kit.Text { name = "Tip", bind = "winTips", style = "body", fontSize = 20, width = 440, at = { 0, -64 } },
    kit.RoundButton { "camera", name = "ShareFriends", bind = "shareFriends", size = 52, at = { -262, -78 } },
    kit.RoundButton { "chat", name = "ShareTimeline", bind = "shareTimeline", size = 52, at = { 262, -78 } } } }

window("Videopoker", kit.Screen { script = "VideoPokerWindow", background = false,
  node { name = "Top", bind = "topPanel",
    kit.RoundButton { "left", name = "Return", bind = "btnReturn", anchor = "top-left", margin = { 24, 18 } },
    kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", anchor = "top-right", margin = { 24, 18 },
      kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
    kit.RoundButton { "plus", name = "BuyChips", bind = "btnBuyChips", style = "green", anchor = "top-right", margin = { 104, 18 } },
    node { name = "PiggyBank", bind = "btnPigglyBank", active = false },
    node { name = "Auto", bind = "btnAuto", active = false },
    node { name = "SettingPanel", bind = "settingpPanel", active = false },
    -- With the top bar, which a win's show puts away.
    kit.Rules { name = "Help", bind = "explanation", button = { anchor = "top-right", margin = { 184, 18 } } } },
  node { name = "StageRoot", bind = "stageRoot" },
  each(5, hold),
  each(5, chip),
  kit.Text { name = "Tips", bind = "Tips", style = "heading", fontSize = 24, width = 560, at = { 0, -188 } },
  kit.Group { name = "Deal", bind = "variableButton", size = { 240, 84 }, anchor = "bottom-right", margin = { 47, 23 }, Button {},
    kit.Image { "bet", name = "Face", bind = "variableSprite", size = { 240, 84 },
      kit.Text { text("DEAL", "发牌"), name = "DealWord", bind = "dealWord", fontSize = 36, width = 200, at = { 0, -4 },
                 outline = "#00000066" },
      kit.Text { text("DRAW", "换牌"), name = "DrawWord", bind = "drawWord", fontSize = 36, width = 200, at = { 0, -4 },
                 outline = "#00000066", active = false } } },
  kit.RoundButton { "camera", name = "ShareTimeline", bind = "shareTimeline", anchor = "right", margin = { 24, 60 } },
  kit.RoundButton { "chat", name = "ShareSession", bind = "shareSession", anchor = "right", margin = { 24, -20 } },
  -- Toasts stand under the pay table, over the felt's top edge and above the cards and their holds, which a
  -- taller screen lowers with the middle.
  kit.Group { name = "ToastPlace", size = { 10, 10 }, anchor = "top", margin = 260, ToastPlace {} },
  popup,
})
