-- MoreMenu.lua copies Entry once for each entry that the features offer. The list shows three rows and half of a
-- fourth, so that a longer menu is seen to scroll, and its arrows show which way more lies; a shorter one shrinks
-- the dialog to its rows.
local CELL = { 168, 140 }

template("MoreMenu", kit.Dialog { title = text("More", "更多"), size = { 1130, 634 }, dim = true,
  close = { tap = { "CallScript", "Close" } }, LuaBaseWindow { luaScriptsName = "MoreMenu" },
  kit.List { size = { 1076, 534 }, cell = CELL, columns = 6, well = false, arrows = true, at = { 0, -22 } },
  kit.Box { name = "Entry", style = "card", size = CELL, radius = 20, active = false, Button {},
    kit.Image { name = "Icon", size = 80, atlas = "initialres:", at = { 0, 18 } },
    kit.Text { name = "Label", fontSize = 20, size = { 152, 46 }, at = { 0, -44 } } } })
