-- The help of a game of the lineage: a page of cells for each of its `pages` ({ English, Chinese, kind }, where
-- the kind is "fish" or "info", and a `name` where its tab is not named by its English words), under its
-- `title`. Cells are its `fish_item` and `info_item` classes. Below a list that holds more than is in sight a
-- hint says so.
local LIST = { 940, 430 }

local spec

local function fish_cell()
  return kit.Box { name = "Fish", script = spec.fish_item, style = "card", size = { 176, 132 },
    kit.Text { "", name = "Name", bind = "txt_Name", style = "body", fontSize = 18, width = 160, at = { 0, 50 } },
    kit.Image { name = "Icon", bind = "img_Icon", size = { 136, 76 }, at = { 0, 6 } },
    kit.Text { "", name = "Multiple", bind = "txt_Multip", style = "amount", fontSize = 24, width = 156, at = { 0, -46 } } }
end

local function info_cell()
  return kit.Box { name = "Entry", script = spec.info_item, style = "card", size = { LIST[1] - 20, 98 },
    kit.Image { name = "Icon", bind = "img_Icon", size = 84, mode = "Fitted", at = { -396, 0 } },
    kit.Text { name = "Name", bind = "txt_Name", style = "title", fontSize = 26, width = 300, align = "left", at = { -330, 20 } },
    kit.Text { name = "Info", bind = "txt_Info", style = "body", width = 770, align = "left", at = { -330, -19 } } }
end

return function(given)
spec = given
local PAGES = each(spec.pages, function(page)
  local fish = page[3] == "fish"
  return { page[1], page[2], fish and fish_cell() or info_cell(), columns = fish and 5 or nil, name = page.name or page[1] }
end)

window(spec.key, kit.Dialog { script = spec.script, title = spec.title,
  theme = spec.theme, size = { 1010, 610 }, close = { tap = "Close" },
  kit.Row { name = "Tabs", gap = 8, at = { 0, 214 }, each(PAGES, function(page)
    return kit.Tab { text(page[1], page[2]), name = page.name, plain = true, width = 220, bind = "btn_Tog[]",
                     parts = { On = "signTog[]" } }
  end) },
  each(PAGES, function(page)
    return kit.LoopList { page[3], name = page.name .. "Page", bind = "scrollviewList[]", size = LIST, columns = page.columns,
                          at = { 0, -48 }, active = false,
      kit.Text { text("Scroll for more", "下滑查看更多"), name = "More", style = "hint", fontSize = 18, at = { 0, -232 },
                 active = false } }
  end) })
end
