// The project's own scripts as a user runs them: the number of jobs they
// take at once (PADKIT_JOBS).
#include <unistd.h>

#include <string>

#include "support/child.h"
#include "support/padkit_test.h"

namespace {

// Runs the project's shell scripts through bash in child processes and checks exit status, output
// and error text. Both tests go through one helper that fixes PADKIT_JOBS for the child, so the
// value in the caller's own environment cannot decide the result.
const std::string kSource = PADKIT_SOURCE_DIR;

ChildRun WithJobs(const std::vector<std::string> &argv, const char *jobs) {
    ChildSetup setup;
    // Null removes the variable, while "" sets it to an empty value; the first test expects the
    // core count for both.
    if (jobs)
        setup.set = {std::string("PADKIT_JOBS=") + jobs};
    else
        setup.unset = {"PADKIT_JOBS"};
    setup.folder = kSource;
    return RunChild(argv, setup);
}

TEST(Scripts, PadkitJobsGivesTheJobsAtOnceAndEveryCoreByDefault) {
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    const struct {
        const char *jobs;
        std::string taken;
    } cases[] = {{"3", "3"}, {"1", "1"}, {"", std::to_string(cores)}, {nullptr, std::to_string(cores)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.jobs ? c.jobs : "unset");
        // Sourcing with "." keeps the script's variables in this shell, so echo can print
        // padkit_jobs beside PADKIT_JOBS; for "3" the output is "3 3".
        const ChildRun run =
            WithJobs({"/bin/bash", "-c", ". scripts/jobs.sh; echo \"$padkit_jobs $PADKIT_JOBS\""}, c.jobs);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.output, c.taken + " " + c.taken + "\n");
    }
}

TEST(Scripts, APadkitJobsThatIsNoCountStopsEveryScriptBeforeItDoesAnything) {
    for (const char *script : {"./run.sh", "./test.sh", "scripts/build.sh", "scripts/check_install.sh"}) {
        for (const char *jobs : {"0", "many", "-2", "4 "}) {
            SCOPED_TRACE(std::string(script) + " with PADKIT_JOBS=\"" + jobs + "\"");
            const ChildRun run = WithJobs({"/bin/bash", script, "build-never"}, jobs);
            EXPECT_EQ(run.status, 2) << run.output << run.errors;
            EXPECT_NE(run.errors.find("is no number of jobs"), std::string::npos) << run.errors;
            EXPECT_EQ(run.output, "");
        }
    }
    // access gives 0 if the path exists, so a build-never folder left from earlier also fails
    // this.
    EXPECT_NE(access((kSource + "/build-never").c_str(), F_OK), 0) << "a build folder was made";
}

}  // namespace
