-- Reads the whole content tree and gives the packer its plan (plan.h).
local catalog = require "catalog"
local fields = require "fields"
local host = require "host"
local language = require "language"
local memo = require "memo"
local pictures = require "pictures"
local problems = require "problems"
local rows = require "rows"
local sounds = require "sounds"
local templates = require "templates"
local texts = require "texts"
local util = require "util"

local DEFAULT = { bundle = catalog.BUILT_IN, pictures = "initialres", home = "initialres" }
-- The one script that the program needs before it has downloaded any.
local CONFIGURATION_SCRIPT, BUILT_IN_CONFIGURATION = "Global/AppConfig.lua", "Lang/AppConfig"

local paths, scripts = {}, {}
for _, path in ipairs(host.paths) do paths[path] = true end
local claim_script = problems.unique("the script")

-- How each sort of file is read, by the folder that it lies in and its extension. A file is { path, place, scope,
-- name (its path below that folder) and stem (the same without the extension) }.
local function run(file) language.run(file.scope, file.stem) end

local function add(file, asset)
  catalog.add(util.merged({ name = file.stem, scope = file.scope, place = file.place }, asset))
end

local READERS = {
  templates = { lua = run }, scenes = { lua = run }, sounds = { lua = run }, clips = { lua = run },
  pictures = { lua = run }, rows = { lua = run }, texts = {}, scripts = {}, files = {},
}

function READERS.pictures.svg(file)
  local drawing = pictures.read(host.read(file.path), file.place)
  add(file, { kind = "picture", bundle = file.scope.pictures, source = drawing })
end

function READERS.rows.txtpb(file)
  rows.add_text(file.name:match("([^/.]+)[^/]*$"), host.read(file.path), file.place)
end

function READERS.texts.txt(file)
  texts.read(file.stem, host.read(file.path), "content/" .. file.path)
end

function READERS.files.any(file)
  add(file, { kind = "text", bundle = file.scope.bundle, bytes = host.read(file.path) })
end

function READERS.scripts.lua(file)
  local source = host.read(file.path)
  local _, why = load(source, "=content/" .. file.path, "t")
  if why then error(why, 0) end
  -- The client knows a script by its file name alone.
  if not claim_script(file.name:match("([^/.]+)[^/]*$"), file.place) then return end
  table.insert(scripts, { path = file.name, source = source })
  if file.name == CONFIGURATION_SCRIPT then
    add(file, { kind = "text", name = BUILT_IN_CONFIGURATION, bundle = catalog.BUILT_IN, bytes = source })
  end
end

-- "lobby/wallet/pictures/bank/bg.svg" gives "lobby/wallet", "pictures" and "bank/bg.svg"; a module only its folder.
local function split(path)
  local segments = util.segments(path)
  for i = 1, #segments - 1 do
    if READERS[segments[i]] then
      return table.concat(segments, "/", 1, i - 1), segments[i], table.concat(segments, "/", i + 1)
    end
  end
  return table.concat(segments, "/", 1, #segments - 1)
end

local function read_bundle_file(path)
  local said = util.as_list(language.evaluate(path))
  problems.check_keys("bundle.lua", said, { parent = true })
  local name = said[1]
  catalog.add_bundle(name)
  if said.parent then
    catalog.add_bundle(said.parent)
    catalog.bundles[name].parent = said.parent
  end
  return { bundle = name, pictures = name, home = name ~= catalog.BUILT_IN and name or DEFAULT.home }
end

local settings = {}

-- What the nearest bundle.lua above `path` says.
local function settings_for(path)
  local folder = path:match("^(.*)/")
  if not folder then return DEFAULT end
  local file = folder .. "/bundle.lua"
  if not paths[file] then return settings_for(folder) end
  settings[file] = settings[file] or problems.attempt("content/" .. file .. ":1", read_bundle_file, file) or DEFAULT
  return settings[file]
end

local function scope_of(path)
  local folder, sort = split(path)
  return util.merged(settings_for(path), { file = path, folder = folder,
                                           bundle = sort == "scenes" and catalog.BUILT_IN or nil })
end

local function read(path)
  local _, sort, name = split(path)
  local scope, place = scope_of(path), "content/" .. path .. ":1"
  if path:find("/bundle%.lua$") or path:find("%.md$") or not sort and path:find("%.lua$") then return end
  local stem, extension = path:match("^(.*)%.(%w+)$")
  local reader = sort and (READERS[sort][extension] or READERS[sort].any)
  if not reader then return problems.add(place, "a file of this sort has no place here") end
  local file = { path = path, place = place, scope = scope, name = name, stem = stem and name:match("^(.*)%.") or name }
  problems.attempt(reader ~= run and place or nil, reader, file)
end

local function pack(asset)
  if asset.kind == "template" then return host.json(templates.pack(asset)) end
  return host.json(fields.pack_data(asset.kind, language.body_of(asset), { user = asset, scope = asset.scope }))
end

local function without_languages(drawing)
  local copy = util.merged(drawing)
  copy.languages, copy.language = nil, nil
  return copy
end

local function finish(asset)
  if asset.kind == "picture" then
    asset.drawing = pictures.drawing_of(asset)
    for number, other in util.sorted_pairs(asset.drawing.languages or {}) do
      if asset.bundle == catalog.SERVED then problems.refuse("a picture of its own on the server cannot hold words") end
      catalog.add_beside(asset, pictures.in_language(asset.name, number), other)
    end
  elseif not asset.bytes and not asset.recipe then
    asset.bytes = memo.run(asset.kind .. " " .. asset.address, asset.scope.file, function() return pack(asset) end)
  end
  return { kind = asset.kind, bundle = asset.bundle, folder = asset.folder, name = asset.name, place = asset.place,
           bytes = asset.bytes, drawing = asset.drawing and without_languages(asset.drawing),
           recipe = asset.recipe }
end

local function plan()
  local assets = {}
  -- Finishing a template adds the pictures that it describes in place.
  local function finish_rest(from)
    while catalog.assets[from] do
      assets[#assets + 1] = problems.attempt(catalog.assets[from].place, finish, catalog.assets[from])
      from = from + 1
    end
    return from
  end
  local unfinished = finish_rest(1)
  sounds.finish()
  texts.finish()
  finish_rest(unfinished)
  pictures.check_languages()
  return { assets = assets, bundles = catalog.bundles, startUp = catalog.START_UP, rows = rows.pieces,
           scripts = scripts }
end

language.offer_modules(paths, scope_of)
for _, is_lua in ipairs { false, true } do
  for _, path in ipairs(host.paths) do
    if (path:sub(-4) == ".lua") == is_lua then read(path) end
  end
end
-- After a file has failed, all that it would have declared is missing, and saying so would hide the cause.
local result = #problems.list == 0 and plan() or {}
result.problems = problems.list
return result
