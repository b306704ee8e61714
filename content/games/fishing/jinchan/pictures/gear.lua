-- JinChan's pictures: the lineage's, and the drill's, which its seats hold though nothing lends it.
require "games.fishing.common.lineage.pictures"(require "games.fishing.jinchan.gear",
                                                require "games.fishing.jinchan.species", "JC")
require("games.fishing.common.special_guns").pictures()

-- Where a seat's locked shots go.
picture("aim_mark", { size = { 120, 120 }, svg.group { glow = { "#ffd24a", blur = 2 },
  svg.circle { radius = 40, stroke = "#fff6c0", strokeWidth = 5 },
  svg.circle { radius = 8, fill = "#fff6c0" },
  each(4, function(n)
    return svg.polygon { { 56, 4 }, { 64, 4 }, { 60, 26 }, rotate = n * 90 + 45, fill = "#fff6c0" }
  end) } })
