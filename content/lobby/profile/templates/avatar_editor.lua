-- The avatar editor. What lies inside the square in the middle of the screen becomes the avatar; the mask darkens
-- the rest while the player moves and scales the picture.
local HOLE = 417
local FAR = 1400

local function shade(at, size) return kit.Fill { color = "#000000b8", size = size, at = at } end

window("AvatarEditor", node { script = "AvatarEditor", Panel {},
  fields = { uitype = "PopUp", uicollidertype = "Normal", defaultColliderAlpha = 1 },
  kit.Fill { color = "#0b0620", size = { 3000, 2000 } },
  kit.Image { "kit/head_none", name = "Picture", bind = "imgAvatar", size = HOLE },
  node { name = "Mask", bind = "goBlackMask", active = false,
    shade({ 0, (HOLE + FAR) / 2 }, { 3000, FAR }), shade({ 0, -(HOLE + FAR) / 2 }, { 3000, FAR }),
    shade({ -(HOLE + FAR) / 2, 0 }, { FAR, HOLE }), shade({ (HOLE + FAR) / 2, 0 }, { FAR, HOLE }),
    kit.Box { style = "outline", size = HOLE + 8, stroke = kit.colors.gold } },
  kit.Text { text("Drag to move, pinch to zoom", "拖动移动，双指缩放"), style = "hint", width = 600, anchor = "top",
             margin = 40 },
  kit.Row { anchor = "bottom", margin = 30, gap = 40,
    kit.Button { text("Cancel", "取消"), name = "Cancel", bind = "btnCancel", style = "purple", width = 220 },
    kit.Button { text("OK", "确定"), name = "OK", bind = "btnOK", width = 220 } },
  -- Between the square and the buttons.
  node { name = "ToastPlace", at = { 0, -(HOLE / 2 + 40) }, ToastPlace {} } })
