-- What the single-card model view loads: its camera, and the card it shows (its face toward the camera).
bundle "builtin"

template("ModelCamera", node { name = "ModelCamera",
  Camera { orthographic = false, fieldOfView = 46, nearClip = 1, farClip = 2000, background = "#00000000" },
  ModelCamera {} })

template("ModelCard", node { name = "ModelCard", script = "A_Pokers",
  node { name = "Mesh", bind = "pokerimage",
    MeshRenderer { shape = { kind = "Card", size = { 240, 336, 0 } },
                   material = { picture = "pokercardsres:BackImage", oneSided = true },
                   otherMaterials = { { picture = "pokercardsres:BackImage", oneSided = true } } } } })
