-- The help of the card tables: `local help = require "games.cards.common.help_parts"`.
local help = {}

-- Under the well of a long text (`article`, a kit.Article or the panel of a kit.Rules that holds one), at `at`:
-- a chevron and a word that more of the text lies below, while it does (ScrollSign).
function help.MoreBelow(article, at)
  local sign = node { name = "Sign", active = false,
    kit.Glyph { "down", size = 22, color = "#ffe6b0", at = { -48, 0 } },
    kit.Text { text("More below", "下面还有"), name = "Words", style = "caption", fontSize = 16, color = "#ffe6b0",
               width = 110, align = "left", at = { -32, 0 } } }
  return node { name = "MoreBelow", script = "ScrollSign", at = at,
    fields = { view = article:find "View", content = article:find "Label", sign = sign }, sign }
end

return help
