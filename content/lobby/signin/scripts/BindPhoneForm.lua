-- The form of the window that binds a phone number.
local RESEND_SECONDS = 60
local NO_PHONE, NO_CODE = 2233, 2235

local function part(name, component) return self.object:FindDescendant(name):GetComponent(component) end
local function countries() return part("Countries", "CountryList") end

-- What the field holds; nil, after that toast, when it is empty.
local function required(name, complaint)
  local typed = part(name, "InputField").text
  if typed ~= "" then return typed end
  Hall.UIManager.ShowAlert(Hall.LanUtil.getValue(complaint))
end

function Awake() countries():RefreshCountryShow() end

function ChooseCountry() countries():Open() end

function AskForCode()
  local phone = required("Phone", NO_PHONE)
  if not phone then return end
  local window = self.object:GetComponent("BindAccountWindow")
  window:Request(phone, countries().strCode)
  window:SendVCodeTimer(RESEND_SECONDS)
end

function Submit()
  local phone = required("Phone", NO_PHONE)
  local code = phone and required("Code", NO_CODE)
  if code then Hall.PublicProxy.BindPhone { newphone = phone, code = code, appkey = "" } end
end
