-- The still emotes of the table chat, "emote_1" to "emote_24", and the frames of the three that are thrown.
bundle "commonres"

local FACES = {
  "grinning-face", "face-with-tears-of-joy", "smiling-face-with-heart-eyes", "smiling-face-with-sunglasses",
  "winking-face-with-tongue", "star-struck", "money-mouth-face", "partying-face", "thinking-face", "smirking-face",
  "flushed-face", "face-screaming-in-fear", "loudly-crying-face", "pleading-face", "face-with-steam-from-nose",
  "enraged-face", "sleeping-face", "exploding-head", "face-blowing-a-kiss", "smiling-face-with-horns", "thumbs-up",
  "clapping-hands", "folded-hands", "four-leaf-clover",
}
for index, face in ipairs(FACES) do picture("emote_" .. index, kit.art.figure(face, 96)) end

-- `draw` gets the time, from 0 in the first frame to 1 in the last.
local function frames(prefix, count, size, draw)
  for frame = 1, count do
    picture(prefix .. frame, { size = { size, size }, scale = 1, draw((frame - 1) / (count - 1)) })
  end
end

local function spray(figure, count, centre, radius, size)
  return each(count, function(n)
    local angle = 2 * math.pi * n / count
    return svg.figure { figure, size = size,
                        at = { centre[1] + radius * math.sin(angle), centre[2] - radius * math.cos(angle) } }
  end)
end

frames("zhadan", 15, 128, function(time)
  if time < 0.4 then return svg.figure { "bomb", size = 76 + 50 * time, rotate = 12 * math.sin(time * 40) } end
  local blast = (time - 0.4) / 0.6
  return { svg.figure { "cloud", size = 60 + 60 * blast, saturate = 0, opacity = blast * 0.9 },
           svg.figure { "collision", size = 80 + 46 * math.sqrt(blast), opacity = 1 - blast ^ 3 } }
end)

frames("ganbei", 10, 256, function(time)
  if time < 0.4 then return svg.figure { "beer-mug", size = 110, rotate = -60 * time } end
  local cheer = (time - 0.4) / 0.6
  return { svg.figure { "clinking-beer-mugs", size = 140 + 24 * math.sin(cheer * math.pi) },
           spray("sparkles", 6, { 128, 128 }, 64 + 36 * cheer, 22 + 14 * cheer) }
end)

frames("songhua", 12, 256, function(time)
  if time < 0.3 then return svg.figure { "rose", size = 100 + 80 * time, rotate = 40 * time } end
  local bloom = (time - 0.3) / 0.7
  return { spray("sparkling-heart", 7, { 128, 128 }, 50 + 50 * bloom, 16 + 20 * bloom),
           svg.figure { "bouquet", size = 120 + 30 * math.sqrt(bloom) } }
end)
