bundle "pokercardsres"

for face = 1, 54 do picture("POKER" .. face, kit.art.card(face)) end
for face = 1, 52 do picture("CowPOKER" .. face, "kit/POKER" .. face) end
-- The faces of a squeezed card before it opens: no corner tells the card until the last moment.
for face = 1, 52 do picture("POKER" .. face .. "_amy", kit.art.card(face, true)) end

picture("BackImage", kit.art.card_back "ruby")
picture("bm03", kit.art.card_back "midnight")
picture("BackImage_rotate", kit.art.card_back("ruby", true))
