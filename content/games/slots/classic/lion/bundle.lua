return "wszbslotsres"
