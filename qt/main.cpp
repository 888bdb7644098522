// The editor: the Qt port and the application object.
#include "foundation/Version.h"
#include "qt/Pictures.h"
#include "qt/QtSettingsPlace.h"
#include "qt/QtUserPort.h"
#include "shell/EditorApp.h"

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered before Qt starts, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("brondel (%s)\n%s", ProgramVersionText, ProgramLicenceText);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs("Usage: brondel [Qt options]\n"
                       "       brondel --help | --version\n"
                       "\n"
                       "The order of battle editor. Its working files are in DATA/ beside the program when that\n"
                       "folder can be written, else in $XDG_DATA_HOME/brondel/DATA/ (~/.local/share/brondel/DATA/).\n"
                       "\n"
                       "  --help     show this text\n"
                       "  --version  show the program's version\n"
                       "Other arguments go to Qt (-platform offscreen, -display, -style, ...). See brondel(1).\n",
                       stdout);
            return 0;
        }
    }
    QApplication application(argc, argv);
    // Qt has set the process locale from the environment; numbers in files are written with a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Brondel"));
    QApplication::setWindowIcon(QtPictures::ProgramIcon());

    const std::string executable = CEditorApp::RunningExecutablePath(argc > 0 ? argv[0] : nullptr);
    QtUserPort port;
    CEditorApp app(port, executable);
    KeepQtSettingsIn(app.WorkingFolder() + "DATA/");
    return app.Run();
}
