-- Plain signs for buttons, drawn with a round pen on a square of 24.
local glyphs = {}

glyphs.paths = {
  close = "M6.5 6.5L17.5 17.5M17.5 6.5L6.5 17.5",
  plus = "M12 5V19M5 12H19",
  minus = "M5 12H19",
  check = "M5 12.5L10 17.5L19 7",
  left = "M14.5 4.5L7 12L14.5 19.5",
  right = "M9.5 4.5L17 12L9.5 19.5",
  up = "M4.5 15L12 7.5L19.5 15",
  down = "M4.5 9L12 16.5L19.5 9",
  menu = "M5 6.5H19M5 12H19M5 17.5H19",
  more = "M5 12h.1M12 12h.1M19 12h.1",
  help = "M7.8 8.2C7.8 2.8 16.4 2.8 16.4 8.2C16.4 11.4 12 11.2 12 14.6M12 20h.01",
  info = "M12 5h.01M12 10.8V19.5",
  refresh = "M18.6 14.6A7 7 0 1 1 17.6 7.8M19 3.8V8.8H14",
  undo = "M9 4.5L4.5 9L9 13.5M5 9H14A5.2 5.2 0 0 1 14 19.4H10",
  search = "M10.3 4.5A5.8 5.8 0 1 0 10.31 4.5M15 15L19.5 19.5",
  edit = "M5 19L6 14.5L16 4.5L19.5 8L9.5 18Z",
  play = "M8.5 6L18 12L8.5 18ZM11 10V14",
  pause = "M8.5 6V18M15.5 6V18",
  chart = "M6 19V13M12 19V5M18 19V9.5",
  chat = "M7 5H17Q20 5 20 8V13Q20 16 17 16H12L7.5 20V16Q4 16 4 13V8Q4 5 7 5Z",
  exit = "M10 4.5H5V19.5H10M11 12H20M16.5 8L20.5 12L16.5 16",
}

function glyphs.draw(name, size, color)
  local path = glyphs.paths[name] or error(("there is no glyph %q"):format(name))
  local pen = '<path d="%s" transform="scale(%g)" fill="none" stroke="%s" stroke-width="3.3" '
      .. 'stroke-linecap="round" stroke-linejoin="round"/>'
  return { size = { size, size }, svg.group { pen:format(path, size / 24, color or "#ffffff") } }
end

return glyphs
