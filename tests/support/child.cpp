/*
 * Runs a program in a forked child and hands back how it ended and what it wrote. Standard output
 * and error go to two temporary files rather than pipes, so a child that writes a lot cannot block
 * on a full pipe while the parent sits in waitpid. The files are read back after that wait.
 */
#include "support/child.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ReadAll(FILE *file) {
    std::string text;
    // Parent and child share one file offset, which stands at the end of the child's output until
    // rewound.
    rewind(file);
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
    fclose(file);
    return text;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string> &argv, const ChildSetup &setup) {
    ChildRun run;
    FILE *out = tmpfile();
    FILE *err = tmpfile();
    if (!out || !err || argv.empty()) {
        if (out) fclose(out);
        if (err) fclose(err);
        return run;
    }
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    if (child == 0) {
        // In the child: only async-safe-enough steps before exec.
        for (const std::string &name : setup.unset) unsetenv(name.c_str());
        // putenv keeps the pointer it is given, hence the copy. Settings follow the removals, so a
        // name in both lists ends up set.
        for (const std::string &setting : setup.set) putenv(strdup(setting.c_str()));
        if (!setup.folder.empty() && chdir(setup.folder.c_str()) != 0) _exit(125);
        int none = open("/dev/null", O_RDONLY);
        dup2(none, 0);
        dup2(fileno(out), 1);
        dup2(fileno(err), 2);
        // The alarm survives exec: a child that waits for ever is killed.
        alarm(setup.seconds);
        std::vector<char *> words;
        for (const std::string &word : argv) words.push_back(const_cast<char *>(word.c_str()));
        words.push_back(nullptr);
        execvp(words[0], words.data());
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        if (waitpid(child, &status, 0) == child) {
            run.exited = WIFEXITED(status);
            run.status = run.exited ? WEXITSTATUS(status) : -1;
        }
    }
    run.output = ReadAll(out);
    run.errors = ReadAll(err);
    return run;
}
