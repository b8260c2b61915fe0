// The main window's life cycle without its widgets: the start and stop steps, the close question.
#pragma once
#include <string>

// "RUN " + title + " " + program path as a new block of the application log.
void LogRun();
// "END " + title as a new block.
void LogEnd();
// The day part of the window's start: ticket-base file, next round, sales ranges, ranking list,
// ball list, one recalculation with save (the refresh flag is left set), ranking list again.
void StartWindowDay();
// The full recalculation with save of the day file and CfgC2.cfg.
void CalcAndSave();
// The shut-down's first step: a recalculation still pending (refresh flag set) runs with its save,
// so a change of the last moments, or one made while the main timer was off, reaches its files.
void CalcPending();
// The two drum questions; true when the window may close. A first yes switches the drum power off.
bool AskDrumOnClose();
