return "shzslotsres"
