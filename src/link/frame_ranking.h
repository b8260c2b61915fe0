// Frame 5, the ranking board (the six tickets nearest to winning, the level counts, the last
// balls), and its second view in frame 9 under protocol 5.
#pragma once

// Re-runs the evaluation of every sold ticket and rebuilds the ranking list before it writes.
void FrmRL_Make();
void FrmRL_Make9P5();
