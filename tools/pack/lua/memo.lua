-- Spares running again what would come out the same. While a piece of work runs, a journal notes what it consults
-- and what effects it has. At the next run, if all that it consulted still reads the same, the effects are replayed
-- in its place.
local host = require "host"
local problems = require "problems"
local util = require "util"

local memo = {}

local journal -- of the work that is running: { consulted, effects, muted }
local readers, effects = {}, {}

local function serialised(value)
  if type(value) ~= "table" then return ("%q"):format(value) end
  local entries = {}
  for key, item in next, value do entries[#entries + 1] = "[" .. serialised(key) .. "]=" .. serialised(item) end
  return "{" .. table.concat(entries, ",") .. "}"
end

local function within(inner, work, ...)
  local outer = journal
  local _ <close> = util.finally(function() journal = outer end)
  journal = inner
  return work(...)
end

-- Names something that work may depend on: `read(key)` gives a string that changes when the thing does, and that
-- stays the same for the rest of this run. Work calls the function returned, with the key.
function memo.subject(name, read)
  local readings = {}
  readers[name] = function(key)
    readings[key] = readings[key] or within(nil, read, key)
    return readings[key]
  end
  return function(key)
    if not journal then return end
    local keys = journal.consulted[name] or {}
    journal.consulted[name], keys[key] = keys, keys[key] or readers[name](key)
  end
end

-- Wraps a function that takes plain data and returns nothing, so that its calls can be replayed.
function memo.effect(name, action)
  effects[name] = action
  return function(...)
    if journal and journal.muted then return end
    if journal then table.insert(journal.effects, serialised { name, ... }) end
    within(nil, action, ...)
  end
end

local function fingerprint(inputs, consulted)
  local lines = { inputs }
  for name, keys in util.sorted_pairs(consulted) do
    for key, reading in util.sorted_pairs(keys) do lines[#lines + 1] = name .. " " .. key .. " " .. reading end
  end
  return host.digest(table.concat(lines, "\n"))
end

local function still_holds(record, inputs)
  if record.inputs ~= inputs then return false end
  for name, keys in util.sorted_pairs(record.consulted) do
    for key, reading in util.sorted_pairs(keys) do
      if readers[name](key) ~= reading then return false end
    end
  end
  return true
end

local function recall(id)
  local chunk = load(host.recall(id), id, "t", {})
  return chunk and chunk()
end

-- Gives the plain data that `work` returns, and a fingerprint of all that went into it.
function memo.run(id, inputs, work)
  inputs = host.digest(host.revision .. id .. inputs)
  local record = recall(id)
  if record and still_holds(record, inputs) then
    for _, call in ipairs(record.effects) do
      within(nil, effects[call[1]], table.unpack(call, 2, util.last_index(call)))
    end
    return record.result, fingerprint(inputs, record.consulted)
  end

  local kept, problems_before = { consulted = {}, effects = {} }, problems.count
  local result = within(kept, work)
  if problems.count == problems_before then
    host.keep(id, ("return { inputs = %q, consulted = %s, result = %s, effects = { %s } }"):format(inputs,
      serialised(kept.consulted), serialised(result), table.concat(kept.effects, ",\n")))
  end
  return result, fingerprint(inputs, kept.consulted)
end

-- The same for work that has to run every time, because it returns more than plain data.
function memo.watch(inputs, work)
  local kept = { consulted = {}, effects = {} }
  local result = within(kept, work)
  return result, fingerprint(inputs, kept.consulted)
end

-- Runs work whose effects have been replayed already.
function memo.muted(work)
  return within({ consulted = {}, muted = true }, work)
end

return memo
