-- The avatars go out twice: with the client, for templates and shops, and on the web server, where the
-- avatar cache fetches them.
for index, avatar in ipairs(require "kit.avatars") do
  picture("head_" .. index, avatar)
  publish(("headImg/head_%d.png"):format(index), avatar)
end

picture("head_none", { size = { 128, 128 },
  svg.rect { fill = svg.linear { "#4b3592", "#2a1a5e" } },
  svg.circle { at = { 64, 50 }, radius = 23, fill = "#9c8ad6" },
  svg.ellipse { at = { 64, 118 }, size = { 88, 76 }, fill = "#9c8ad6" } })

picture("frame_head_add", { size = { 100, 100 },
  svg.circle { radius = 45, fill = "#140a3099", stroke = "#d9a948b3", strokeWidth = 3 },
  svg.path { "M50 34V66M34 50H66", stroke = "#ffdf7ecc", strokeWidth = 6, attrs = { ["stroke-linecap"] = "round" } } })

-- The banker of a hundred-player table when no player banks: a gold bull in a gold ring.
picture("ico_zhuanghead_face", { size = { 128, 128 },
  svg.rect { fill = svg.radial { "#ffe08a", "#b8741a", at = { 0.5, 0.35 }, radius = 0.75 } },
  svg.figure { "cow-face", size = 96, shadow = { color = "#00000059", blur = 2, y = 3 } } })
picture("ico_zhuangframe_face", { size = 128,
  svg.circle { radius = 58, fill = "none", stroke = require("kit.palette").gradient "gold", strokeWidth = 8 },
  svg.circle { radius = 52, fill = "none", stroke = "#7a3a0a", strokeWidth = 2 } })
