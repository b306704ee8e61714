-- Lists a game in the lobby: its rows, its tile and the cards of its rooms. See docs/adding-a-game.md.
local art = require "lobby.mainpage.art"

local CHIP = 1000
local TILE_EFFECT = 903001
local ENGLISH, CHINESE = 10, 40

local function merged(base, extra)
  for column, value in pairs(extra or {}) do base[column] = value end
  return base
end

local function tile_pictures(name, look)
  for i, language in ipairs { ENGLISH, CHINESE } do
    local face = art.tile_face(look.figure, look.title[i])
    face.language = language
    picture(("gamehall/%s_%d"):format(name, language), face)
  end
  picture(("gamehall/%s_card"):format(name), art.tile_card(look.theme))
end

local function list_room(game, room, tier)
  local name = "room_" .. room.id
  local look = { figure = room.figure or game.figure, theme = room.theme or game.theme, title = room.title }
  if #game.rooms > 1 and not room.theme then look.theme = art.tier_theme(tier) end
  picture("gamehall/" .. name, art.room_card(look.figure, look.theme))
  if room.title then
    tile_pictures(name, look)
    -- A machine of the slots panel shows its name on its card, in the player's language.
    for i, language in ipairs { ENGLISH, CHINESE } do
      local card = art.room_card(look.figure, look.theme, room.title[i])
      card.language = language
      picture(("gamehall/%s_named_%d"):format(name, language), card)
    end
  end
  row("RoomModeInfo", merged({
    keyId = room.id, iID = room.id, iGameId = game.id, szModeID = game.mode, szRoomType = room.type or game.mode,
    iRoomShow = 1, szRoomBg = name, szRoomBgBundle = "configimgres", szResBundleName = game.bundle,
    szLimitSign = ("%d"):format((room.chips or 0) * CHIP), iRoomLevelLimit = room.level or 0,
  }, room.columns))
end

return function(game)
  bundle "configimgres"
  local name = "game_" .. game.id
  if game.title then tile_pictures(name, game) end
  row("GameModeInfo", merged({
    keyId = game.id, iID = game.id, szModeID = game.mode, szModeBg = game.title and name or "", iModeShow = 1,
    iModeFxName = TILE_EFFECT, szResBundleName = game.bundle,
  }, game.columns))
  for tier, room in ipairs(game.rooms) do list_room(game, room, tier) end
end
