// Screens left waiting for a key, for the idle CPU figures of bench/idle.sh:
//
//   build/padkit-bench --idle NAME    opens the screen and waits on the live
//                                     keyboard until the window is closed
//   build/padkit-bench --idle list    the screens' names
#ifndef PADKIT_BENCH_IDLE_H
#define PADKIT_BENCH_IDLE_H

namespace padkit_bench {

// Runs the --idle mode with its arguments (argv[2] on); the exit status.
int RunIdle(int argc, char **argv);

}  // namespace padkit_bench

#endif
