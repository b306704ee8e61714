local ENTRY, PAGE = { 244, 104 }, { 760, 480 }

local function entry_button(flagged)
  return kit.HitArea { name = "Entry", bind = "btnPrefab", active = false, size = ENTRY,
    kit.Image { kit.art.button("silver", ENTRY[2], 16), name = "imgBtnMask", width = ENTRY[1] },
    kit.Image { kit.art.button("orange", ENTRY[2], 16), name = "imgBtnBg", width = ENTRY[1] },
    kit.Text { name = "imgBtnTitle", fontSize = 25, width = 208, lines = 2, at = { 0, 2 } },
    flagged and kit.Image { name = "Flag", size = { 62, 28 }, at = { -86, 38 } },
    kit.Badge { name = "RedPoint", at = { 106, 38 } } }
end

local function board(spec)
  return kit.Dialog { script = spec.script, title = spec.title, size = { 1110, 590 }, dim = true,
    close = { tap = spec.close },
    kit.List { name = "Entries", cell = ENTRY, gap = 10, size = { 268, 396 }, at = { -394, 26 },
               parts = { View = "sr", Content = "parent" } },
    kit.Button { spec.other, name = "Switch", tap = spec.switch, style = "purple", icon = spec.other_icon, width = 268,
                 at = { -394, -222 } },
    kit.Article { name = "Page", size = PAGE, fontSize = 24, at = { 144, -16 },
                  parts = { Label = { name = "Words", bind = "text" } } },
    kit.Image { name = "Poster", bind = "picture", size = PAGE, mode = "Fitted", at = { 144, -16 },
                with = { cornerRadius = 16 } },
    kit.Empty { spec.empty, name = "Empty", bind = "emptyNote", icon = spec.icon, at = { 144, -16 } },
    entry_button(spec.flagged) }
end

local NOTICES, EVENTS = text("Notices", "公告"), text("Events", "活动")

window("Notice", board { script = "NoticeWindow", title = NOTICES, icon = "loudspeaker", close = "CloseWindow",
  empty = text("There are no notices just now.", "暂时没有公告。"),
  other = EVENTS, other_icon = "party-popper", switch = "OnBtnActiveClick" })

window("EventsWindow", board { script = "EventsWindow", title = EVENTS, icon = "party-popper",
  close = "OnBtnCloseClick", empty = text("There are no events just now.", "暂时没有活动。"), flagged = true,
  other = NOTICES, other_icon = "loudspeaker", switch = "OnBtnTaskClick" })
