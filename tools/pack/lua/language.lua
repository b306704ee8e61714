-- The globals that content is written with, and the running of its files. Content reaches neither the file system
-- nor the clock.
local catalog = require "catalog"
local host = require "host"
local memo = require "memo"
local nodes = require "nodes"
local pictures = require "pictures"
local problems = require "problems"
local rows = require "rows"
local schema = require "schema"
local sounds = require "sounds"
local svg = require "svg"
local texts = require "texts"
local util = require "util"

local language = {}

local scope, random_state -- of the file that is running
local bodies = {} -- the trees and tables behind templates, clips and meshes
local fingerprints, reruns = {}, {} -- by file
local new_prototype = util.kind "prototype"

local globals = {
  svg = svg, node = nodes.node, component = nodes.component, include = nodes.include, notes = sounds.notes,
  each = util.each, kind_of = util.kind_of, pairs = util.sorted_pairs,
}
for name in next, util.set [[assert error getmetatable ipairs next pcall print rawget rawset select setmetatable
                             string table tonumber tostring type utf8]] do
  globals[name] = _G[name]
end

-- Each file has a sequence of its own, which no other file disturbs.
local function random(from, to)
  random_state = random_state * 6364136223846793005 + 1442695040888963407
  local fraction = (random_state >> 11) / 2 ^ 53
  if from and not to then from, to = 1, from end
  return from and from + math.floor(fraction * (to - from + 1)) or fraction
end
globals.math = util.merged(math, { random = random, randomseed = function(seed) random_state = seed end })

local function body_key(asset)
  return table.concat({ asset.kind, asset.bundle, asset.scope.file, asset.name }, " ")
end

local function declare(asset, body)
  asset.scope, asset.place = scope, asset.place or problems.here()
  asset.bundle = asset.bundle or scope.bundle
  catalog.add(asset)
  bodies[body_key(asset)] = body
end

function globals.bundle(name)
  catalog.add_bundle(name)
  scope = util.merged(scope, { bundle = name, pictures = name, home = name ~= catalog.BUILT_IN and name or nil })
end

local function declare_picture(name, spec, in_bundle)
  local source = util.kind_of(spec) == "table" and pictures.draw(spec, problems.here()) or spec
  if type(source) ~= "string" and util.kind_of(source) ~= "picture" then problems.refuse("this is no picture") end
  declare { kind = "picture", name = name, bundle = in_bundle, source = source }
end

function globals.picture(name, spec)
  if spec == nil then return pictures.draw(name, problems.here()) end
  declare_picture(name, spec, scope.pictures)
end

function globals.publish(path, spec)
  if not path:find("^%w[%w_/-]*%.png$") then problems.refuse("'%s' is no path of a .png file", path) end
  declare_picture(path, spec, catalog.SERVED)
end

for _, kind in ipairs { "clip", "mesh" } do
  local new_data = util.kind(kind)
  globals[kind] = function(name, spec)
    local data = util.kind_of(spec) == kind and spec or new_data { spec = spec or name, place = problems.here() }
    if spec == nil then return data end
    declare({ kind = kind, name = name }, data)
  end
end

function globals.template(name, root)
  if util.kind_of(root) ~= "node" then problems.refuse("a template is a node, not a %s", util.kind_of(root)) end
  local place = problems.here()
  declare({ kind = "template", name = name, place = place ~= "content" and place or root.place }, root)
end

local ALWAYS_OPEN = "para_1"

function globals.window(key, root, condition)
  local script = root.script and schema.type(root.script)
  if script and script.fields.uitype then root.fields = util.merged(root.window_fields, root.fields) end
  globals.template(key, root)
  globals.row("OpenModule", {
    szmoduleKey = key, szmoudlePath = catalog.path(scope.folder, key), szcondition = condition or ALWAYS_OPEN,
    szbundleName = scope.bundle ~= catalog.BUILT_IN and scope.bundle or "",
  })
end

function globals.is_component(name) return (schema.type(name) or {}).component == true end
function globals.prototype(name) return new_prototype { name = name } end
function globals.sound(keys, spec) sounds.declare(keys, spec, "effect", scope, problems.here()) end
function globals.music(keys, spec) sounds.declare(keys, spec, "music", scope, problems.here()) end
function globals.row(table_name, columns) rows.add(table_name, columns, problems.here()) end

function globals.text(id, chinese)
  if type(id) == "string" then return texts.derive(id, chinese) end
  if math.type(id) ~= "integer" then problems.refuse("text takes an id, or the English and the Chinese words") end
  return texts.use(id, problems.here())
end

local environment = setmetatable({}, {
  __newindex = function(_, name) problems.refuse("'%s' would be a global; make it local", name) end,
  __index = function(_, name)
    if name == "kit" then return globals.require "kit" end
    if globals[name] == nil and name:find("^%u") then
      globals[name] = function(fields) return nodes.component(name, fields) end
    end
    return globals[name] or problems.refuse("unknown name '%s'", name)
  end,
})

-- Runs a file with its declarations going to `file_scope`, and hands what it returns to `finish`.
local function execute(file_scope, source, finish)
  -- The closing variable keeps `return kit.Dialog {…}` from being a tail call, which would lose the file's line.
  local chunk, why = load("local _ <close> = nil; " .. source, "=content/" .. file_scope.file, "t", environment)
  if not chunk then error(why, 0) end
  local outer_scope, outer_random_state = scope, random_state
  local _ <close> = util.finally(function() scope, random_state = outer_scope, outer_random_state end)
  scope, random_state = file_scope, 1
  local result = chunk()
  if finish then finish(result) end
  return result
end

-- What a file that declares nothing returns.
function language.evaluate(path)
  return execute({ file = path }, host.read(path))
end

local function inputs_of(file_scope, source)
  return host.json(file_scope) .. source
end

local DECLARERS = { node = globals.template, picture = globals.picture, clip = globals.clip, mesh = globals.mesh }

-- Runs a file of templates, pictures and the like, or replays it. What it returns is declared under `name`.
function language.run(file_scope, name)
  local path, source = file_scope.file, host.read(file_scope.file)
  local function declare_result(result)
    local kind = util.kind_of(result)
    if DECLARERS[kind] then return DECLARERS[kind](name, result) end
    if result ~= nil then problems.add("content/" .. path .. ":1", "a returned %s is not packed", kind) end
  end
  reruns[path] = function() execute(file_scope, source, declare_result) end
  fingerprints[path] = select(2, memo.run(path, inputs_of(file_scope, source), reruns[path]))
end

local consult_file = memo.subject("file", function(path) return fingerprints[path] or "" end)

-- A file that was only replayed has made no bodies, so it runs after all when one is needed.
function language.body_of(asset)
  consult_file(asset.scope.file)
  if not bodies[body_key(asset)] then memo.muted(reruns[asset.scope.file]) end
  return bodies[body_key(asset)]
end

-- What a module declares belongs to the module's own folder, whoever requires it first.
function language.offer_modules(paths, scope_of)
  local modules = {}

  local function load_module(name)
    local stem = name:gsub("%.", "/")
    local path = paths[stem .. ".lua"] and stem .. ".lua" or stem .. "/init.lua"
    if not paths[path] then return nil end
    if modules[path] and modules[path].loading then problems.refuse("the module '%s' requires itself", name) end
    if modules[path] then return modules[path] end
    local module = { loading = true }
    modules[path] = module
    local _ <close> = util.finally(function() module.loading = false end)
    local file_scope, source = scope_of(path), host.read(path)
    module.value, module.fingerprint = memo.watch(inputs_of(file_scope, source), function()
      return execute(file_scope, source) or true
    end)
    fingerprints[path] = module.fingerprint
    return module
  end

  local consult_module = memo.subject("module", function(name)
    local module = load_module(name)
    return module and (module.fingerprint or problems.give_up()) or ""
  end)

  function globals.require(name)
    local module = load_module(name) or problems.refuse("unknown module '%s'", name)
    consult_module(name)
    return module.value or problems.give_up()
  end
end

return language
