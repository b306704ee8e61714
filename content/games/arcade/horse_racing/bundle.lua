return "horseracingres"
