-- The trees that templates are written as. Nothing here knows the schema: templates.lua checks a tree when it
-- packs it.
local problems = require "problems"
local util = require "util"

local nodes = {}

nodes.PROPERTIES = util.set "name at rotation scale active tag layer script fields bind tap"

local Node = {}
local new_node = util.kind("node", Node)
local new_component = util.kind("component")

function Node:add(...)
  for _, part in ipairs(util.flatten { ... }) do
    local kind = util.kind_of(part)
    if kind ~= "node" and kind ~= "component" then problems.refuse("a node cannot hold a %s", kind) end
    table.insert(kind == "node" and self.children or self.components, part)
  end
  return self
end

function Node:set(spec)
  problems.check_keys("a node", spec, nodes.PROPERTIES)
  for key, value in next, spec do
    if key == "fields" then
      self.fields = util.merged(self.fields, value)
    elseif type(key) == "string" then
      self[key] = value
    end
  end
  return self:add(spec)
end

function Node:get(type_name)
  for _, component in ipairs(self.components) do
    if component.type == type_name then return component end
  end
end

local function follow(node, names, from)
  if from > #names then return node end
  for _, child in ipairs(node.children) do
    local found = child.name == names[from] and follow(child, names, from + 1)
    if found then return found end
  end
end

-- The shallowest node below this one whose path ends in `path`.
function Node:find(path)
  local names, queue = util.segments(path), { self }
  for _, node in ipairs(queue) do
    local found = follow(node, names, 1)
    if found then return found end
    table.move(node.children, 1, #node.children, #queue + 1, queue)
  end
end

-- A copy keeps its source's `identity`, so that a field which holds a node means the copy's own.
function Node:copy()
  local copy = new_node(util.merged(self))
  copy.children = util.each(self.children, Node.copy)
  copy.components = util.each(self.components, function(component)
    return new_component(util.merged(component, { fields = util.merged(component.fields) }))
  end)
  return copy
end

function nodes.node(spec)
  return new_node({ place = problems.here(), identity = {}, children = {}, components = {} }):set(spec)
end

function nodes.component(type_name, fields)
  return new_component { type = type_name, fields = util.merged(fields), place = problems.here() }
end

-- The template is looked up when all files have run.
function nodes.include(name, spec)
  local node = nodes.node(spec or {})
  node.included = name
  return node
end

return nodes
