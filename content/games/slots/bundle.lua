return "slotsres"
