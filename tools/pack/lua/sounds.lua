-- Sound keys with their rows, and the recipes behind them: { tracks, after }, each a chain of sox effects.
local catalog = require "catalog"
local memo = require "memo"
local problems = require "problems"
local rows = require "rows"
local util = require "util"

local sounds = {}

local DEFAULTS = {
  effect = { group = 2, volume = 0.6, loop = false },
  music = { group = 1, volume = 0.3, loop = true },
}
local SOUND_KEYS = util.set "after volume loop like"
local NOTES_KEYS = util.set "step wave gain attack release times"
local SEMITONES_FROM_A = { C = -9, D = -7, E = -5, F = -4, G = -2, A = 0, B = 2 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }

local by_key, declared = {}, {}
local claim = problems.unique("the sound key")

local function frequency(note)
  local letter, accidental, octave = note:match("^([A-G])([#b]?)(%d)$")
  if not letter then problems.refuse("'%s' is no note", note) end
  return 440 * 2 ^ (tonumber(octave) - 4 + (SEMITONES_FROM_A[letter] + ACCIDENTALS[accidental]) / 12)
end

local function chord(notes, seconds, spec)
  if notes == "-" then return ("trim 0 %g"):format(seconds) end
  local effects = {}
  for note in notes:gmatch("[^+]+") do
    -- `mix` averages with what came before, so that is raised first to keep the notes equally loud.
    local before = #effects
    local blend = before > 0 and ("vol %g "):format(2 * before / (before + 1)) or ""
    effects[before + 1] = ("%ssynth %g %s %s%.2f"):format(blend, seconds, spec.wave or "sine",
                                                         before > 0 and "mix " or "", frequency(note))
  end
  local attack = math.min(spec.attack or 0.005, seconds / 2)
  local release = math.min(spec.release or 0.6 * seconds, 0.99 * seconds - attack)
  return ("%s fade t %g %g %g gain %g"):format(table.concat(effects, " "), attack, seconds, release, spec.gain or -6)
end

-- A track from "C4 E4:2 - C4+G4:4": notes, rests and chords, each with its length in steps.
function sounds.notes(spec)
  problems.check_keys("notes", spec, NOTES_KEYS)
  local chains = {}
  for word in (table.concat(util.flatten(spec), " ") .. " "):rep(spec.times or 1):gmatch("%S+") do
    local notes, steps = word:match("^([^:]+):?([%d.]*)$")
    chains[#chains + 1] = chord(notes or word, (tonumber(steps) or 1) * (spec.step or 0.1), spec)
  end
  return table.concat(chains, " : ")
end

-- `sort` is "effect" or "music".
sounds.declare = memo.effect("sound", function(keys, spec, sort, scope, place)
  if type(spec) == "string" then spec = { like = spec } end
  problems.check_keys("a sound", spec, SOUND_KEYS)
  keys = util.as_list(keys)
  local sound = { keys = {}, spec = spec, sort = sort, place = place }
  for _, key in ipairs(keys) do
    if claim(key, sound.place, '"' .. key .. '"') then
      by_key[key] = sound
      table.insert(sound.keys, key)
    end
  end
  if #sound.keys == 0 then return end
  table.insert(declared, sound)
  if spec.like then return end
  local tracks = util.flatten(spec)
  if #tracks == 0 then problems.refuse("a sound needs a track") end
  sound.asset = { kind = "sound", name = sound.keys[1], bundle = "sounds", scope = scope, place = place,
                  recipe = { tracks = tracks, after = spec.after or "" } }
  catalog.add(sound.asset)
end)

local consult = memo.subject("sound", function(key)
  local sound = by_key[key]
  return sound and (sound.asset and sound.asset.address or sound.spec.like) or ""
end)

-- The sound that has the recipe behind `key`.
function sounds.find(key)
  for _ = 0, #declared do
    consult(key)
    local sound = by_key[key] or problems.refuse('unknown sound "%s"', key)
    if sound.asset then return sound end
    key = sound.spec.like
  end
  problems.refuse('the sound "%s" leads back to itself', key)
end

local function add_rows(sound)
  local source = sounds.find(sound.keys[1])
  local defaults = DEFAULTS[sound.sort == "music" and "music" or source.sort]
  local settings = util.merged(util.merged(defaults, source.spec), sound.spec)
  for _, key in ipairs(sound.keys) do
    rows.add("AllSound", { szSoundName = key, szFileName = source.asset.path, igroup = settings.group,
                           fVolume = settings.volume, iLoop = settings.loop and 1 or 0 }, sound.place)
  end
end

function sounds.finish()
  for _, sound in ipairs(declared) do problems.attempt(sound.place, add_rows, sound) end
end

return sounds
