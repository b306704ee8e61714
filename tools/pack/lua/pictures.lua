-- Pictures as the rasteriser takes them: a drawing is { svg, size, border, scale, place }.
local catalog = require "catalog"
local host = require "host"
local memo = require "memo"
local problems = require "problems"
local svg = require "svg"
local texts = require "texts"
local util = require "util"

local pictures = {}

local KEYS = util.set "size slice scale language"
local FIGURE_SIZE = 128
-- A few sizes, so that templates share their figures.
local FIGURE_SIZES = { 32, 48, 64, 96, 128, 192, 256, 384, 512 }

local new_drawing = util.kind "picture"

local function numbers(value, count, what)
  local list = type(value) == "number" and util.each(count, function() return value end) or value
  for i = 1, count do
    if type(list) ~= "table" or type(list[i]) ~= "number" or list[i] < 0 then
      problems.refuse("a picture's %s is one number or %d", what, count)
    end
  end
  return list
end

local function drawing(document, size, slice, scale, place)
  local border = numbers(slice or 0, 4, "slice")
  if border[1] + border[3] > size[1] or border[2] + border[4] > size[2] then
    problems.refuse("the slice borders are larger than the picture")
  end
  return new_drawing { svg = document, size = size, border = border, scale = scale, place = place }
end

-- A drawing that holds words is drawn once in each language: the first is the one that names it, and its
-- `languages` has the others by their number.
--
-- A picture whose `language` is a language's number is that language's alone, as code asks for it by a name
-- that ends in the number; its words may be literals. pictures.check_languages asks for the others.
local function language_index(number)
  for i, language in ipairs(texts.LANGUAGES) do
    if language.number == number then return i end
  end
  problems.refuse("%s is the number of no language", number)
end

function pictures.draw(spec, place)
  problems.check_keys("a picture", spec, KEYS)
  local size = numbers(spec.size, 2, "size")
  local own = spec.language and language_index(spec.language)
  local function in_language(i)
    local document, worded = svg.render(size[1], size[2], spec, function(text) return texts.words(text, i) end,
                                        own ~= nil)
    return drawing(document, size, spec.slice, spec.scale, place), worded and not own
  end
  local first, worded = in_language(own or 1)
  first.language = spec.language
  if worded then
    first.languages = {}
    for i = 2, #texts.LANGUAGES do first.languages[tostring(texts.LANGUAGES[i].number)] = in_language(i) end
  end
  return first
end

-- Each picture of one language, named for it, has one beside it in every other language.
function pictures.check_languages()
  local named = {}
  for _, asset in ipairs(catalog.assets) do
    if asset.kind == "picture" then named[asset.bundle .. ":" .. asset.path:lower()] = true end
  end
  for _, asset in ipairs(catalog.assets) do
    -- What lies on the server as a file of its own is the operator's, in the language of its other texts.
    local number = asset.kind == "picture" and asset.bundle ~= catalog.SERVED and type(asset.source) == "table"
                   and asset.source.language
    local stem = number and asset.path:match("^(.-)" .. number .. "$")
    if number and not stem then
      problems.add(asset.place, 'the picture "%s" of language %d has a name that does not end in %d', asset.name,
                   number, number)
    end
    for _, other in ipairs(stem and texts.LANGUAGES or {}) do
      if not named[asset.bundle .. ":" .. (stem .. other.number):lower()] then
        problems.add(asset.place, 'the picture "%s" has none in %s: "%s"', asset.name, other.name,
                     asset.name:sub(1, -#tostring(number) - 1) .. other.number)
      end
    end
  end
end

-- The name under which a picture in another language lies beside the one that code asks for: "title~40", or
-- "title~40.png" beside "title.png".
function pictures.in_language(name, number)
  local stem, extension = name:match("^(.-)(%.%w+)$")
  if stem and not stem:find("/$") then return stem .. "~" .. number .. extension end
  return name .. "~" .. number
end

function pictures.read(document, place)
  local root = document:match("<svg%s[^>]*>") or problems.refuse("there is no <svg> element")
  local function attribute(name)
    local values = {}
    for value in (root:match("%s" .. name .. "=[\"']([^\"']*)") or ""):gmatch("[%d.]+") do
      values[#values + 1] = tonumber(value)
    end
    return values
  end
  local box, slice = attribute "viewBox", attribute "data%-slice"
  local size = numbers({ attribute("width")[1] or box[3], attribute("height")[1] or box[4] }, 2, "size")
  return drawing(document, size, #slice > 1 and slice or slice[1], attribute("data%-scale")[1], place)
end

local function figure_size(shown)
  local side = type(shown) == "table" and math.max(table.unpack(shown)) or shown or FIGURE_SIZE
  for _, size in ipairs(FIGURE_SIZES) do
    if size >= side then return size end
  end
  return FIGURE_SIZES[#FIGURE_SIZES]
end

local figures = {}

-- The drawing for "noto:fox" or "noto:fox@64"; nil for other names.
local function figure(name, shown_size, place)
  local subject, size = name:match("^noto:([%w-]+)@?(%d*)$")
  if not subject then return nil end
  size = tonumber(size) or figure_size(shown_size)
  local label = subject .. "@" .. size
  figures[label] = figures[label] or pictures.draw({ size = size, svg.figure(subject) }, place)
  return figures[label], label
end

-- Follows an asset that is only another name for a picture.
function pictures.drawing_of(asset)
  if type(asset.source) ~= "string" then return asset.source end
  if asset.following then problems.refuse('the picture "%s" leads back to itself', asset.name) end
  asset.following = true
  asset.source = figure(asset.source, nil, asset.place)
    or pictures.drawing_of(catalog.find("picture", asset.source, asset.scope))
  return asset.source
end

-- All that a drawing shows, in every language.
function pictures.document_of(value)
  local documents = { value.svg }
  for _, other in util.sorted_pairs(value.languages or {}) do documents[#documents + 1] = other.svg end
  return table.concat(documents, "\n")
end

-- The bundle and the address of what a field means by a name or a drawing. `site` is as in fields.lua.
function pictures.find(value, site)
  local name
  if type(value) == "string" then
    local source, label = figure(value, site.size, site.place)
    if not source then
      local asset = catalog.find("picture", value, site.scope)
      return asset.bundle, asset.address
    end
    value, name = source, label
  end
  value.digest = value.digest or host.digest(pictures.document_of(value) .. table.concat(value.border, " ")
                                             .. (value.scale or ""))
  local bundle = site.user.scope.pictures
  return bundle, catalog.share(site.user, { kind = "picture", name = name or "drawn-" .. value.digest, bundle = bundle,
                                            source = value, place = value.place })
end

-- The last segment of some picture's name in a folder that ends like this.
local function sample_in(folder)
  local ending = "/" .. folder:lower():gsub("/$", "") .. "/"
  for _, asset in ipairs(catalog.assets) do
    local above, last = ("/" .. asset.path:lower()):match("^(.*/)(.*)$")
    if asset.kind == "picture" and above:sub(-#ending) == ending then return last end
  end
end

local consult_sample = memo.subject("sample", function(folder) return sample_in(folder) or "" end)
local consult_bundle = memo.subject("bundle", function(name) return tostring(catalog.bundles[name] ~= nil) end)

-- The bundle and the address prefix for "." (the feature's own pictures), "bundle:", or a folder that pictures are
-- named in.
function pictures.atlas(name, scope)
  if name == "." then return scope.pictures, catalog.prefix(scope.pictures) .. scope.folder .. "/" end
  local bundle = name:match("^(.*):$")
  if bundle then
    consult_bundle(bundle)
    if not catalog.bundles[bundle] then problems.refuse('unknown bundle "%s"', bundle) end
    return bundle, catalog.prefix(bundle)
  end
  consult_sample(name)
  local sample = sample_in(name) or problems.refuse('no picture is named in a folder "%s"', name)
  local nearest = catalog.find("picture", name .. "/" .. sample, scope)
  return nearest.bundle, nearest.address:match("^.*/")
end

return pictures
