// Frame 1: the main information board (balls, maximum ball, prizes, price, sales, last balls).
#pragma once

void FrmINF_Make();
