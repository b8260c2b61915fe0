// placeholder until the Qt boxes land
