return "newjinchangameres"
