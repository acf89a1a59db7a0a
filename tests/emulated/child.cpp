// The emulated handheld runs one program: no child can be started. A run
// asked for reports that it did not exit, with the reason on its errors.
#include "support/child.h"

ChildRun RunChild(const std::vector<std::string> &, const ChildSetup &) {
    ChildRun run;
    run.errors = "no child processes on the emulated handheld";
    return run;
}
