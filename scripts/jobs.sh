# Sourced by the build and test scripts: sets padkit_jobs, the number of
# jobs a build or a test run takes at once, from PADKIT_JOBS (1 or more;
# empty or unset: every core), for machines shared with other work. Any
# other value stops the script with status 2.
if [ -z "${PADKIT_JOBS:-}" ]; then
  padkit_jobs="$(nproc)"
elif [[ "$PADKIT_JOBS" =~ ^[1-9][0-9]{0,5}$ ]]; then
  padkit_jobs="$PADKIT_JOBS"
else
  echo "PADKIT_JOBS=\"$PADKIT_JOBS\" is no number of jobs: give 1 or more, or leave it empty for every core" >&2
  exit 2
fi
export PADKIT_JOBS="$padkit_jobs"
