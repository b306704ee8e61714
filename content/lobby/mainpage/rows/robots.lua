-- Who the client says has won on the lucky wheel (see docs/operating.md).
local NAMES = [[Amara Bao Carlos Daisy Eli Farah Goran Hana Ivan Jade Kenji Lucia Milo Nadia Omar Priya Quinn Rosa Sven
                Tariq Uma Vera Wen Yara Zaw 小鱼儿 好运来 清风 阿明 金满堂]]

local id = 0
for name in NAMES:gmatch("[^ \n]+") do
  id = id + 1
  row("RobotNameTable", { keyId = id, iID = id, sznickName = name })
end
