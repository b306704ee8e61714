-- Each VIP level's privileges, as keys of the privilege files.
local privileges = {
  "sign/relief", "sign/relief/exchange", "sign/relief/exchange/bank", "sign/relief/exchange/bank/gift",
  "sign/relief/exchange/bank/gift/service", "sign/relief/exchange/bank/gift/service/frame",
  "sign/relief/exchange/bank/gift/service/frame/bonus",
  "sign/relief/exchange/bank/gift/service/frame/bonus/merchant",
  "sign/relief/exchange/bank/gift/service/frame/bonus/merchant/rebate",
  "sign/relief/exchange/bank/gift/service/frame/bonus/merchant/rebate/manager",
}
for level, desc in ipairs(privileges) do
  row("VipConfig", { keyId = 10000 + level, iID = level, ivipLevel = level, szvipDesc = desc })
end
