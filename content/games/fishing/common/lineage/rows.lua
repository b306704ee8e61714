-- The tables of a game of the lineage, named `prefix` .. "FishTable" and so on. Rows are found by key: fish and
-- weapons by id, skills by the server's skill id, buffs by the tag of the catch. `short` begins the names of
-- the fish's models and the bullets; `cannon` names the cannon's model. A buff and a skill tell what they do by
-- text ids, or, in a game with `words`, in words of their own. A buff whose tip is another row than its tag
-- names it as `row`.
local NAMES = require "games.fishing.common.names"
local CATCH_SOUNDS = { "seaking_catch_small", "seaking_catch_big", "seaking_catch_special", "seaking_catch_boss" }

return function(game)
local gear, species, short, prefix = game.gear, game.species, game.short, game.prefix
local WEAPONS = game.weapons or 11
local CATCH_EFFECTS = { 0, gear.catch_effect, 0, gear.grand_catch_effect }

for place, fish in ipairs(species) do
  local id, pays = place - 1, fish.pays
  local words = NAMES[fish.name] or error(("no words name the fish %q"):format(fish.name), 0)
  -- The larger a fish, the nearer it swims; one that is `behind` swims behind them all.
  local nearest = fish.behind and (#species + 1) * 20 or (#species - place) * 20
  row(prefix .. "FishTable", {
    keyId = id, iID = id, szName = fish.name, iName = text(words[1], words[2]), szResName = short .. fish.name,
    iKind = fish.kind,
    szMultiple = ("%d|%d"):format(pays[1], pays[2] or pays[1]), fSpeed = fish.speed,
    szSpawnWeight = tostring(fish.weight), iSpawnCount = fish.school or 1,
    iBoundCount = fish.circles[1], szBoundRadius = tostring(fish.circles[2]), iMinForword = nearest,
    iMaxForword = nearest + 19, szIconPath = "icon_" .. fish.name,
    szChipPath = "Coins" .. (pays[1] < 5 and 3 or pays[1] < 15 and 5 or 10),
    iGetFXId = CATCH_EFFECTS[fish.kind], szHitColor = "255|90|80|255", szvoiceName = fish.kind > 1 and "cf_splash" or "",
    szHitAniName = "tip_" .. fish.name, szMaterialName = CATCH_SOUNDS[fish.kind],
  })
end

for number, tier in ipairs(gear.tiers) do
  local following = gear.tiers[number + 1]
  for id = tier.first, (following and following.first or WEAPONS) - 1 do
    row(prefix .. "WeaponTable", {
      keyId = id, iID = id, szResName = game.cannon, iAnimId = number, iBulletCost = id + 1,
      fFireInterval = tier.storm and 0.15 or 0.22, fBulletSpeed = 780 + 60 * number, fBulletBound = 8 + 3 * number,
      fBulletBombBound = tier.net / 2, szBulletResName = ("%sShot%d_"):format(short, number), iBulletHitFx = tier.effect,
      sziconPath = "cannon_icon" .. number, szDiZuoPath = "cannon_base" .. number,
    })
  end
end

local words = game.words
for id, skill in ipairs(gear.skills) do
  row(prefix .. "SkillTable", { keyId = id, iID = id, iSkillType = id, fvalue = skill.value,
    iSkillInfo = not words and skill.info or nil, szSkillName = words and skill.name[1] or nil,
    szSkillInfo = words and skill.info or nil, szImgPath = "skill_icon" .. id })
end

for id, buff in ipairs(gear.buffs) do
  local key = buff.row or id
  row(prefix .. "BuffTable", { keyId = key, iID = key, iType = id,
    iName = not words and buff.name or nil, iInfo = not words and buff.info or nil,
    szName = words and buff.name or nil, szInfo = words and buff.info or nil,
    iFXId = 920010 + id, fFXTiem = buff.seconds, szVoiceName = buff.voice or "", szImgPath = "buff_icon" .. id,
    szTipImgPath = "bufftip_" .. id, szSignPath = "Valid" })
end
end
