-- Every asset that the content declares, the bundles they go into, and how one asset finds another by name.
--
-- An asset has `kind`, `name`, `place`, `bundle` and `scope`. A scope says where a declaration stands:
-- { file, folder, bundle, pictures (the bundle for those), home (the bundle that the feature downloads) }.
local memo = require "memo"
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

catalog.add_bundle = memo.effect("bundle", function(name)
  if type(name) ~= "string" or not name:find("^[%w_-]+$") then problems.refuse("'%s' is no bundle name", name) end
  catalog.bundles[name] = catalog.bundles[name] or { uses = util.map() }
end)

function catalog.prefix(bundle)
  return bundle == catalog.BUILT_IN and "" or bundle .. ":"
end

function catalog.path(folder, name)
  return (folder == "" and "" or folder .. "/") .. name
end

local function enter(asset)
  catalog.add_bundle(asset.bundle)
  asset.path = catalog.path(asset.folder, asset.name)
  asset.address = catalog.prefix(asset.bundle) .. asset.path
  table.insert(catalog.assets, asset)
end

catalog.add = memo.effect("asset", function(asset)
  if type(asset.name) ~= "string" or not asset.name:find("^[^:]*[^:/]$") then
    problems.refuse("'%s' is no name for a %s", asset.name, asset.kind)
  end
  asset.folder = asset.folder or asset.bundle == catalog.SERVED and "" or asset.scope.folder
  enter(asset)
  claim(asset.kind .. " " .. asset.address:lower(), asset.place, ('%s "%s"'):format(asset.kind, asset.name))

  asset.segments = util.segments(asset.path:lower())
  local key = asset.kind .. " " .. asset.segments[#asset.segments]
  namesakes[key] = namesakes[key] or {}
  table.insert(namesakes[key], asset)
end)

local consult_namesakes = memo.subject("namesakes", function(key)
  local listed = util.each(namesakes[key] or {}, function(asset) return asset.address .. " " .. asset.name end)
  return table.concat(listed, " ")
end)

-- Whether `wanted` ends in the whole of the name that the asset was given.
local function names_fully(wanted, asset)
  return ("/" .. table.concat(wanted, "/")):sub(-#asset.name - 1) == "/" .. asset.name:lower()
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
  local key = kind .. " " .. (wanted[#wanted] or "")
  consult_namesakes(key)
  for _, asset in ipairs(namesakes[key] or {}) do
    if (not bundle or asset.bundle == bundle) and leads_to(wanted, asset.segments) then
      local at_home = asset.bundle == scope.bundle or asset.bundle == scope.pictures
      local rank = 4 * nearness(asset, scope.folder) + (names_fully(wanted, asset) and 2 or 0) + (at_home and 1 or 0)
      if rank == best_rank then rival = asset end
      if rank > best_rank then best, rival, best_rank = asset, nil, rank end
    end
  end
  if not best then problems.refuse('unknown %s "%s"', kind, name) end
  if rival then problems.refuse('the %s "%s" could be "%s" or "%s"', kind, name, best.address, rival.address) end
  return best
end

local add_use = memo.effect("use", function(user, used) catalog.bundles[user].uses[used] = true end)

-- Has `bundle` downloaded along with the one that `user` comes with.
function catalog.note_use(user, bundle)
  local downloaded = user.bundle == catalog.BUILT_IN and user.scope.home or user.bundle
  if bundle ~= downloaded and not always_there[bundle] then add_use(downloaded, bundle) end
end

-- Adds another form of `asset` under a name of its own, such as the same picture in another language, which the
-- client chooses in its place. Content never names it.
function catalog.add_beside(asset, name, source)
  enter { kind = asset.kind, name = name, bundle = asset.bundle, folder = asset.folder, scope = asset.scope,
          place = asset.place, source = source }
end

local shared = {}
local add_shared = memo.effect("shared", function(asset)
  local key = asset.bundle .. ":" .. asset.name
  if not shared[key] then enter(asset) end
  shared[key] = true
end)

-- Adds an asset that `user` describes in place, and gives its address. Its name says what it is, so a bundle needs
-- only one of that name.
function catalog.share(user, asset)
  local address = catalog.prefix(asset.bundle) .. asset.name
  asset.folder, user.shares = "", user.shares or {}
  if not user.shares[address] then add_shared(asset) end
  user.shares[address] = true
  return address
end

for name in next, always_there do catalog.add_bundle(name) end

return catalog
