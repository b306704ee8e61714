-- The day's tasks: a fixed set of rows, filled in the order the window sorts them.
local ROWS = 6

local function task(i)
  return kit.ListRow { name = "Task" .. i, script = "TaskItemCell", bind = "itemList[]", size = { 940, 74 },
    at = { 0, 200 - (i - 1) * 78 }, active = false,
    kit.Icon { "scroll", size = 50, at = { -430, 0 } },
    kit.Text { name = "Name", bind = "taskName", align = "left", fontSize = 24, width = 420, cut = true,
               at = { -395, 14 } },
    -- A task claimed before the list came keeps a full bar.
    kit.Progress { name = "Bar", bind = "sbar", value = 1, size = { 260, 18 }, at = { -265, -18 } },
    kit.Text { name = "Progress", bind = "taskState", style = "caption", fontSize = 18, width = 120, align = "left",
               at = { -122, -18 } },
    kit.Icon { "coin", size = 36, at = { 90, 0 } },
    kit.Text { name = "Reward", bind = "taskAwark", style = "amount", fontSize = 24, width = 200, align = "left",
               at = { 114, 0 } },
    kit.Text { text("In progress", "进行中"), name = "Open", bind = "weiWanCheng", style = "hint", fontSize = 22,
               width = 140, at = { 380, 0 } },
    kit.Text { name = "Done", bind = "over", style = "caption", color = "green", fontSize = 24, width = 140,
               at = { 380, 0 } },
    kit.Button { text("Claim", "领取"), name = "Claim", bind = "taskSprite", style = "green", size = { 150, 56 },
                 active = false, at = { 380, 0 } } }
end

window("Task", kit.Dialog { script = "TaskWindow", title = text("Daily tasks", "每日任务"), size = { 1020, 640 },
  dim = true, close = "closeBtnObj",
  each(ROWS, task),
  kit.Button { text("Events", "活动"), name = "Events", bind = "btnEvents", style = "purple", size = { 200, 60 },
               at = { 0, -276 } } })
