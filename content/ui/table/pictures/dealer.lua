-- What every card table takes from this bundle.
local theme = kit.theme "ruby"
local disc = svg.circle { inset = 5 }

picture("ico_dealer", { size = 160,
  svg.circle { inset = 5, fill = svg.radial { theme.light, theme.deep, at = { 0.5, 0.35 }, radius = 0.75 } },
  svg.group { clip = disc, svg.figure { "woman-in-tuxedo-light-skin-tone", size = 144, at = { 80, 90 } } },
  svg.circle { inset = 5, stroke = kit.gradient "gold", strokeWidth = 6 } })

picture("frame_countdown_3", require "ui.alarm_frame")
