#pragma once

// Before the QGuiApplication exists: when XDG_RUNTIME_DIR is not set, as
// under cron, ssh commands and batch systems, or names no private folder of
// the user's (missing, a file, open to others, someone else's: left as it
// is), names a runtime folder of the user's own so that Qt finds one without
// a warning on standard error, which scripts read as a failure. It is the
// folder Qt falls back to, <temp>/runtime-<user>, made private if it is
// missing; one that belongs to someone else, or that others may enter, is
// passed over for a new private folder. Nothing is written into it.
void provideRuntimeFolder();
