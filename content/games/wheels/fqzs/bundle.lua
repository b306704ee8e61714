return "fqzsgameres"
