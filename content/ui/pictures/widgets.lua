picture("frame_countdown_3", require "ui.alarm_frame")
picture("alp_00-1", { size = 4, svg.rect { fill = "#00000000" } })

-- Lights that run round a winning symbol.
for step = 1, 6 do
  picture("effects_icon_" .. step, { size = 128,
    svg.rect { inset = 10, radius = 16, stroke = "#ffb52e", strokeWidth = 3, glow = "#ff9a1f" },
    svg.rect { inset = 10, radius = 16, stroke = "#fffbe0", strokeWidth = 6,
               attrs = { ["stroke-dasharray"] = "10 23.7", ["stroke-dashoffset"] = -5.6 * step,
                         ["stroke-linecap"] = "round" } } })
end
