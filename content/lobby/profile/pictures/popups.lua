local gold = kit.gradient "gold"

local function win_box(width, height)
  return { size = { width, height },
    svg.rect { inset = 10, radius = 44, fill = svg.linear { "#5a2fb4", "#23104f" }, stroke = gold, strokeWidth = 4,
               shadow = true },
    svg.rect { at = { width / 2, 38 }, size = { width - 70, 40 }, radius = 20,
               fill = svg.linear { "#ffffff2e", "#ffffff00" } } }
end

local function switch(on)
  local knob = on and 86 or 30
  return { size = { 116, 60 },
    svg.rect { inset = 4, radius = 26, fill = on and kit.gradient "green" or "#070217b3",
               stroke = on and "#d6ffd0" or "#b9a2ff66", strokeWidth = 2 },
    svg.circle { at = { knob, 30 }, radius = 22, fill = kit.gradient "silver", stroke = "#ffffff", strokeWidth = 1.5,
                 shadow = { blur = 2, y = 1 } } }
end

picture("frame_winbox_hd", "noto:wrapped-gift@120")
picture("frame_winbox_yq", "noto:trophy@120")

picture("frame_winbox", win_box(480, 130))
picture("frame_winboxss", win_box(480, 220))

picture("ico_levelup", { size = { 420, 320 },
  svg.star { at = { 210, 164 }, radius = 148, inner = 118, points = 14, fill = gold, stroke = "#fff6cf",
             strokeWidth = 3, shadow = true },
  svg.circle { at = { 210, 164 }, radius = 102, fill = svg.radial { "#8a4df0", "#2b1166" }, stroke = "#fff1b8",
               strokeWidth = 5 },
  svg.figure { "crown", at = { 210, 52 }, size = 100, shadow = true },
  svg.figure { "sparkles", at = { 48, 100 }, size = 76 },
  svg.figure { "sparkles", at = { 376, 216 }, size = 64 } })

picture("hall-settingBtnBg", switch(true))
picture("hall-settingBtnFg", switch(false))
picture("btn_sound_on", switch(true))
picture("btn_sound_off", switch(false))
