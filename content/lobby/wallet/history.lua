-- Pieces that the wallet's windows share: ten rows of a page under their headings with the pager below, and
-- the plain tabs whose marks code switches.
local history = {}

function history.tab(name, words, icon, method, sign)
  return kit.Tab { words, name = name, icon = icon, plain = true, tap = method, size = { 200, 76 },
                   parts = { On = { bind = sign, active = false } } }
end

-- An amount field's slider and its Max button.
function history.slider(at)
  return kit.Row { at = at, gap = 20,
    kit.Slider { name = "Share", bind = "chipSlider", width = 430 },
    kit.Button { text("Max", "最大"), name = "Max", tap = "OnMax", style = "blue", size = { 120, 56 } } }
end

local ROW_HEIGHT = 34

-- `fields` names each label of a row, in order; `shares` are the columns' widths.
function history.rows(spec)
  local rows = each(10, function(index)
    return kit.ListRow { name = "Record" .. index, script = spec.script, bind = spec.bind .. "[]", style = "well",
      size = { spec.width, ROW_HEIGHT - 4 }, columns = spec.shares,
      at = { 0, spec.top - 40 - (index - 1) * ROW_HEIGHT },
      each(spec.fields, function(field)
        return kit.Text { name = field, bind = field, style = "body", fontSize = 19, cut = true }
      end) }
  end)
  return node { name = spec.name or "Records",
    kit.Header { width = spec.width, columns = spec.shares, at = { 0, spec.top }, table.unpack(spec.headings) },
    rows,
    kit.Pager { name = "Pager", width = 260, at = { 0, spec.top - 50 - 10 * ROW_HEIGHT },
      parts = { Previous = { tap = spec.previous or "OnLastPage" }, Next = { tap = spec.next or "OnNextPage" },
                Page = spec.page or "txt_curPage" } } }
end

return history
