-- The daily lucky wheel: three wheels behind three tabs, the records of wins, and the reward when a spin ends.
local SLOTS, FACE, SLOT_RADIUS, LAMP_RADIUS = 8, 480, 160, 218
local WHEELS = {
  { name = "Silver", plate = "baiYinRotatePlate", words = text("Silver", "白银转盘"), finish = "silver" },
  { name = "Gold", plate = "HuangjinRotatePlate", words = text("Gold", "黄金转盘"), finish = "gold" },
  { name = "Diamond", plate = "zuanShiRotatePlate", words = text("Diamond", "钻石转盘"), finish = "purple" },
}
local CENTRE = { -90, -30 }

-- Slot k lies 45k degrees clockwise from the top.
local function around(k, radius)
  local angle = math.rad(k * 360 / SLOTS)
  return { math.sin(angle) * radius, math.cos(angle) * radius }
end

local function slot(w, k)
  return kit.Group { name = tostring(k), bind = ("wheels[%d].rewards[]"):format(w - 1), at = around(k, SLOT_RADIUS),
    rotation = -k * 360 / SLOTS,
    kit.Image { name = "Icon", size = 64, at = { 0, 22 } },
    kit.Text { name = "Label", style = "outlined", fontSize = 22, width = 110, at = { 0, -26 } },
    kit.Text { name = "Lable1", style = "outlined", fontSize = 20, width = 110, at = { 0, 0 } } }
end

-- The sweep lights list position p over slot (p + 1) mod 8.
local function lamp(w, p)
  local k = (p + 1) % SLOTS
  return kit.Group { name = tostring(k), bind = ("wheels[%d].lights[]"):format(w - 1), at = around(k, LAMP_RADIUS),
    kit.Image { "newRotatePlate/lamp_on", name = "Lit", size = 40, active = false },
    kit.Image { "newRotatePlate/lamp_off", name = "Bulb", size = 26 } }
end

local function lamp_anim(w, k)
  return kit.Group { name = tostring(k), bind = ("wheels[%d].lightAnims[]"):format(w - 1), active = false,
    rotation = -k * 360 / SLOTS,
    kit.Image { "newRotatePlate/win_slice", size = { FACE, FACE }, kit.Blink() } }
end

local function plate(w)
  local wheel = WHEELS[w]
  local field = ("wheels[%d]"):format(w - 1)
  return kit.Group { name = wheel.plate, bind = field .. ".plate", at = CENTRE, active = w == 1,
    kit.Image { "newRotatePlate/face_" .. wheel.name, size = { FACE, FACE } },
    each(SLOTS, function(k) return lamp_anim(w, k - 1) end),
    each(SLOTS, function(k) return slot(w, k - 1) end),
    each(SLOTS, function(p) return lamp(w, p - 1) end),
    node { name = "Pointer", bind = field .. ".pointer", kit.Image { "newRotatePlate/pointer", size = { 70, 300 } } },
    kit.Image { "newRotatePlate/go_" .. wheel.name, name = "Start", bind = field .. ".startBtn", size = 120, Button {} },
    kit.Image { "newRotatePlate/an_guang", name = "an_guang", size = { FACE, FACE }, active = false } }
end

local function tab(w, y)
  local wheel = WHEELS[w]
  return kit.PictureTab { wheel.words, name = wheel.name, bind = ("wheels[%d].tab"):format(w - 1), style = wheel.finish,
                          on = w == 1, size = { 210, 72 }, fontSize = 26, at = { -505, y } }
end

local function record(i, list)
  return kit.Group { name = "Record" .. i, script = "RotateHistoryItem", bind = list, size = { 380, 38 },
    active = false,
    kit.Text { name = "Date", bind = "mDateTxt", style = "caption", fontSize = 18, width = 80, align = "left",
               at = { -180, 0 } },
    kit.Text { name = "Wheel", bind = "turnDecTxt", fontSize = 19, width = 145, align = "left", at = { -84, 0 } },
    kit.Image { name = "Kind", bind = "rewardType", size = 28, at = { 60, 0 } },
    kit.Text { name = "Amount", bind = "numberTxt", style = "amount", fontSize = 20, width = 110, align = "right",
               at = { 180, 0 } } }
end

local function records(name, field, list, active)
  return kit.Group { name = name, bind = field .. "Panel", active = active, at = { 400, 50 },
    kit.List { name = "List", size = { 400, 250 }, gap = 2,
      each(20, function(i) return record(i, list) end) } }
end

local function notice(i)
  return kit.Group { name = "Notice" .. i, script = "RotateHistoryItem", bind = "noticeRewardList[]", size = { 380, 34 },
    active = false,
    kit.Text { name = "Line", bind = "noticRewardDecTxt", fontSize = 17, width = 370, cut = true } }
end

-- The chosen tab is gold with a brown word; "enable" covers the other one, whose word is gold.
local CHOSEN, OFFERED = "#694726", "#d89f3d"
local function record_tab(name, field, words, x, chosen)
  return kit.Box { name = name, bind = field, fill = svg.linear { "#ffe9a0", "#f0b43c" }, stroke = "#fff3c4",
                   radius = 26, size = { 190, 52 }, at = { x, 210 }, Button {},
    kit.Box { name = "enable", style = "solid", size = { 190, 52 }, active = not chosen },
    kit.Text { words, name = "Label", fontSize = 22, width = 170, color = chosen and CHOSEN or OFFERED } }
end

window("RotatePlateWindow", kit.Dialog { script = "RotatePlateWindow", title = text("Lucky wheel", "幸运转盘"),
  size = { 1240, 660 }, dim = true, close = "closeBtn",
  tab(1, 190), tab(2, 105), tab(3, 20),
  kit.Box { name = "Free", style = "well", size = { 210, 86 }, at = { -505, -78 },
    kit.Text { text("Free spin", "免费转动"), style = "caption", fontSize = 18, width = 190, at = { 0, 22 } },
    node { name = "CountDown", script = "RotatePlateCountDown", bind = "countDown", at = { 0, -12 },
      kit.Text { name = "Time", bind = "countDown", style = "amount", fontSize = 26, width = 190 } } },
  kit.Box { name = "Chips", style = "pill", size = { 210, 56 }, at = { -505, -170 },
    kit.Icon { "coin", size = 38, at = { -80, 0 } },
    kit.Number { name = "Amount", bind = "userChips", style = "amount", fontSize = 22, width = 150, at = { 14, 0 } } },
  kit.Group { name = "Collect", bind = "getReward", size = { 210, 66 }, at = { -505, -256 }, Button {},
    kit.Image { "newRotatePlate/collect_off", name = "Fg", size = { 210, 66 } },
    kit.Image { "newRotatePlate/collect_on", name = "Bg", size = { 210, 66 }, active = false },
    kit.Text { text("Collect", "领取"), style = "outlined", fontSize = 26, width = 180 } },
  each(3, plate),
  node { name = "Hint", bind = "starBtn", at = { -90, 245 },
    node { name = "xuanzhuan",
      kit.Text { text("Tap GO to spin!", "点击GO开始转动！"), style = "heading", fontSize = 24, width = 400 } } },
  record_tab("Own", "ownRecoedBtn", text("My wins", "我的记录"), 300, true),
  record_tab("Big", "BigRecoedBtn", text("Big wins", "大奖记录"), 500),
  records("OwnRecords", "ownRecoed", "ownRewardList[]", true),
  records("BigRecords", "BigRecoed", "bigRewardList[]", false),
  kit.Box { name = "Everybody", style = "well", size = { 410, 210 }, at = { 400, -196 },
    kit.Text { text("Winners", "中奖播报"), style = "caption", fontSize = 18, width = 300, at = { 0, 88 } },
    kit.List { name = "List", size = { 400, 170 }, gap = 0, at = { 0, -16 }, each(20, notice) } },
  node { name = "RewardsShow", bind = "RewardsShow", at = CENTRE, scale = 0, active = false,
    kit.Box { fill = svg.linear { "#33196e", "#190c3c" }, stroke = kit.colors.gold, radius = 20, size = { 360, 300 } },
    node { name = "Anim", kit.Rays { size = 360, alpha = 0.6 } },
    kit.Image { name = "Icon", size = 120, at = { 0, 40 } },
    kit.Text { name = "Label", style = "win", fontSize = 46, width = 300, at = { 0, -70 } },
    kit.Text { name = "Label1", style = "heading", fontSize = 30, width = 300, at = { 0, -110 } } },
})
