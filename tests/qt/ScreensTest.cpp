// Every window of the program on a small, scaled screen and through an assistive technology's eyes: it fits the
// screen with every button on it, every control has a name, and access keys are unique within each window.
// The screen is 1024 x 768 at scale 2 unless BRONDEL_SCREEN says otherwise ("1280x720@1.5").
#include "DialogCases.h"
#include "LoadedWindow.h"

#include "qt/ClickableLabel.h"
#include "qt/OobTreeModel.h"
#include "qt/ViewFactory.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

#include <cstdlib>
#include <map>

namespace
{
// What a reader says for a control: its accessible name, unless that is only punctuation ("...", "*").
bool Readable(const QString& name)
{
    for (QChar c : name)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

// The controls of a window, through the accessibility interfaces (as a screen reader walks them), that a
// reader would announce without a usable name.
void UnnamedAccessible(QAccessibleInterface* node, const QString& path, QStringList& out, int depth = 0)
{
    if (!node || depth > 12)
        return;
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    const QAccessible::Role role = node->role();
    const QString name = node->text(QAccessible::Name);
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::ButtonMenu:
        if (!Readable(name))
            out << path + QStringLiteral(" role ") + QString::number(role) + QStringLiteral(" \"") + name +
                       QLatin1Char('"');
        if (role == QAccessible::PushButton && node->text(QAccessible::Description).isEmpty())
            out << path + QStringLiteral(" button without a description: ") + name;
        break;
    case QAccessible::StaticText:
        // A text that reads as a mark alone ("*", "-") must say what it is the state of.
        if (!name.trimmed().isEmpty() && !Readable(name))
            out << path + QStringLiteral(" static text \"") + name + QLatin1Char('"');
        break;
    default:
        break;
    }
    // A list's rows are read by their own text; the parts of a composite control are not controls of their own.
    if (role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table ||
        role == QAccessible::ComboBox || role == QAccessible::MenuBar || role == QAccessible::ScrollBar)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        UnnamedAccessible(node->child(i), path + QLatin1Char('/') + name, out, depth + 1);
}

QChar AccessKey(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

bool HasLetters(const QString& text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// Captions tied to a field that takes input, and buttons with a caption of words, each with an access key of its own.
QStringList AccessKeyFaults(QWidget& window)
{
    QStringList faults;
    std::map<QChar, QString> taken;
    auto check = [&](QWidget* w, const QString& text) {
        if (!w->isVisibleTo(&window) || !HasLetters(text))
            return;
        const QChar key = AccessKey(text);
        if (key.isNull()) {
            faults << QStringLiteral("no access key: ") + text;
            return;
        }
        auto [at, fresh] = taken.emplace(key, text);
        if (!fresh)
            faults << QStringLiteral("access key %1 of \"%2\" also in \"%3\"").arg(key, text, at->second);
    };
    // A caption of a value that is shown, not set, needs no key.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (auto* edit = qobject_cast<QLineEdit*>(label->buddy()); label->buddy() && !(edit && edit->isReadOnly()))
            check(label, label->text());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!qobject_cast<QCheckBox*>(button) || !button->text().isEmpty())
            if (button->objectName() != QStringLiteral("PlusButton") &&
                button->objectName() != QStringLiteral("EnterButton") &&
                !button->objectName().startsWith(QStringLiteral("qt_")))
                check(button, button->text());
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        if (!group->title().isEmpty())
            check(group, group->title());
    return faults;
}

// The window and its buttons inside the screen's available area.
QStringList OffScreen(QWidget& window)
{
    QStringList out;
    const QRect screen = window.screen()->availableGeometry();
    if (!screen.contains(window.frameGeometry()))
        out << QStringLiteral("window %1x%2 at %3,%4 on a screen of %5x%6")
                   .arg(window.frameGeometry().width())
                   .arg(window.frameGeometry().height())
                   .arg(window.frameGeometry().x())
                   .arg(window.frameGeometry().y())
                   .arg(screen.width())
                   .arg(screen.height());
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!b->isVisible())
            continue;
        // One inside a scrolled area is reached by scrolling; the area must be on the screen.
        QWidget* shownIn = b;
        for (QWidget* p = b->parentWidget(); p && p != &window; p = p->parentWidget())
            if (qobject_cast<QScrollArea*>(p) && qobject_cast<QScrollArea*>(p)->widget())
                shownIn = p;
        const QRect at(shownIn->mapToGlobal(QPoint(0, 0)), shownIn->size());
        if (!screen.contains(at))
            out << QStringLiteral("button \"%1\" at %2,%3 %4x%5")
                       .arg(b->text())
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height());
    }
    return out;
}
} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

    // Opens each dialog's view and hands it to `check`, with the dialog's name.
    template <class Check> void ForEveryDialog(Check check)
    {
        CSampleGame game;
        game.catalogue.shipsAllowed = 1;
        CScriptedQtPort port;
        for (const CDialogCase& c : DialogCases()) {
            if (QLatin1String(c.id) == QLatin1String(CMainDlg::Id))
                continue; // the loaded main window has a case of its own
            std::unique_ptr<CDialog> dialog = c.make(game, port);
            std::unique_ptr<QtDialogView> view = MakeView(*dialog, nullptr);
            QVERIFY(view);
            dialog->AttachView(view.get());
            dialog->Open();
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view.get()));
            check(*view, QString::fromLatin1(c.id));
            view->hide();
            dialog->AttachView(nullptr);
        }
    }

private slots:
    void everyWindowFitsTheScreenWithEveryButtonOnIt()
    {
        QStringList faults;
        {
            CLoadedWindow w;
            for (const QString& f : OffScreen(*w.window))
                faults << QStringLiteral("main window: ") + f;
            for (QWidget* status : {static_cast<QWidget*>(w.window->OobStatus()), static_cast<QWidget*>(w.window->MarkerName())}) {
                const QRect at(status->mapToGlobal(QPoint(0, 0)), status->size());
                if (!w.window->screen()->availableGeometry().contains(at))
                    faults << QStringLiteral("main window: ") + status->objectName() + QStringLiteral(" off the screen");
            }
        }
        ForEveryDialog([&](QtDialogView& view, const QString& id) {
            for (const QString& f : OffScreen(view))
                faults << id + QStringLiteral(": ") + f;
        });
        for (const QString& f : faults)
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.value(0)));
    }

    void everyControlHasAnAccessibleName()
    {
        QStringList faults;
        {
            CLoadedWindow w;
            UnnamedAccessible(QAccessible::queryAccessibleInterface(w.window.get()), QStringLiteral("main window"),
                              faults);
            // Tree rows say what they are as well as their name.
            const QModelIndex first = w.window->TreeModel()->index(0, 0);
            const QString description = first.data(Qt::AccessibleDescriptionRole).toString();
            if (description.isEmpty())
                faults << QStringLiteral("tree row without its kind");
        }
        ForEveryDialog([&](QtDialogView& view, const QString& id) {
            UnnamedAccessible(QAccessible::queryAccessibleInterface(&view), id, faults);
        });
        for (const QString& f : faults)
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.value(0)));
    }

    void accessKeysAreUniqueInEveryDialog()
    {
        QStringList faults;
        ForEveryDialog([&](QtDialogView& view, const QString& id) {
            for (const QString& f : AccessKeyFaults(view))
                faults << id + QStringLiteral(": ") + f;
        });
        for (const QString& f : faults)
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.value(0)));
    }
};

int main(int argc, char** argv)
{
    // The screen is made before the application: the offscreen platform reads it from a file at start.
    QByteArray spec = qgetenv("BRONDEL_SCREEN");
    if (spec.isEmpty())
        spec = "1024x768@2";
    const QList<QByteArray> parts = spec.split('@');
    const QList<QByteArray> size = parts.value(0).split('x');
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write("{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, \"width\": " + size.value(0) +
               ", \"height\": " + size.value(1) + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_SCALE_FACTOR", parts.value(1, "1"));
    QApplication app(argc, argv);
    ScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreensTest.moc"
