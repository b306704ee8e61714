local LIST = { 940, 430 }

local function fish_cell()
  return kit.Box { name = "Fish", script = "CFHFishItem", style = "card", size = { 176, 132 },
    kit.Image { name = "Icon", bind = "img_Icon", size = { 144, 92 }, at = { 0, 15 } },
    kit.Text { name = "Multiple", bind = "txt_Multip", style = "amount", fontSize = 24, width = 156, at = { 0, -46 } } }
end

local function described_cell(script)
  return kit.Box { name = "Entry", script = script, style = "card", size = { LIST[1] - 20, 98 },
    kit.Image { name = "Icon", bind = "img_Icon", size = 84, mode = "Fitted", at = { -396, 0 } },
    kit.Image { name = "Name", bind = "img_name", size = { 300, 40 }, at = { -184, 20 } },
    kit.Text { name = "Info", bind = "txt_Info", style = "body", width = 770, align = "left", at = { -330, -19 } } }
end

local PAGES = {
  { "Fish", "鱼种", fish_cell(), columns = 5 },
  { "Bonuses", "特殊奖励", described_cell "CFHBuffItem" },
  { "Skills", "技能", described_cell "CFHSkillItem" },
  { "Cannons", "炮台", described_cell "CFHWeaponItem" },
}

window("CatchFishHelp", kit.Dialog { script = "CatchFishHelpWindow", title = text("How to fish", "捕鱼指南"),
  theme = "ocean", size = { 1010, 610 }, close = { tap = "Close" },
  kit.Row { name = "Tabs", gap = 8, at = { 0, 214 }, each(PAGES, function(page)
    return kit.Tab { text(page[1], page[2]), name = page[1], plain = true, width = 220, bind = "btn_Tog[]",
                     parts = { On = "signTog[]" } }
  end) },
  each(PAGES, function(page)
    return kit.LoopList { page[3], name = page[1] .. "Page", bind = "scrollviewList[]", size = LIST, columns = page.columns,
                          at = { 0, -48 }, active = false }
  end) })
