-- Fish and weapons are read by position, so row n has the key n.
local gear = require "games.fishing.catchfish.gear"
local species = require "games.fishing.catchfish.species"

local WEAPONS = 10
local CATCH_EFFECTS = { 0, gear.catch_effect, gear.grand_catch_effect, gear.grand_catch_effect }

for place, fish in ipairs(species) do
  local id, pays = place - 1, fish.pays
  -- The larger a fish, the nearer it swims.
  local nearest = (#species - place) * 20
  row("CatchFishFishTable", {
    keyId = id, iID = id, szName = fish.name, szResName = fish.name, iKind = fish.kind,
    szMultiple = ("%d|%d"):format(pays[1], pays[2] or pays[1]), fSpeed = fish.speed,
    szSpawnWeight = tostring(fish.weight), iSpawnCount = fish.school or 1,
    iBoundCount = fish.circles[1], fBoundRadius = fish.circles[2], iMinForword = nearest, iMaxForword = nearest + 19,
    szIconPath = "icon_" .. fish.name, szChipPath = "Coins" .. (pays[1] < 5 and 3 or pays[1] < 15 and 5 or 10),
    iGetFXId = CATCH_EFFECTS[fish.kind], szHitColor = "255|90|80|255", szvoiceName = fish.kind > 1 and "cf_splash" or "",
  })
end

for number, tier in ipairs(gear.tiers) do
  local following = gear.tiers[number + 1]
  for id = tier.first, (following and following.first or WEAPONS) - 1 do
    row("CatchFishWeaponTable", {
      keyId = id, iID = id, szResName = "CatchFishCannon", iAnimId = number, iBulletCost = id + 1,
      fFireInterval = 0.22, fBulletSpeed = 760 + 60 * number, fBulletBound = 8 + 3 * number,
      fBulletBombBound = tier.net / 2, szBulletResName = ("Shot%d_"):format(number), iBulletHitFx = tier.effect,
      iDescription = tier.info, sziconPath = "cannon_icon" .. number, szName = ("cannon_name%d_"):format(number),
      szDiZuoPath = "cannon_base" .. number,
    })
  end
end

for id, skill in ipairs(gear.skills) do
  row("CatchFishSkillTable", { keyId = id, iID = id, iSkillType = id, fvalue = skill.value, iSkillInfo = skill.info,
                               szImgPath = "skill_icon" .. id, szSkillName = ("skill_name%d_"):format(id) })
end

for id, buff in ipairs(gear.buffs) do
  row("CatchFishBuffTable", { keyId = id, iID = id, iType = id, iInfo = buff.info, iFXId = buff.effect,
    fFXTiem = buff.seconds, szVoiceName = buff.voice, szImgPath = "buff_icon" .. id,
    szName = ("buff_name%d_"):format(id), szTipImgPath = "buff_tip" .. id, szSignPath = "buff_sign" .. id })
end
