-- The screen of the doubling chain's simulation.
local function line(caption, bind, y)
  return kit.Field { caption, at = { -80, y }, captionWidth = 240,
    kit.Text { name = "Value", bind = bind, style = "amount", fontSize = 24, width = 260, align = "left" } }
end

template("VPTestScreen", kit.Screen { name = "VPTest", script = "VPTest", title = "Doubling chain",
  kit.Column { at = { -120, 30 }, gap = 8,
    line("Chance (%)", "possiblityLabel", 0), line("Goes on (%)", "continueLabel", 0),
    each(7, function(i) return line("Collected at " .. i, "star" .. i .. "Label", 0) end),
    line("Paid", "playerTotalLabel", 0), line("Return", "playerPercentLabel", 0) },
  kit.Column { at = { 420, 40 }, gap = 14,
    kit.Button { "Play", name = "Play", bind = "playObj", style = "green" },
    kit.Button { "Go on +5", name = "ConInc", bind = "conIncObj", style = "blue" },
    kit.Button { "Go on -5", name = "ConDrc", bind = "conDrcObj", style = "blue" },
    kit.Button { "Chance +1", name = "Inc", bind = "incObj", style = "purple" },
    kit.Button { "Chance -1", name = "Dec", bind = "drcObj", style = "purple" } } })
