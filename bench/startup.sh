#!/usr/bin/env bash
# Measures how long the game takes from launch to its first drawn frame of the title, with the software renderer that a
# machine without a graphics card uses: the wall time, and the CPU time (user and system, of all its threads) that it
# spent by then, which a busy machine does not inflate as much. A small preloaded library notes the moment at which the
# title's scene is read and stops the program at the next frame that is shown. Prints the median of some runs, the load
# of the machine before and after, and the dynamic loader's own share. Build the release preset first.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${1:-build/release}
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/home SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null

cat >"$work/mark.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static int titleRead;

FILE* fopen64(const char* path, const char* mode) {
    static FILE* (*next)(const char*, const char*);
    if (!next) next = (FILE * (*)(const char*, const char*)) dlsym(RTLD_NEXT, "fopen64");
    if (strstr(path, "scenes/StartScene.json")) titleRead = 1;
    return next(path, mode);
}

void SDL_GL_SwapWindow(void* window) {
    static void (*next)(void*);
    if (!next) next = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    next(window);
    if (!titleRead) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const double wall = now.tv_sec + now.tv_nsec / 1e9 - atof(getenv("STARTUP_LAUNCHED"));
    FILE* out = fopen(getenv("STARTUP_OUT"), "w");
    fprintf(out, "%.3f %.3f\n", wall, cpu);
    fclose(out);
    _exit(0);
}
EOF
cc -O2 -shared -fPIC -o "$work/mark.so" "$work/mark.c" -ldl

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((run = 0; run < runs; ++run)); do
    rm -rf "$work/home"
    STARTUP_OUT=$work/run$run STARTUP_LAUNCHED=$EPOCHREALTIME LD_PRELOAD=$work/mark.so \
        timeout 30 "$build/scrapheart" >/dev/null 2>&1 || true
    [[ -s $work/run$run ]] || { echo "run $run never showed the title" >&2; exit 1; }
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }
echo "title up, median of $runs: $(cat "$work"/run* | cut -d' ' -f1 | median) s wall," \
    "$(cat "$work"/run* | cut -d' ' -f2 | median) s CPU"
loader=$(LD_DEBUG=statistics "$build/scrapheart" --version 2>&1 | grep -m1 'total startup time' | grep -o '[0-9]* cycles')
echo "dynamic loader: $loader, of $(LD_DEBUG=libs "$build/scrapheart" --version 2>&1 | grep -c 'calling init') libraries"
