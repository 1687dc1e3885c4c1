#pragma once
// Permissions mean nothing to root. A test of what an ordinary user may not
// do runs its body as one: as root in a child process that has become nobody.
#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace unprivileged {

constexpr uid_t NOBODY = 65534;
enum Outcome { PASSED, FAILED, NOT_POSSIBLE };

// body returns whether everything it checked held; it reports what did not
// on stderr, since a child's failed expectations would not reach the parent.
inline Outcome run(const std::function<bool()>& body) {
    if (geteuid() != 0) return body() ? PASSED : FAILED;
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return NOT_POSSIBLE;
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(2);
        bool ok = body();
        std::fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return FAILED;
    if (WEXITSTATUS(status) == 2) return NOT_POSSIBLE;
    return WEXITSTATUS(status) == 0 ? PASSED : FAILED;
}

}  // namespace unprivileged
