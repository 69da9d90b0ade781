/* Runs an armhf program under qemu-arm for a cross build's own tools and its
 * tests: qemu-arm-contained PROGRAM [ARG...].
 *
 * qemu-arm (7.2) passes the guest's waitid(P_PIDFD) probe to this kernel,
 * which answers that pidfds exist, but refuses the clone(CLONE_PIDFD) that Qt
 * then starts every QProcess with. Qt 5.15 does not fall back to fork: the
 * start fails, and QProcess goes on to kill(-1, SIGKILL), which as root ends
 * every process of the machine. So the probe is answered "not supported"
 * here (a seccomp filter, kept across exec), which makes Qt start processes
 * with plain fork; and the program runs in a PID namespace of its own, so no
 * signal it sends to -1 reaches beyond its own process tree.
 *
 * Inside such a namespace (QV61_QEMU_CONTAINED set, as for a program a test
 * starts) qemu-arm is started in place, without a further namespace: the
 * caller then holds the emulated program's own process, its working folder
 * and its signals.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef P_PIDFD
#define P_PIDFD 3
#endif

static int refuse_pidfd_probe(void)
{
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_waitid, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, P_PIDFD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EINVAL & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog prog = {sizeof filter / sizeof filter[0], filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog);
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    if (refuse_pidfd_probe() != 0) {
        perror("qemu-arm-contained: seccomp");
        return 2;
    }
    const char *qemu = getenv("QV61_QEMU_ARM");
    if (!qemu || !*qemu)
        qemu = "qemu-arm";
    const char *inside = getenv("QV61_QEMU_CONTAINED");
    if (inside && *inside) {
        argv[0] = (char *)qemu;
        execvp(qemu, argv);
        perror("qemu-arm-contained: qemu-arm");
        return 127;
    }
    if (setenv("QV61_QEMU_CONTAINED", "1", 1) != 0)
        return 2;
    /* unshare --fork --pid --mount-proc --kill-child [--user --map-root-user]
     * qemu-arm ARGS: the namespace's own /proc (in a private mount namespace)
     * makes a pid the program reads name the process it started. */
    char **args = calloc((size_t)argc + 8, sizeof *args);
    if (!args)
        return 2;
    int n = 0;
    args[n++] = "unshare";
    args[n++] = "--fork";
    args[n++] = "--pid";
    args[n++] = "--mount-proc";
    args[n++] = "--kill-child";
    if (geteuid() != 0) {
        args[n++] = "--user";
        args[n++] = "--map-root-user";
    }
    args[n++] = (char *)qemu;
    for (int i = 1; i < argc; ++i)
        args[n++] = argv[i];
    args[n] = NULL;
    execvp(args[0], args);
    perror("qemu-arm-contained: unshare");
    return 127;
}
