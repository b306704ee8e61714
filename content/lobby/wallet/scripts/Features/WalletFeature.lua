-- The wallet's side of the main script: the windows that only the "More" menu leads to, and the shop's list.
local ShopList = require "Wallet/ShopList"

local function shop_list()
  if ShopList.fill then ShopList.fill() end
end

return {
  on = { RECHARGE_ITEMLIST_RES = shop_list },
  more = {
    { window = "NewSendChips", label = 908101, icon = "more_transfer", order = 20 },
    { window = "ExchangeDTC", label = 908102, icon = "more_exchange", order = 20 },
    { window = "PigglyBank", label = 908103, icon = "more_piggy", order = 20 },
    { window = "ExchangeWindow", label = 908104, icon = "more_cashout", order = 20 },
    { window = "Redeem", label = 908105, icon = "more_redeem", order = 20 },
    { window = "RedeemCode", label = 908106, icon = "more_gift_code", order = 20 },
  },
}
