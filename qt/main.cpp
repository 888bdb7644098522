// The editor: the Qt port and the application object.
#include "foundation/FilePaths.h"
#include "qt/Pictures.h"
#include "qt/QtSettingsPlace.h"
#include "qt/QtUserPort.h"
#include "shell/EditorApp.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt has set the process locale from the environment; numbers in files are written with a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Brondel"));
    QApplication::setWindowIcon(QtPictures::ProgramIcon());

    const std::string executable = CEditorApp::RunningExecutablePath(argc > 0 ? argv[0] : nullptr);
    KeepQtSettingsIn(FolderPart(executable) + "DATA/");

    QtUserPort port;
    CEditorApp app(port, executable);
    return app.Run();
}
