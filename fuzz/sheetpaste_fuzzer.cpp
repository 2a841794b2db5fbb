// Any bytes pasted as clipboard text into the four record sheets of the main window (offscreen), read as UTF-8 and
// as raw UTF-16 units so that NUL and lone surrogates come through. The paste must not crash, and the boring
// stored from the sheets must come back the same when it is shown and stored again; anything else stops the run.

#include "fuzzsupport.h"

#include "sheetpastecheck.h"

#include "app/mainwindow/grundoramainform.h"
#include "document/boring.h"
#include "platform/question.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A home of its own, so that the window's settings and last state never touch the user's.
void isolateHome()
{
    static char folder[] = "/tmp/grundora_sheetpaste_fuzz_XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(variable, folder, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The application and the shown window with two empty borings, made once for the whole run and never taken
// down: at exit, a window closed after parts of Qt have already gone would crash.
TGrundoraMainForm &window()
{
    static TGrundoraMainForm *form = [] {
        isolateHome();
        static int argc = 1;
        static char name[] = "sheetpaste_fuzzer";
        static char *argv[] = {name, nullptr};
        static QApplication *application = new QApplication(argc, argv);
        static platform::QuestionRecorder *questions = new platform::QuestionRecorder;
        (void)application;
        (void)questions;
        auto *made = new TGrundoraMainForm;
        made->show();
        auto &borings = made->settingData.data.borings;
        borings.clear();
        for (int i = 0; i < 2; ++i)
            borings.push_back(std::make_shared<grundora::TBoring>());
        made->RefreshDocumentView();
        return made;
    }();
    return *form;
}

} // namespace

// The window draws text, so the font libraries Qt loads once per process keep memory to the end, as in the
// widget tests (scripts/lsan.supp); not ours to free.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libglib\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    TGrundoraMainForm &form = window();
    const char *bytes = reinterpret_cast<const char *>(data);
    const QString texts[] = {
        QString::fromUtf8(bytes, qsizetype(size)),
        QString(reinterpret_cast<const QChar *>(bytes), qsizetype(size / 2)),
    };
    for (const QString &text : texts) {
        form.settingData.data.borings.front()->log.data = {};
        form.ShowBoring(0);
        for (int index = 0; index < grundora::test::PastedSheetCount; ++index)
            grundora::test::PasteIntoSheet(form, index, text);
        const QString difference = grundora::test::StoreTwiceDifference(form);
        if (!difference.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(difference));
            std::abort();
        }
    }
    return 0;
}
