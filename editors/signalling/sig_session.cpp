/*
 * Defines the run's single session and resets it to start-up values.
 */
#include "editors/signalling/sig_session.h"

Sig_Session Sig_Run;

void Sig_Session_Reset(Sig_Session& s) { s = Sig_Session{}; }
