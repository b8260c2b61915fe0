// The ordered application start and stop, run inside the main window's creation and destruction.
#pragma once

// Called by the main window; they only call AppIni_Start / AppIni_Stop.
void AppBegin_Start();
void AppBegin_Stop();

void AppIni_Start();
void AppIni_Stop();

// The three blocks of the run: the day record, the fund-addition tables, the ticket base.
void uPoint_Ini();
void uPoint_Fin();
