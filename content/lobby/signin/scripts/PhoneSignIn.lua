-- Lies on the phone login window. The sign-in sends a texted code only while `isrechargeweixin` is on; since that
-- switch also picks the shop, it is on only for as long as this window lives.
local state = Hall.GlobalVariable
local before

function Awake()
  before = state.isrechargeweixin
  state.isrechargeweixin = true
end

function OnDestroy() state.isrechargeweixin = before end
