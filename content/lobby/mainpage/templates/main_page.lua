local bars = require "lobby.mainpage.page_bars"
local side = require "lobby.mainpage.page_side"

local ROOM_STEP = 300
local TIERS = {
  text("Novice", "初级场"), text("Regular", "中级场"), text("Expert", "高级场"), text("Master", "大师场"),
  text("Legend", "传奇场"), text("Royal", "至尊场"),
}

-- Code gives these their pictures.
local function cover(name, field)
  return kit.Image { name = name, bind = field, size = { 1334, 750 }, Anchor { stretch = "Cover" } }
end

local function tile()
  return node { name = "Tile", script = "ModeItemCell", bind = "cellTemplate", active = false,
    kit.Image { require("lobby.mainpage.art").tile_card "violet", name = "Card", bind = "card", size = 236 },
    Button {}, BoxCollider {},
    kit.Image { "kit/rays", name = "Rays", size = 216, alpha = 0.4, additive = true, at = { 0, 8 },
                kit.Spin { seconds = 40 } },
    kit.Image { name = "Icon", bind = "bg", size = 230 },
    kit.Image { name = "Title", bind = "title", atlas = "configimgres:", active = false },
    -- The words sit where the ring is widest below its middle, clear of its band in either language.
    kit.Box { name = "Download", bind = "progressFace", style = "shade", fill = "#0b0521e6", size = 150,
              at = { 0, 20 }, active = false,
      kit.Ring { bind = "progressRing", size = 140, thickness = 9, value = 0 },
      kit.Text { name = "Label", bind = "progressLabel", fontSize = 30, width = 100 } },
    kit.Box { name = "Ready", bind = "readyFace", style = "shade", fill = "#0b0521e6", size = 150, at = { 0, 20 },
              active = false, kit.PopIn(),
      kit.Ring { size = 140, thickness = 9, style = "gold" },
      kit.Glyph { "play", size = 40, color = "gold", at = { 3, 20 } },
      kit.Text { text("Tap to play", "点击进入"), color = "white", fontSize = 18, width = 100, at = { 0, -24 } } } }
end

local function arrow(name, glyph, edge)
  return kit.RoundButton { glyph, name = name, bind = glyph .. "Arrow", size = 56, anchor = edge, margin = 6,
                           active = false, Panel { depth = 2 } }
end

local function games()
  return node { name = "Games", script = "GameGrid", bind = { "grid", "modePanel", "GameGrid.area" },
    -- A taller screen gives the tiles the height between the bars.
    Widget { size = { 930, 520 } }, Anchor { offset = { 93, -15 }, stretch = "Both", margin = { 202, 115 } },
    node { name = "View", bind = "scrollView", ScrollView { movement = "Horizontal" },
           Panel { depth = 1, clip = true, clipSize = { 930, 520 }, softness = { 6, 0 } } },
    tile(), arrow("Left", "left", "left"), arrow("Right", "right", "right"),
    node { name = "ToastPlace", bind = "toastPlace", ToastPlace {} } }
end

local function room(options, title)
  return node { script = "SelectRoomItem", Widget { size = { 276, 410 } }, Button {},
    kit.Image { name = "Picture", bind = "mTexture", size = 512 },
    title and kit.Text { title, name = "Tier", style = "title", width = 240, at = { 0, 167 } },
    kit.Text { name = "Limit", bind = "limitLabel", style = "outlined", color = "gold", size = { 240, 70 },
               at = { 0, -152 } } }:set(options)
end

local function selection(name, field, title, titleY, children)
  return node { name = name, bind = field, active = false,
    cover("Background", "backgrounds[]"), cover("Mask", "selectionMasks[]"),
    kit.Text { title, name = "Title", style = "title", fontSize = 38, width = 600, at = { 0, titleY } },
    node { name = "Corner", Panel { depth = 1 }, bars.back(name .. "Back") },
    children }
end

local function rooms()
  -- Clear of the broadcasts' strip above it.
  return selection("Rooms", "secondPanel", text("Choose a room", "选择房间"), 210, {
    node { name = "Row", at = { 0, -18 }, each(TIERS, function(title, i)
      return room({ name = "Room_" .. i, bind = "selectRooms[]", at = { (i - 1) * ROOM_STEP, 0 } }, title)
    end) },
    kit.Text { name = "Caption", bind = "roomsCaption", style = "caption", width = 600, at = { 0, -255 } },
    -- Over the middles of the rooms' pictures, between their titles and their limits.
    node { name = "ToastPlace", at = { 0, -60 }, ToastPlace {} } })
end

local function slots()
  return selection("Slots", "slotsPanel", text("Choose a machine", "选择机台"), 226, {
    each(10, function(i)
      return room { name = "Machine_" .. i, bind = "slotsRooms[]", scale = 0.54,
                    at = { ((i - 1) % 5 - 2) * 200, i <= 5 and 76 or -160 } }
    end),
    require("games.slots.common.banner") { at = { -575, -40 }, scale = 0.62 },
    -- Over the middles of the lower row's pictures, above their limits.
    node { name = "ToastPlace", at = { 0, -150 }, ToastPlace {} } })
end

-- A dialog inside the page, whose frame's picture comes from code.
local function offer(name, field, title, figure, children)
  return node { name = name, bind = field .. "Panel", active = false, Panel { depth = 3 }, kit.Dimmer {},
    kit.Dialog { name = "Dialog", title = title, size = { 620, 420 },
      close = { name = name .. "Close", bind = ("buttons[%sClose]"):format(name) },
      parts = { Frame = field .. "Background" },
      kit.Rays { size = 280, at = { 0, 56 } }, kit.Icon { figure, size = 140, at = { 0, 56 } }, children } }
end

window("MainPage", kit.Screen { script = "MainPageWindow", background = false,
  node { name = "First", bind = "gridView[]",
    cover("Background", "backgrounds[]"), side.ranking(), side.chat(), games() },
  side.notices(), rooms(), slots(), bars.column(), bars.top(), bars.bottom(),
  kit.Box { name = "DownloadPanel", bind = "downloadPanel", style = "solid", size = { 420, 90 }, active = false,
            Panel { depth = 3 },
    node { name = "progress", kit.Text { name = "loadingLabel", style = "heading", width = 360 } } },
  offer("Relief", "relief", text("Relief chips", "救济金"), "money-bag",
    kit.Text { name = "Message", bind = "reliefLabel", style = "body", size = { 540, 110 }, at = { 0, -106 } }),
  offer("BindReward", "bindReward", text("Secure your account", "绑定有礼"), "wrapped-gift", {
    kit.Text { text("Link your phone and collect a gift.", "绑定手机，即可领取奖励。"), style = "body",
               width = 540, at = { 0, -56 } },
    bars.button("BindRewardGo", kit.Button { text("Go", "前往"), at = { 0, -136 } }) }),
})
