-- Every asset that the content declares, the bundles they go into, and how one asset finds another by name.
--
-- An asset has `kind`, `name`, `place`, `bundle` and `scope`. A scope says where a declaration stands:
-- { folder, bundle, pictures (the bundle for those), home (the bundle that the folder's feature downloads) }.
local problems = require "problems"
local util = require "util"

local catalog = { assets = {}, bundles = {}, BUILT_IN = "builtin" }

-- Not a bundle: what is put here lies on the distribution server as a file of its own.
catalog.SERVED = "served"

-- In the order in which the client asks for them. They ship with the program too, so they are always there.
catalog.START_UP = { "configs", "lanPackage", "configimgres", "initialres", "sounds" }

local always_there = util.set(catalog.BUILT_IN .. " " .. table.concat(catalog.START_UP, " "))
local namesakes = {}
local claim = problems.unique("the")

function catalog.bundle(name)
  if type(name) ~= "string" or not name:find("^[%w_-]+$") then problems.refuse("'%s' is no bundle name", name) end
  catalog.bundles[name] = catalog.bundles[name] or { uses = util.map() }
  return name
end

local function path_of(asset)
  return (asset.folder == "" and "" or asset.folder .. "/") .. asset.name
end

function catalog.prefix(bundle)
  return bundle == catalog.BUILT_IN and "" or bundle .. ":"
end

function catalog.add(asset)
  if type(asset.name) ~= "string" or not asset.name:find("^[^:]*[^:/]$") then
    problems.refuse("'%s' is no name for a %s", asset.name, asset.kind)
  end
  asset.folder = asset.folder or asset.bundle == catalog.SERVED and "" or asset.scope.folder
  asset.path = path_of(asset)
  asset.address = catalog.prefix(catalog.bundle(asset.bundle)) .. asset.path
  local shown = ('%s "%s"'):format(asset.kind, asset.name)
  if not claim(asset.kind .. " " .. asset.address:lower(), asset.place, shown) then return asset end

  asset.segments = util.segments(asset.path:lower())
  local key = asset.kind .. " " .. asset.segments[#asset.segments]
  namesakes[key] = namesakes[key] or {}
  table.insert(namesakes[key], asset)
  table.insert(catalog.assets, asset)
  return asset
end

-- Whether the folders of `wanted` all occur, in order, among those of `segments`.
local function leads_to(wanted, segments)
  local next_wanted = 1
  for i = 1, #segments - 1 do
    if next_wanted < #wanted and segments[i] == wanted[next_wanted] then next_wanted = next_wanted + 1 end
  end
  return next_wanted == #wanted
end

-- A feature's own come first, then its family's, then the kit's; so what strangers add never changes its look.
local function nearness(asset, folder)
  if asset.folder == folder then return 1000 end
  local owner = ("/" .. asset.folder .. "/"):gsub("/common/.*", "/")
  if ("/" .. folder .. "/"):sub(1, #owner) == owner then return 2 + #owner end
  return owner:find("^/kit/") and 1 or 0
end

function catalog.find(kind, name, scope)
  local bundle, path = name:match("^([^:]*):(.*)$")
  local wanted = util.segments((path or name):lower())
  local best, rival, best_rank = nil, nil, -1
  for _, asset in ipairs(namesakes[kind .. " " .. (wanted[#wanted] or "")] or {}) do
    if (not bundle or asset.bundle == bundle) and leads_to(wanted, asset.segments) then
      local whole_name = #util.segments(asset.name) <= #wanted
      local at_home = asset.bundle == scope.bundle or asset.bundle == scope.pictures
      local rank = 4 * nearness(asset, scope.folder) + (whole_name and 2 or 0) + (at_home and 1 or 0)
      if rank == best_rank then rival = asset end
      if rank > best_rank then best, rival, best_rank = asset, nil, rank end
    end
  end
  if not best then problems.refuse('unknown %s "%s"', kind, name) end
  if rival then problems.refuse('the %s "%s" could be "%s" or "%s"', kind, name, best.address, rival.address) end
  return best
end

-- Has `bundle` downloaded along with the one that `user` comes with.
function catalog.note_use(user, bundle)
  local downloaded = user.bundle == catalog.BUILT_IN and user.scope.home or user.bundle
  if bundle ~= downloaded and not always_there[bundle] then catalog.bundles[downloaded].uses[bundle] = true end
end

local unnamed = {}

-- Adds an asset that a template describes in place; its name says what it is, so each bundle needs one.
function catalog.share(asset)
  local key = asset.bundle .. ":" .. asset.name
  asset.folder = ""
  unnamed[key] = unnamed[key] or catalog.add(asset)
  return unnamed[key]
end

for name in next, always_there do catalog.bundle(name) end

return catalog
