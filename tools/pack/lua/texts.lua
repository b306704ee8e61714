-- Texts, loading tips and filtered words, and the language files made of them.
local catalog = require "catalog"
local host = require "host"
local memo = require "memo"
local problems = require "problems"
local util = require "util"

local texts = {}

local LANGUAGES = { { number = 10, name = "English" }, { number = 40, name = "Chinese" } }
local TIPS_PER_MODE = 1000
-- Texts without an id of their own get one from their words, far above those that code knows.
local FIRST_DERIVED_ID, DERIVED_IDS = 1000000000, 1000000000

local by_id, tips, tip_counts, words, uses = {}, {}, {}, {}, {}
local claim = problems.unique("the text id")
local consult = memo.subject("english", function(id) return by_id[id] and by_id[id][1] or "" end)
local consult_all = memo.subject("words", function(id) return by_id[id] and table.concat(by_id[id], "\n") or "" end)

-- Kits size things by the words. Those of an id are known because all texts are read before any Lua runs.
local new_text = util.kind("text", function(text, key)
  if key ~= "english" then return nil end
  consult(text.id)
  return by_id[text.id] and (by_id[text.id][1]:gsub("\\n", "\n"))
end)

-- The language files are split at equals signs, so they can carry only so many in a text.
local function checked(versions, most_signs)
  for i, language in ipairs(LANGUAGES) do
    if type(versions[i]) ~= "string" then problems.refuse("the text is missing in %s", language.name) end
    if not utf8.len(versions[i]) then problems.refuse("the %s text is not UTF-8", language.name) end
    if select(2, versions[i]:gsub("=", "")) > most_signs then problems.refuse("the text has too many equals signs") end
    versions[i] = versions[i]:gsub("\n", "\\n")
  end
  return versions
end

-- Quotes keep blanks at the ends, and allow an empty text.
local function unquoted(text)
  text = util.trim(text)
  return text:match('^"([^"]*)"$') or text ~= "" and text or nil
end

local function parse(line, most_signs)
  local id, english, chinese = line:match("^(%-?%d+)%s*=([^|]*)|?(.*)$")
  if not id then problems.refuse("expected `id = English | Chinese`") end
  return tonumber(id), checked({ unquoted(english), unquoted(chinese) }, most_signs)
end

local function read_text(line, place)
  local id, versions = parse(line, 1)
  if claim(id, place) then by_id[id] = versions end
end

local function read_tip(line)
  local mode, versions = parse(line, 0)
  tip_counts[mode] = (tip_counts[mode] or 0) + 1
  tips[mode * TIPS_PER_MODE + tip_counts[mode]] = versions
end

local READERS = { tips = read_tip, words = function(line) table.insert(words, line) end }

function texts.read(name, source, file)
  local number = 0
  for line in source:gmatch("[^\n]*") do
    number, line = number + 1, util.trim(line)
    local place = file .. ":" .. number
    if line:find("^[^#]") then problems.attempt(place, READERS[name] or read_text, line, place) end
  end
end

local add_use = memo.effect("text id", function(id, place) table.insert(uses, { id = id, place = place }) end)

function texts.use(id, place)
  add_use(id, place)
  return new_text { id = id }
end

local add_derived = memo.effect("text", function(id, versions)
  local known = by_id[id] or versions
  if known[1] ~= versions[1] or known[2] ~= versions[2] then problems.refuse("the text needs an id of its own") end
  by_id[id] = versions
end)

function texts.derive(english, chinese)
  local versions = checked({ english, chinese }, 1)
  local id = FIRST_DERIVED_ID + tonumber(host.digest(table.concat(versions, "\n")):sub(1, 12), 16) % DERIVED_IDS
  add_derived(id, versions)
  return new_text { id = id, english = english }
end

-- The languages that every text is written in, English first: { number, name }.
texts.LANGUAGES = LANGUAGES

-- The words of a text in the language at that place of LANGUAGES, as the reader sees them.
function texts.words(text, language)
  consult_all(text.id)
  local versions = by_id[text.id] or problems.refuse("unknown text id %s", text.id)
  return (versions[language]:gsub("\\n", "\n"))
end

local function lines(entries, language)
  local written = {}
  for id, versions in util.sorted_pairs(entries) do written[#written + 1] = id .. "=" .. versions[language] .. "\n" end
  return table.concat(written)
end

function texts.finish()
  for _, use in ipairs(uses) do
    if not by_id[use.id] then problems.add(use.place, "unknown text id %s", use.id) end
  end
  for i, language in ipairs(LANGUAGES) do
    local files = { lang = lines(by_id, i), LoadingTips = lines(tips, i), MinGanCi = table.concat(words, "|") }
    for name, bytes in util.sorted_pairs(files) do
      catalog.add { kind = "text", bundle = "lanPackage", folder = "lanPackage/" .. language.number,
                    name = language.number .. "_" .. name, bytes = bytes, place = "content" }
    end
  end
end

return texts
