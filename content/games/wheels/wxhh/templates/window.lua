-- Wxhh's table: five suit areas, the card reveal, two countdowns and the board of fifty drawn cards.
local AREA = { 232, 196 }
local SUITS = { text("Spades", "黑桃"), text("Hearts", "红桃"), text("Clubs", "梅花"), text("Diamonds", "方块"),
                text("Jokers", "王") }
local MULTIPLES = { "x4", "x4", "x4", "x4", "x20" }

local function area_x(area) return (area - 2) * (AREA[1] + 12) end

local function area(i)
  return kit.Box { name = tostring(i), size = AREA, radius = 24, at = { area_x(i), -150 }, fill = "#140a30e0", stroke = "#ffdf7e88",
    kit.Image { kit.art.box { radius = 24, fill = "#ffffff30", stroke = "#ffffff" }, name = "Press", bind = "pressLights[]",
                size = AREA, mode = "Sliced", active = false },
    kit.Image { kit.art.box { radius = 26, fill = "#ffe06622", stroke = "#ffe066" }, name = "Mark", bind = "areas.myBetAreaBgArr[]",
                size = { AREA[1] + 8, AREA[2] + 8 }, mode = "Sliced", active = false },
    -- A pressed area's burst lies under the icon and the figures, which stay whole over it.
    node { name = "Effect", bind = "chipPressEffects[]", active = false, kit.Burst { size = 180, color = "#ffe066" } },
    node { name = "Win", bind = "lotteryEffect[]", active = false,
      kit.Glow { size = 340, color = "#ffe066" }, kit.Sparkle { size = 260, count = 8 } },
    -- The suit's name and its multiple stand above the icon, clear of it.
    kit.Image { name = "Icon", bind = "areas.totalAreaBgArr[]", size = 86, at = { 0, 26 } },
    kit.Text { SUITS[i + 1], style = "caption", fontSize = 18, width = 120, at = { -58, 80 } },
    kit.Text { MULTIPLES[i + 1], style = "outlined", fontSize = 22, width = 80, color = "gold", at = { 72, 80 } },
    node { name = "Total", at = { 0, -40 },
      kit.Text { "0", name = "Allnum", bind = "areas.totalAreaNumTxtArr[]", style = "amount", fontSize = 22, width = 180 },
      -- A changed total's stars twinkle once on either side of it, clear of its figures.
      node { name = "chip", bind = "chipWaves[]", active = false, each(2, function(k)
        return kit.Sparkle { name = k == 1 and "Left" or "Right", size = { 24, 30 }, count = 4, at = { k == 1 and -98 or 98, 0 },
                             particles = { loop = false, prewarm = false, size = { 12, 26 } } }
      end) } },
    kit.Box { style = "pill", size = { 160, 32 }, at = { 0, -74 }, fill = "#00000080",
      kit.Text { "0", name = "Mynum", bind = "areas.myBetTxtArr[]", style = "amount", fontSize = 20, width = 150 } } }
end

local function countdown(name, bind, at)
  local tens = kit.Image { name = "Tens", size = { 38, 56 } }
  local units = kit.Image { name = "Units", size = { 38, 56 } }
  local frame = kit.Image { name = "Frame", size = 120, active = false, kit.Blink { seconds = 0.25 } }
  local ring = kit.Ring { name = "Ring", size = 110, value = 1 }
  return node { name = name, at = at,
    node { name = "CountDown", bind = bind,
      WxhhCountDown { time_Shi = tens, time_Ge = units, framefx = frame, filledFrame = ring,
                      daojishiFX = "Glow" },
      kit.Image { kit.art.disc("dark", 120), name = "Face", size = 120 },
      ring, node { name = "Glow", active = false, kit.Glow { size = 170, color = "#ffdf7e", alpha = 0.5 } }, frame, tens, units } }
end

local function board()
  -- Below the way out and the sound buttons in the top left corner.
  return node { name = "HistoryBetPanel", at = { -420, 136 },
    kit.Box { name = "Plate", size = { 470, 320 }, radius = 22, fill = "#140a30d9", stroke = "#ffdf7e88" },
    node { name = "Spirit_Form", at = { 0, 26 }, each(50, function(i)
      local column, row = (i - 1) % 10, (i - 1) // 10
      return node { name = "Slot" .. i, bind = "slots[]", at = { (column - 4.5) * 44, (2 - row) * 50 }, scale = 0.62,
                    active = false,
        -- The suit and the rank side by side, each in its half of the cell.
        kit.Image { name = "Card", bind = "slotPictures[]", size = 26, at = { -15, 0 } },
        kit.Box { name = "Cell", style = "pill", size = { 66, 70 }, fill = "#ffffff14", with = { depth = -1 } },
        kit.Text { name = "Rank", bind = "slotRanks[]", style = "amount", fontSize = 24, width = 30, at = { 15, 0 } } }
    end) },
    node { name = "Total", at = { 0, -136 },
      kit.Text { "0", name = "inning", bind = "inningTxt", style = "caption", fontSize = 15, width = 52, at = { -212, 0 } },
      kit.Text { "0", name = "spieltag", bind = "spieltagTxt", style = "caption", fontSize = 15, width = 62, at = { -154, 0 } },
      each(5, function(i)
        local x = -90 + (i - 1) * 66
        local picture = i <= 4 and "images/Spirit_" .. (i - 1) or "images/Spirit_42"
        return { kit.Image { picture, name = "Suit" .. i, size = 24, at = { x - 16, 0 } },
                 kit.Text { "0", name = "Count" .. i, bind = "suitCounts[]", style = "amount", fontSize = 18, width = 36,
                            align = "left", at = { x + 2, 0 } } }
      end) } }
end

local function reveal()
  return node { name = "IsTheLotteryPanel", bind = "lotteryingPanel", at = { 60, 170 }, scale = 0.5,
    WxhhIsTheLotteryPanel { lotteryPaiEffect = "lottery_pai" },
    node { name = "MaskPanel", Panel { clip = true, clipCenter = { 64, 0 }, clipSize = { 300, 450 } },
      kit.Image { name = "BgPoker", bind = { "WxhhIsTheLotteryPanel.mBgPoker", "WxhhIsTheLotteryPanel.mBgPokerPicture" },
                  size = { 280, 392 }, at = { -224, -2 } },
      kit.Image { name = "BgLotteryPoker", bind = "WxhhIsTheLotteryPanel.mBgLotteryPoker", size = { 280, 392 }, at = { 64, 0 },
        node { name = "Poker", kit.Sparkle { size = 300, count = 4 } } } },
    -- The two backs that close off the card start where the reveal sets them, over the whole card.
    node { name = "AnimPanel", bind = "WxhhIsTheLotteryPanel.mAnimPanel", at = { 64, 0 },
           Panel { clip = true, clipCenter = { 5, -77 }, clipSize = { 300, 450 } },
      kit.Image { name = "LotteryPoker", bind = "WxhhIsTheLotteryPanel.mAnimPoker", size = { 280, 392 } } },
    node { name = "AnimPanel1", bind = "WxhhIsTheLotteryPanel.mAnimPanel1", at = { 64, 0 },
           Panel { clip = true, clipCenter = { 5, 340 }, clipSize = { 300, 450 } },
      kit.Image { name = "LotteryPoker", bind = "WxhhIsTheLotteryPanel.mAnimPoker1", size = { 280, 392 } } },
    node { name = "lottery_pai", active = false, kit.Burst { size = 500, color = "#ffdf7e" } } }
end

local SUIT_FIGURES = { 1, 2, 3, 4 }
local function rotate_icons()
  return node { name = "RotateIcons", at = { 300, 170 },
    each(6, function(i)
      local picture = i <= 4 and ("images/score%d_enable"):format(i - 1) or (i == 5 and "images/Spirit_41" or "images/Spirit_42")
      return kit.Image { picture, name = "Icon" .. i, bind = "rotateIcons[]", size = 110, active = false,
                         kit.Spin { seconds = 1.5 } }
    end) }
end

local function online()
  return node { name = "OnlinePanel",
    node { name = "BetAnim",
      kit.Tag { text("Place your bets!", "请下注！"), name = "Start", bind = "startBanner", style = "gold", size = { 360, 70 },
                at = { -1205, 43 }, active = false },
      kit.Tag { text("Bets are closed", "停止下注"), name = "Stop", bind = "stopBanner", style = "red", size = { 360, 70 },
                at = { -1205, 43 }, active = false } },
    node { name = "OnlinePlayer", bind = "flyParent", at = { -190, 378 },
      each(6, function(i)
        local picture = i <= 4 and ("images/score%d_enable"):format(i - 1) or (i == 5 and "images/Spirit_41" or "images/Spirit_42")
        return kit.Image { picture, name = "Fly" .. i, bind = "lotteryFlyPrefabs[]", size = 200, active = false }
      end) },
    node { name = "Landing", bind = "historyLotteryEffect", active = false, kit.Burst { size = 90, color = "#ffdf7e" } } }
end

local function bottom()
  return node { name = "BottomPanel", bind = "bottomPanel",
    kit.BottomBar { height = 92 },
    kit.Group { name = "Controls", size = { 1334, 92 }, anchor = "bottom",
      kit.Button { "", name = "BetChangeBtn", tap = "ChangeSingleBetOnClick", style = "gold", size = { 140, 66 }, at = { -540, 0 },
        kit.Icon { "coin", size = 34, at = { -44, 2 } },
        kit.Text { "1", name = "BetChangeNum", bind = "controls.curSingleBetTxt", style = "heading", fontSize = 24, width = 80,
                   at = { 14, 2 }, color = "brown" },
        node { name = "Bg", active = false, kit.Glow { size = 180, color = "#fff3b8" } } },
      kit.Button { text("Repeat", "续押"), name = "ContinueBtn", tap = "LastBetBtnOnClick", style = "green", size = { 150, 58 },
                   at = { -360, 0 }, node { name = "Continue", active = false, kit.Burst { size = 160 } } },
      node { name = "AutoBetBtn", bind = "controls.autoBtn", at = { -190, 0 },
        kit.Button { text("Auto", "自动"), name = "Fg", bind = "controls.autoBg", tap = "AutoBtnOnClick", style = "purple", size = { 150, 58 } },
        kit.Button { text("Auto on", "自动中"), name = "Bg", bind = "controls.autoFg", tap = "AutoBtnOnClick", style = "orange",
                     size = { 150, 58 }, active = false, kit.Pulse { scale = 1.05, seconds = 0.8 } } },
      kit.Field { text("Bet", "下注"), captionWidth = 60, at = { 60, 14 },
        kit.Text { "0", name = "BetNum", bind = "controls.totalNumTxt", style = "amount", fontSize = 22, width = 120, align = "left" } },
      kit.Field { text("Win", "赢得"), captionWidth = 60, at = { 60, -16 },
        kit.Text { "0", name = "WinNum", bind = "controls.winNumTxt", style = "amount", fontSize = 22, width = 120, align = "left",
                   color = "gold" } },
      kit.RoundButton { "help", name = "HelpBtn", tap = "HelpBtnOnClick", size = 56, at = { 590, 0 } } } }
end

local tables = require "games.wheels.common.table"

window("WxhhWindow", kit.Screen { script = "WxhhWindow", background = false,
  tables.chip_prefabs(),
  node { name = "TableChipsPanel", bind = "areas.tablePanel",
    each(5, function(i) return kit.HitArea { name = tostring(i - 1), bind = "areas.betAreaBtnArr[]", size = AREA, at = { area_x(i - 1), -150 } } end) },
  node { name = "MyBetPanel", bind = "areas.myBetPanel", each(5, function(i) return area(i - 1) end) },
  board(),
  reveal(),
  -- Between the card drawn and the areas, right of the board.
  node { name = "ToastPlace", at = { 150, -14 } },
  rotate_icons(),
  countdown("TopAreaDataPanel", "betCountDown", { 480, 200 }),
  countdown("CountDownPanel", "m_CountDownTick", { 480, 200 }),
  online(),
  bottom(),
  -- Below the card and beside the board, above the suits: it covers none of them.
  kit.Box { name = "WaitNextPanel", bind = "waitNextPanel", size = { 560, 116 }, radius = 28, fill = "#140a30e6",
            stroke = "#ffdf7e", at = { 140, 10 }, active = false, WxhhWaitNextPanel {},
    kit.Text { text("The card is being drawn. Your seat waits for the next round.", "开奖中，请等待下一局"), width = 510,
               at = { 0, 30 } },
    kit.PhaseBadge { text("Next round", "下一局"), name = "Time", width = 300, at = { 0, -22 } } },
  kit.Box { name = "Me", style = "pill", size = { 220, 52 }, anchor = "top-left", margin = { 160, 20 },
    kit.Icon { "coin", size = 34, at = { -84, 0 } },
    kit.Number { name = "Chips", bind = "player.myChipTxt", fontSize = 22, width = 160, align = "left", at = { -60, 0 } } },
  kit.Group { name = "SettingPanel", size = { 140, 64 }, anchor = "top-left", margin = { 14, 14 }, WxhhSettingPanel {},
    kit.RoundButton { "exit", name = "ReturnBtn", tap = "ExitRoomBtnOnClick", size = 62, at = { -36, 0 } },
    node { name = "SoundBtn", bind = "WxhhSettingPanel.m_SoundBtn", at = { 36, 0 },
      kit.RoundButton { "speaker-high-volume", name = "On", tap = "SoundBtnOnClick", size = 52 },
      kit.RoundButton { "muted-speaker", name = "Off", tap = "SoundBtnOnClick", size = 52, active = false } } },
  kit.RoundButton { "gear", name = "Setting", tap = "settingHandle", size = 56, anchor = "top-right", margin = { 16, 22 } },
  kit.Group { name = "ChatPanel", size = { 56, 56 }, anchor = "top-right", margin = { 86, 22 },
    kit.RoundButton { "chat", name = "chatBtn", bind = "chatBtn", tap = "chatHandler", size = 56 } },
  node { name = "Standing", bind = "standing", StandingList {},
    kit.Button { "", name = "NoSeat", bind = "StandingList.btn_ReqUnSit", tap = "reqUnsit", style = "dark", size = { 160, 52 },
                 anchor = "top-right", margin = { 160, 24 },
      kit.Icon { "busts-in-silhouette", size = 34, at = { -56, 0 } },
      kit.Text { name = "Watch", bind = "StandingList.txt_WatchNum", fontSize = 18, width = 100, at = { 16, 0 } } },
    node { name = "UnSit", bind = "StandingList.unSitUI", active = false, Panel { depth = 30 },
      kit.Dimmer { alpha = 0.5 },
      kit.Box { size = { 760, 460 }, radius = 28, fill = "#1d0f45", stroke = "#ffdf7e",
        kit.Text { name = "Count", bind = "StandingList.txt_noSitNum", style = "title", width = 560, at = { 0, 196 } },
        kit.StandingList { name = "List", bind = "StandingList.nositScroll", size = { 700, 360 }, at = { 0, -26 } },
        kit.RoundButton { "close", name = "Close", tap = "CloseUnSit", style = "red", size = 58, at = { 360, 210 } } } } },
  node { name = "HelpPanel", bind = "helpPanel", active = false, Panel { depth = 40 },
    kit.Dimmer { alpha = 0.6 },
    kit.Box { size = { 780, 470 }, radius = 30, fill = "#1d0f45", stroke = "#ffdf7e",
      kit.Text { text("How to play", "玩法说明"), style = "title", width = 500, at = { 0, 196 } },
      kit.Article { text(
        "Choose a chip and tap a suit to stake it. When betting closes one card is drawn from 52 cards and two jokers: the " ..
        "suit of the card pays four times the stake, a joker twenty times. Repeat places last round's bets again, and Auto " ..
        "repeats them at the start of every round. The board keeps the cards of the last fifty rounds.",
        "选择筹码并点击花色下注。停止下注后从52张牌和两张王中抽出一张：该花色赔付4倍，王赔付20倍。续押重复上一局的下注，自动在每局开始时重复。" ..
        "路单记录最近五十局的牌。"), size = { 700, 340 }, at = { 0, -20 } },
      kit.RoundButton { "close", name = "Btn", tap = "HelpCloseBtnOnClick", style = "red", size = 58, at = { 370, 215 } } } },
})
