// Fund frames 3, 9 and 10 (maximum ball and fund of each jackpot and game type in display
// order) and the sales frame 4 (series and range of each seller).
#pragma once

void FrmFND_Make();      // frame 3, every protocol
void FrmFND_Make9();     // frame 9, protocols 6 to 9
void FrmFND_Make10();    // frame 10, protocols 6 to 9
void FrmFND_Make10P5();  // frame 10, protocol 5
void FrmPRO_Make();      // frame 4
