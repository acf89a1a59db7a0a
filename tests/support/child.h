// Programs run as child processes with a time bound: the demo, the
// documents' examples and commands, and programs that choose their own video
// driver.
#ifndef PADKIT_TEST_CHILD_H
#define PADKIT_TEST_CHILD_H

#include <string>
#include <vector>

struct ChildRun {
    bool exited = false;     // ended by exit (not by a signal, the alarm included)
    int status = -1;         // its exit status when it exited
    std::string output;      // what it wrote on stdout
    std::string errors;      // and on stderr
};

struct ChildSetup {
    std::vector<std::string> set;    // NAME=VALUE settings of the environment
    std::vector<std::string> unset;  // names taken out of it
    std::string folder;              // working folder; empty keeps the test's
    unsigned seconds = 60;           // the alarm that ends a child that hangs
};

// Runs `argv` (argv[0] a path, or a name looked up on PATH) and waits for it.
ChildRun RunChild(const std::vector<std::string> &argv, const ChildSetup &setup);

#endif
