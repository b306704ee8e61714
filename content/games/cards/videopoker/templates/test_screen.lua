-- The screen of the doubling chain's simulation.
local function line(caption, bind)
  return kit.Field { caption, name = bind, captionWidth = 220,
    kit.Text { name = "Value", bind = bind, style = "amount", fontSize = 24, width = 200, align = "left" } }
end

template("VPTestScreen", kit.Screen { name = "VPTest", script = "VPTest", title = text("Doubling chain", "比倍模拟"),
  kit.Column { at = { -330, -30 }, gap = 6,
    line(text("Chance (%)", "猜中概率 (%)"), "possiblityLabel"),
    line(text("Goes on (%)", "继续比倍 (%)"), "continueLabel"),
    line(text("Paid", "赔付"), "playerTotalLabel"),
    line(text("Return", "返还率"), "playerPercentLabel") },
  kit.Column { at = { 120, -30 }, gap = 6,
    each(7, function(i) return line(text("Collected at " .. i, "第 " .. i .. " 星收分"), "star" .. i .. "Label") end) },
  kit.Column { at = { 500, -30 }, gap = 14,
    kit.Button { text("Play", "开始"), name = "Play", bind = "playObj", style = "green" },
    kit.Button { text("Go on +5", "继续 +5"), name = "ConInc", bind = "conIncObj", style = "blue" },
    kit.Button { text("Go on -5", "继续 -5"), name = "ConDrc", bind = "conDrcObj", style = "blue" },
    kit.Button { text("Chance +1", "概率 +1"), name = "Inc", bind = "incObj", style = "purple" },
    kit.Button { text("Chance -1", "概率 -1"), name = "Dec", bind = "drcObj", style = "purple" } } })
