-- The baccarat table: the felt with its five areas, eight seats with the squeezers' signs, the dealer, the
-- cards (made by code), the desk road, the clocks, the chip picker with the repeat/double and take-back
-- buttons, the player's chips, the players without a seat, and the squeeze's backdrop.
local layout = require "games.cards.baccarat.layout"
local banker = require "games.cards.common.banker_parts"
local squeeze = require "games.cards.baccarat.squeeze_parts"
local roads = require "games.cards.baccarat.road_parts"

local BUNDLE = "baccaratres:"
local THEME = { panel = "#05281a", plate = "#021a10d9", edge = "#f5c95a" }
local CHIPS = { 1, 10, 50, 100 }
local AREA_NAMES = { "btnzhuang", "btnxian", "btnhe", "btnzhdui", "btnxdui" }
local AREA_BINDS = { "xiazhu_zhuang", "xiazhu_xian", "xiazhu_he", "xiazhu_zhdui", "xiazhu_xiandui" }

banker.FlyTexts "BJLFlyText"

-- The sign of the seat whose player squeezes a side.
local function squeezeSign(spec)
  return kit.Image { name = "Sign", bind = "bpSign", size = 40, at = { spec.flip and -40 or 40, 52 }, active = false }
end

-- An area's figures: everybody's at its top, the player's own on a plate at its foot; its win frame, and the
-- bed of its chips between its words.
local function figures(number)
  local area = layout.areas[number]
  local h = area.size[2]
  return node { name = "Figures" .. number, at = area.at,
    kit.Image { name = "Win", bind = ("BaccaratBG.winSigns[%d]"):format(number - 1), atlas = BUNDLE,
                size = { area.size[1] + 24, h + 24 }, active = false },
    kit.Text { "", name = "Total", bind = ("BaccaratBG.totalNums[%d]"):format(number - 1), style = "amount",
               fontSize = 20, width = area.size[1] - 20, at = { 0, h / 2 - 52 }, active = false },
    node { name = "ChipsAt", at = { 0, (layout.bedFoot - layout.bedTop) / 2 },
           Widget { size = { area.size[1] - 12, h - layout.bedTop - layout.bedFoot } } },
    node { name = "Mine", at = { 0, -h / 2 - 18 },
      kit.Image { name = "Plate", bind = "BaccaratBG.myBetBg[]", atlas = BUNDLE, size = { 120, 30 }, mode = "Sliced" },
      kit.Text { "", name = "Own", bind = ("BaccaratBG.myNums[%d]"):format(number - 1), style = "amount", fontSize = 17,
                 color = "#fff1b8", width = 110, active = false } } }
end

local function felt()
  return node { name = "Table", script = "BaccaratBG",
    kit.Image { name = "Ground", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
    -- As tall as the screen: on a 4:3 tablet the rail reaches the top and the bottom bar, as on a phone.
    kit.Image { name = "Desk", bind = "deskbg", size = { 1334, 750 }, mode = "Sliced", Anchor { stretch = "Vertical" } },
    kit.Image { BUNDLE .. "image/baccarat/desk_print", name = "Print", atlas = BUNDLE, size = { 1334, 750 } },
    node { name = "Chips", bind = "BaccaratBG.flychip_parent" },
    kit.Image { BUNDLE .. "image/baccarat/desk_words", name = "Words", atlas = BUNDLE, size = { 1334, 750 } },
    each(5, figures),
    kit.Image { name = "BankerPoints", bind = "BaccaratBG.ZhuangValue", atlas = BUNDLE, size = { 150, 40 }, at = { 150, 110 } },
    kit.Image { name = "PlayerPoints", bind = "BaccaratBG.XianValue", atlas = BUNDLE, size = { 150, 40 }, at = { -150, 110 } },
    kit.Text { "", name = "BankerName", bind = "BaccaratBG.ZhuangName", fontSize = 16, color = "#ffb0a8", width = 160,
               at = { 150, 84 }, cut = true, with = { markup = false } },
    kit.Text { "", name = "PlayerName", bind = "BaccaratBG.XianName", fontSize = 16, color = "#a8d4ff", width = 160,
               at = { -150, 84 }, cut = true, with = { markup = false } },
    kit.BottomBar { height = 96, theme = "emerald" },
    kit.Group { name = "Picker", size = { 10, 10 }, anchor = "bottom", margin = { 0, 370 + layout.pickerY },
      each(4, function(i)
        return kit.ChipButton { CHIPS[i], name = "Chip" .. i, bind = ("BaccaratBG.fixChips[%d]"):format(i - 1), glow = true,
                                at = { layout.picker[i], 0 } }
      end) },
    kit.Group { name = "Buttons", size = { 10, 10 }, anchor = "bottom-right", margin = { 110, 48 },
      kit.Image { BUNDLE .. "image/baccarat/but_repeat", name = "Repeat", bind = "BaccaratBG.btnRepeat", atlas = BUNDLE,
                  size = { 150, 62 }, Button {} },
      kit.Button { text("UNDO", "撤回"), name = "TakeBack", bind = "BaccaratBG.btnBackChip", style = "silver", size = { 130, 56 },
                   at = { -170, 0 } } },
    kit.Group { name = "MyChips", size = { 250, 52 }, anchor = "bottom-left", margin = { 150, 48 },
      kit.Box { style = "pill", size = { 250, 50 }, fill = "#021a10d9", stroke = "#f5c95a88" },
      kit.Icon { "coin", size = 34, at = { -100, 0 } },
      kit.Number { name = "Count", bind = "BaccaratBG.myChipsCount", style = "amount", fontSize = 22, width = 180,
                   at = { 14, 0 } } } }
end

local function areas()
  return node { name = "Areas",
    each(5, function(number)
      local area = layout.areas[number]
      return kit.HitArea { name = AREA_NAMES[number], bind = AREA_BINDS[number], size = area.size, at = area.at }
    end) }
end

window("Baccarat", kit.Screen { script = "BaccaratWindow", background = false,
  felt(),
  areas(),
  banker.Seats { x = layout.seatX, ys = layout.seatYs, theme = THEME, flyText = "BJLFlyText", script = "P_PlayerShortInfo",
                 extra = squeezeSign },
  -- Its bubble stops short of the rules' button.
  kit.Dealer { name = "Dealer", bind = "dealer", size = 88, at = layout.dealer, fontsize = 16, widest = 300 },
  roads.DeskRoad(),
  kit.TableClock { name = "RoundClock", bind = "timecountdown", at = { -240, 296 }, active = false },
  kit.TableClock { name = "SqueezeClock", bind = "mipaiCountdown", at = { -240, 296 }, active = false },
  squeeze.Backdrop(),
  node { name = "Cards", bind = "cardsRoot" },
  squeeze.AutoButton(),
  kit.RoundButton { "left", name = "Return", bind = "btnReturn", anchor = "top-left", margin = { 24, 18 } },
  kit.RoundButton { "camera", name = "Share", bind = "ShareBtn", anchor = "top-left", margin = { 104, 18 } },
  kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", anchor = "top-right", margin = { 24, 18 },
    kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
  kit.RoundButton { "plus", name = "Shop", bind = "btnShop", style = "green", anchor = "top-right", margin = { 104, 18 } },
  kit.RoundButton { "chat", name = "Chat", bind = "chatBtn", size = 56, anchor = "top-right", margin = { 184, 22 } },
  kit.Box { name = "Limit", style = "pill", size = { 250, 36 }, anchor = "bottom-left", margin = { 150, 104 }, fill = "#021a10c0",
    kit.Image { name = "Sign", bind = "limitSign", size = { 30, 30 }, at = { -104, 0 } },
    kit.Text { "", name = "Label", bind = "limitNumShow", style = "caption", fontSize = 18, width = 190, at = { 10, 0 } } },
  kit.Group { name = "People", size = { 10, 10 }, anchor = "top-left", margin = { 200, 40 },
    kit.Icon { "bust-in-silhouette", size = 26, at = { -14, 0 } },
    kit.Text { "0", name = "Count", bind = "playerCounts", fontSize = 18, width = 50, align = "left", at = { 4, 0 } } },
  kit.Text { text(39101), name = "Watching", bind = "mystate", fontSize = 18, color = "#ffe6b0", width = 520,
             at = { 0, -240 }, active = false },
  -- The players without a seat, clear of the camera above, the road below and the seat and clock beside.
  banker.Standing { at = { -425, 288 }, theme = THEME },
  -- Under the dealer, right of the road and over the hands' points: the stakes and areas below stay in view.
  node { name = "ToastPlace", at = { 90, 208 }, ToastPlace {} },
  roads.WindowParent(),
  kit.Rules { name = "Help", bind = "explanation", button = { anchor = "top-right", margin = { 264, 18 } } },
})
