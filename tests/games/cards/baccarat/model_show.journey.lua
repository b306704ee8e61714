-- The single-card model view's test screen: a card dealt into the view, its taps asking the server to squeeze
-- it, one request a tap, until the card is reset.
start_bare()
preview "baccaratres:ModelShowScreen"
wait_for_text("ModelShow/requestsLabel/Value", "0")
wait_for "ModelShow/Model/3Dmodel"
tap "ModelShow/Deal"
wait_for_text("ModelShow/valueLabel/Value", "9")
wait(0.5)
tap "ModelShow/Model/Image"
tap "ModelShow/Model/Image"
wait_for_text("ModelShow/requestsLabel/Value", "2")
tap "ModelShow/Turn"
expect(find("ModelShow/Model"):GetComponent("ModelShowInUI"):isTurnOver(), true)
shot "baccarat/model-show"
tap "ModelShow/Reset"
tap "ModelShow/Model/Image"
wait(0.3)
expect(text "ModelShow/requestsLabel/Value", "2", "a reset card takes no taps")
