-- The screen of the doubling chain's simulation.
local function line(caption, bind)
  return kit.Field { caption, name = bind, captionWidth = 220,
    kit.Text { name = "Value", bind = bind, style = "amount", fontSize = 24, width = 200, align = "left" } }
end

template("VPTestScreen", kit.Screen { name = "VPTest", script = "VPTest", title = "Doubling chain",
  kit.Column { at = { -330, -30 }, gap = 6,
    line("Chance (%)", "possiblityLabel"), line("Goes on (%)", "continueLabel"),
    line("Paid", "playerTotalLabel"), line("Return", "playerPercentLabel") },
  kit.Column { at = { 120, -30 }, gap = 6,
    each(7, function(i) return line("Collected at " .. i, "star" .. i .. "Label") end) },
  kit.Column { at = { 500, -30 }, gap = 14,
    kit.Button { "Play", name = "Play", bind = "playObj", style = "green" },
    kit.Button { "Go on +5", name = "ConInc", bind = "conIncObj", style = "blue" },
    kit.Button { "Go on -5", name = "ConDrc", bind = "conDrcObj", style = "blue" },
    kit.Button { "Chance +1", name = "Inc", bind = "incObj", style = "purple" },
    kit.Button { "Chance -1", name = "Dec", bind = "drcObj", style = "purple" } } })
