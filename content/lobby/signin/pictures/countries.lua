bundle "configimgres"

local WIDTH, HEIGHT = 54, 36

local function stripes(country)
  local colours = country.rows or country.columns
  return each(colours, function(colour, index)
    local share, middle = 1 / #colours, (index - 0.5) / #colours
    if country.rows then
      return svg.rect { at = { WIDTH / 2, HEIGHT * middle }, size = { WIDTH, HEIGHT * share + 0.5 }, fill = colour }
    end
    return svg.rect { at = { WIDTH * middle, HEIGHT / 2 }, size = { WIDTH * share + 0.5, HEIGHT }, fill = colour }
  end)
end

for _, country in ipairs(require "lobby.signin.countries") do
  picture("flag_" .. country.code, { size = { WIDTH, HEIGHT },
    svg.group { clip = svg.rect { radius = 5 }, stripes(country), country.marks } })
end

picture("FrameBox1", kit.art.box { radius = 12, fill = "#ffffff0d" })
picture("FrameBox2", kit.art.box { radius = 12, fill = "#ffffff21" })
