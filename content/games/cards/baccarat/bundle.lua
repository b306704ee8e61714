return "baccaratres"
