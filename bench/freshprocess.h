#pragma once

#include <QByteArray>

#include <cerrno>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

// This program run again with arguments (after its own name), as a fresh process would run: what it wrote to its
// standard output, when it ended with 0; nothing when it could not run or failed.
inline std::optional<QByteArray> runThisProgramAgain(std::vector<QByteArray> arguments)
{
    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    QByteArray self("/proc/self/exe");
    std::vector<char *> argv{self.data()};
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    QByteArray said;
    char buffer[256];
    for (ssize_t got; spawned == 0 && (got = read(output[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            said.append(buffer, got);
        else if (errno != EINTR)
            break;
    }
    close(output[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return said;
}
