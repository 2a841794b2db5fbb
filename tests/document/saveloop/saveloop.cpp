// Saves two documents to one path by turns until it is killed, for the kill tests, which stop it at random
// moments and then open whatever the path holds. Arguments: "survey" (the document file) or "last" (the
// last-state file), the path, the number of borings. Prints "first save done" once the path holds a whole file.
#include "document/grundorasettingdata.h"
#include "surveybuilder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4 || (arguments[1] != "survey" && arguments[1] != "last")) {
        std::fprintf(stderr, "usage: document_save_loop survey|last <path> <borings>\n");
        return 2;
    }
    const bool lastSetting = arguments[1] == "last";
    const QString path = arguments[2];
    const int borings = arguments[3].toInt();

    TGrundoraSettingData documents[2];
    for (int variant = 0; variant < 2; ++variant) {
        if (!grundora::test::fillExampleDocument(documents[variant], borings, variant ? "B" : "A")) {
            std::fprintf(stderr, "document_save_loop: the hatch set did not read\n");
            return 1;
        }
    }
    for (long round = 0;; ++round) {
        TGrundoraSettingData &document = documents[round % 2];
        const bool saved = lastSetting ? document.SaveLastSetting(path, true) : document.SaveToFile(path);
        if (!saved) {
            std::fprintf(stderr, "document_save_loop: save %ld failed\n", round);
            return 1;
        }
        if (round == 0) {
            std::puts("first save done");
            std::fflush(stdout);
        }
    }
}
