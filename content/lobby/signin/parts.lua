-- What the account forms share.
local parts = {}

parts.FIELD_WIDTH = 520
local SIDE_BUTTON, COUNTRY_BUTTON, GAP = 170, 110, 12

-- Lifts a dialog that lies inside a window over the rest of it.
function parts.raised(dialog, depth)
  dialog:get("Panel").fields.depth = depth
  return dialog
end

local function input(name, bind, placeholder, options)
  local spec = { name = name, bind = bind, placeholder = placeholder, width = parts.FIELD_WIDTH }
  for option, value in pairs(options) do spec[option] = value end
  return kit.Input(spec)
end
parts.Input = input

function parts.Password(name, bind, placeholder, submit)
  return input(name, bind, placeholder, { icon = "locked", password = true, limit = 32, submit = submit })
end

-- A phone number after the button that opens the window's country list, which names `label` in its `codeLabels`.
function parts.Phone(name, bind, placeholder, label, tap)
  return kit.Row { gap = GAP,
    kit.Button { "", name = "Country", style = "purple", size = { COUNTRY_BUTTON, 60 }, radius = 14,
      fontSize = 24, tap = tap or "CodeBtnOnClick", parts = { Label = { name = label, at = { -14, 3 } } },
      kit.Icon { "globe-showing-asia-australia", name = "Unchosen", size = 36, at = { -14, 2 } },
      kit.Glyph { "down", size = 24, at = { 31, 2 } } },
    input(name, bind, placeholder,
          { icon = "telephone", limit = 20, width = parts.FIELD_WIDTH - COUNTRY_BUTTON - GAP }) }
end

-- The field for a texted code, beside the button that asks for one.
function parts.Code(bind, button)
  button.name, button.style, button.size, button.radius, button.fontSize = "GetCode", "blue", { SIDE_BUTTON,
    60 }, 14, 22
  return kit.Row { gap = GAP,
    input("Code", bind, text("Verification code", "验证码"),
          { icon = "envelope", digits = true, limit = 8, width = parts.FIELD_WIDTH - SIDE_BUTTON - GAP }),
    kit.Button(button) }
end

-- The same, with a CodeCountdown over the button, bound as `tickObj`.
function parts.CodeWithCountdown(bind)
  return parts.Code(bind, { text("Get code", "获取验证码"), tap = "OnClickGetIdentifyCode",
    kit.Image { kit.art.button("dark", 60, 14), name = "Countdown", width = SIDE_BUTTON, active = false,
      script = "CodeCountdown", bind = "tickObj", with = { depth = 5 },
      kit.Text { name = "Seconds", bind = "txt_tick", width = SIDE_BUTTON - 30, at = { 0, 3 } } } })
end

-- The popup of a CountryList, bound as `countries`. `labels` are the paths of the labels that show the choice.
function parts.Countries(labels)
  return parts.raised(kit.Dialog { name = "Countries", script = "CountryList", bind = "countries", dim = true,
    fields = { codeLabels = labels }, title = text("Country code", "国家区号"), size = { 560, 540 },
    close = { tap = "Close" },
    kit.List { size = { 490, 440 }, at = { 0, -16 }, cell = { 474, 60 }, gap = 4, parts = { Content = "ItemPerent" } },
    kit.Image { "FrameBox1", name = "Item", bind = "ItemPrefab", active = false, mode = "Sliced", size = { 474, 60 },
      Button { pressedScale = 0.98 },
      kit.Image { name = "Flag", size = { 54, 36 }, at = { -190, 0 } },
      kit.Text { name = "Name", align = "left", width = 260, at = { -144, 0 } },
      kit.Text { name = "Number", style = "amount", align = "right", width = 80, at = { 216, 0 } } } }, 4)
end

-- The servers' address for a local network; code shows it in debug mode.
function parts.LanAddress()
  return kit.Input { name = "LanAddress", bind = "Ipt_ip", width = 280, anchor = "top", margin = 16 }
end

return parts
