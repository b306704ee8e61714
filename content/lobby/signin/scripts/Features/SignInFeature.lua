-- Signing in, and the two windows that bind an identity.
return {
  awake = function() Hall.UIManager.Show("AutoUpdate") end,

  more = {
    { window = "BindAccountWindow", label = 902002, icon = "icon_bind_phone" },
    { window = "BindViewWindow", label = 902003, icon = "icon_bind_facebook" },
  },
}
