-- The globals that content is written with, and the running of its files. Content reaches neither the file system
-- nor the clock.
local catalog = require "catalog"
local host = require "host"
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

local scope -- of the file that is running
local new_prototype = util.kind "prototype"

local globals = {
  svg = svg, node = nodes.node, component = nodes.component, include = nodes.include, notes = sounds.notes,
  each = util.each, kind_of = util.kind_of, pairs = util.sorted_pairs,
}
for name in next, util.set [[assert error getmetatable ipairs math next pcall print rawget rawset select setmetatable
                             string table tonumber tostring type utf8]] do
  globals[name] = _G[name]
end

local function declare(asset)
  asset.scope, asset.place = scope, asset.place or problems.here()
  asset.bundle = asset.bundle or scope.bundle
  return catalog.add(asset)
end

function globals.bundle(name)
  local home = name == catalog.BUILT_IN and scope.home or name
  scope = { folder = scope.folder, bundle = catalog.bundle(name), pictures = name, home = home }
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
    declare { kind = kind, name = name, data = data }
  end
end

local function declare_template(name, root)
  if util.kind_of(root) ~= "node" then problems.refuse("a template is a node, not a %s", util.kind_of(root)) end
  local place = problems.here()
  return declare { kind = "template", name = name, root = root, place = place ~= "content" and place or root.place }
end

function globals.template(name, root)
  declare_template(name, root)
end

function globals.window(key, root, condition)
  local asset = declare_template(key, root)
  local bundle = asset.bundle ~= catalog.BUILT_IN and asset.bundle or ""
  local row = { szmoduleKey = key, szmoudlePath = asset.path, szbundleName = bundle, szcondition = condition }
  rows.add("OpenModule", row, asset.place)
end

function globals.is_component(name) return (schema.type(name) or {}).component == true end
function globals.prototype(name) return new_prototype { name = name } end
function globals.sound(keys, spec) sounds.declare(keys, spec, sounds.EFFECT, scope) end
function globals.music(keys, spec) sounds.declare(keys, spec, sounds.MUSIC, scope) end
function globals.row(table_name, columns) rows.add(table_name, columns, problems.here()) end

function globals.text(id, chinese)
  if type(id) == "string" then return texts.derive(id, chinese) end
  if math.type(id) ~= "integer" then problems.refuse("text takes an id, or the English and the Chinese words") end
  return texts.use(id, problems.here())
end

local environment = setmetatable({}, {
  __newindex = function(_, name) problems.refuse("'%s' would be a global; make it local", name) end,
  __index = function(_, name)
    if globals[name] == nil and name == "kit" then globals.kit = globals.require "kit" end
    if globals[name] == nil and name:find("^%u") then
      globals[name] = function(fields) return nodes.component(name, fields) end
    end
    return globals[name] or problems.refuse("unknown name '%s'", name)
  end,
})

-- The closing variable keeps `return kit.Dialog {…}` from being a tail call, which would lose the file's line.
local function compile(path)
  local chunk, why = load("local _ <close> = nil; " .. host.read(path), "=content/" .. path, "t", environment)
  return chunk or error(why, 0)
end

local function finally(action)
  return setmetatable({}, { __close = action })
end

-- Runs a file's `work` with declarations going to `file_scope`.
function language.within(file_scope, work, ...)
  local outer = scope
  local _ <close> = finally(function() scope = outer end)
  scope = file_scope
  return work(...)
end

function language.run(path)
  return compile(path)()
end

-- Runs a file of templates, pictures or clips: what it returns is declared under `name`.
function language.run_named(path, name)
  math.randomseed(1)
  local result = language.run(path)
  local kind = util.kind_of(result)
  if kind == "node" then return declare_template(name, result) end
  if kind == "picture" or kind == "clip" or kind == "mesh" then return globals[kind](name, result) end
  if result ~= nil then problems.add("content/" .. path .. ":1", "the file returns a %s, which is not packed", kind) end
end

-- What a module declares belongs to the module's own folder, whoever requires it first.
function language.offer_modules(paths, scope_of)
  local loaded, state = {}, {}
  function globals.require(name)
    local stem = name:gsub("%.", "/")
    local path = paths[stem .. ".lua"] and stem .. ".lua" or stem .. "/init.lua"
    if not paths[path] then problems.refuse("unknown module '%s'", name) end
    if loaded[path] == nil then
      if state[path] == "failed" then problems.give_up() end
      if state[path] == "loading" then problems.refuse("the module '%s' requires itself", name) end
      state[path] = "loading"
      local _ <close> = finally(function() state[path] = loaded[path] or "failed" end)
      loaded[path] = language.within(scope_of(path), language.run, path) or true
    end
    return loaded[path]
  end
end

return language
