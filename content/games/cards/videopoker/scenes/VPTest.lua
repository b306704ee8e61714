-- The test screen of the doubling chain; nothing in the hall opens it.
return node { kit.UiRoot { include "VPTestScreen" } }
