-- The test screen of the single-card model view; nothing in the hall opens it.
return node { kit.UiRoot { include "ModelShowScreen" } }
