/* Stands in for the main program when the launcher's test starts it from a
 * device root's /opt/project/Tolvan-ii: it notes how it was started (working
 * directory, argument vector, core-file limit) in the root's sim/standin.report
 * and ends as QV61_STANDIN_END says: "exit N", "signal N", or exit 0. */
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

static void printLimit(FILE *out, const char *name, rlim_t value)
{
    if (value == RLIM_INFINITY)
        fprintf(out, "%s=unlimited\n", name);
    else
        fprintf(out, "%s=%llu\n", name, (unsigned long long)value);
}

int main(int argc, char **argv)
{
    const char *root = getenv("QV61_ROOT");
    if (root) {
        char path[PATH_MAX];
        snprintf(path, sizeof path, "%s/sim/standin.report", root);
        FILE *out = fopen(path, "w");
        if (out) {
            char cwd[PATH_MAX];
            fprintf(out, "cwd=%s\n", getcwd(cwd, sizeof cwd) ? cwd : "?");
            fprintf(out, "argc=%d\n", argc);
            for (int i = 0; i < argc; ++i)
                fprintf(out, "argv%d=%s\n", i, argv[i]);
            struct rlimit core;
            if (getrlimit(RLIMIT_CORE, &core) == 0) {
                printLimit(out, "core", core.rlim_cur);
                printLimit(out, "corehard", core.rlim_max);
            }
            fclose(out);
        }
    }
    const char *end = getenv("QV61_STANDIN_END");
    int value = 0;
    if (end && sscanf(end, "signal %d", &value) == 1) {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, value);
        signal(value, SIG_DFL);
        sigprocmask(SIG_UNBLOCK, &set, NULL);
        raise(value);
        return 99;
    }
    if (end && sscanf(end, "exit %d", &value) == 1)
        return value;
    return 0;
}
