"""The fourteen vehicles of the catalogue, in its order."""

from . import (am_general_m939, belarus_922, cargostar_1710, caterpiller_777, daf_xf105, ford_f550, iveco_stralis,
               komatsu_ha250, mack_dm600, mack_superliner, man_tga_mixer, man_tgm, man_tgx, scania_r730)

FLEET = [ford_f550.truck, belarus_922.truck, cargostar_1710.truck, mack_superliner.truck, am_general_m939.truck,
         man_tgx.truck, mack_dm600.truck, man_tga_mixer.truck, man_tgm.truck, iveco_stralis.truck,
         scania_r730.truck, daf_xf105.truck, komatsu_ha250.truck, caterpiller_777.truck]
