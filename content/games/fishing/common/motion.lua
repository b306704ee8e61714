-- Players of one clip, which starts anew whenever its object is activated, as pooled things need.
local motion = {}

function motion.once(seconds, tracks)
  return ClipPlayer { clips = { play = clip { length = seconds, tracks = tracks } } }
end

function motion.loop(seconds, tracks)
  return ClipPlayer { clips = { play = clip { length = seconds, loop = true, tracks = tracks } } }
end

return motion
