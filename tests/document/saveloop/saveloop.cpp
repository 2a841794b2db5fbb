// The saving process of the kill tests. It builds two documents once, then for every line "save" on its input
// starts a copy of itself (fork) that saves the two documents to one path by turns until it is killed, and
// reports how that copy ended. A fork costs next to nothing, where starting this program anew for each of
// hundreds of kills would cost most of the test's time.
//
// Arguments: "survey" (the document file) or "last" (the last-state file), the path, the number of borings and
// their depth in metres. Lines written: the copy writes "saver <process id>" when it starts and "first save done"
// once the path holds a whole file; after it has ended this process writes "killed" when a SIGKILL ended it, else
// "ended <wait status>".
#include "document/grundorasettingdata.h"
#include "surveybuilder.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void saveByTurns(TGrundoraSettingData (&documents)[2], bool lastSetting, const QString &path,
                              pid_t parent)
{
    // A test that fails half-way ends this process's parent; the copy must not save on alone.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        std::_Exit(1);
    std::printf("saver %d\n", int(getpid()));
    std::fflush(stdout);
    for (long round = 0;; ++round) {
        TGrundoraSettingData &document = documents[round % 2];
        const bool saved = lastSetting ? document.SaveLastSetting(path, true) : document.SaveToFile(path);
        if (!saved) {
            std::fprintf(stderr, "document_save_loop: save %ld failed\n", round);
            std::_Exit(1);
        }
        if (round == 0) {
            std::puts("first save done");
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5 || (std::strcmp(argv[1], "survey") != 0 && std::strcmp(argv[1], "last") != 0)) {
        std::fprintf(stderr, "usage: document_save_loop survey|last <path> <borings> <depth>\n");
        return 2;
    }
    const bool lastSetting = std::strcmp(argv[1], "last") == 0;
    const QString path = QFile::decodeName(argv[2]);
    const int borings = std::atoi(argv[3]);
    const int depth = std::atoi(argv[4]);

    TGrundoraSettingData documents[2];
    for (int variant = 0; variant < 2; ++variant) {
        if (!grundora::test::fillExampleDocument(documents[variant], borings, variant ? "B" : "A", depth)) {
            std::fprintf(stderr, "document_save_loop: the hatch set did not read\n");
            return 1;
        }
    }
    const pid_t self = getpid();
    char command[64];
    while (std::fgets(command, sizeof command, stdin) && std::strcmp(command, "save\n") == 0) {
        const pid_t saver = fork();
        if (saver < 0) {
            std::perror("document_save_loop: fork");
            return 1;
        }
        if (saver == 0)
            saveByTurns(documents, lastSetting, path, self);
        int status = 0;
        if (waitpid(saver, &status, 0) != saver) {
            std::perror("document_save_loop: waitpid");
            return 1;
        }
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            std::puts("killed");
        else
            std::printf("ended %d\n", status);
        std::fflush(stdout);
    }
    return 0;
}
