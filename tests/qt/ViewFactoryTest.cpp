// Every dialog class has a view, and every item kind an editor with a view: a forgotten row would otherwise only
// show up when a user opens that dialog (the port then warns and cancels).
#include "QtTestSupport.h"

#include "DialogCases.h"
#include "model/ItemKinds.h"
#include "editors/EditProperties.h"
#include "qt/ViewFactory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Builds each dialog's view instead of running it, and records what it was asked to show.
class CViewMakingPort : public CScriptedQtPort
{
public:
    // The view is made and thrown away within one statement, and what stays is whether there was
    // one. Answering Cancel lets the calling editor finish at once, as if the user had backed out.
    int RunModal(CDialog& dialog) override
    {
        shown.push_back(dialog.DialogName());
        withView.push_back(MakeView(dialog, nullptr) != nullptr);
        return DialogCancel;
    }
    std::vector<std::string> shown;
    // Runs parallel to the names: entry i of both lists belongs to the same RunModal call, so they
    // must be cleared together.
    std::vector<bool> withView;
};

// The names the dialog classes give themselves, read from their headers: a class added later is found without
// anyone listing it. A header whose DialogName overrides do not each come with an Id goes into `unnamed`.
std::set<std::string> DialogIdsInTheSources(std::vector<std::string>& unnamed)
{
    namespace fs = std::filesystem;
    // The source folders are looked up next to the samples folder, so this test needs the source
    // tree at run time and not just the built program.
    const fs::path root = fs::path(BRONDEL_SAMPLES).parent_path();
    // The search is plain text, so a header has to spell the declaration exactly like this, spaces
    // included, to be counted. As a variable name "override" is legal, since C++ reserves it only
    // in certain positions.
    const std::string override = "DialogName() const override";
    const std::string id = "static constexpr char Id[] = \"";
    std::set<std::string> ids;
    // Only these folders are searched, and not their subfolders. A dialog header placed elsewhere
    // goes unnoticed until its folder is added here.
    for (const char* folder : {"ui", "session", "tools", "reports", "editors", "editing", "shell"}) {
        for (const auto& file : fs::directory_iterator(root / folder)) {
            if (file.path().extension() != ".h")
                continue;
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            std::size_t overrides = 0;
            for (std::size_t at = s.find(override); at != std::string::npos; at = s.find(override, at + 1))
                ++overrides;
            std::size_t named = 0;
            // Counts the matches in the loop header while the body collects the names. Two equal
            // names fall together in the set but still count as two here.
            for (std::size_t at = s.find(id); at != std::string::npos; at = s.find(id, at + 1), ++named) {
                // The pattern ends with the opening quote, so the name starts right after it and
                // runs to the next quote: a declaration ending in "Sample" yields the six letters
                // between the quotes.
                const std::size_t start = at + id.size();
                ids.insert(s.substr(start, s.find('"', start) - start));
            }
            // Compares counts, not classes: a header with two overrides and one Id gives 2 against
            // 1 and is reported by its file name.
            if (overrides != named)
                unnamed.push_back(file.path().filename().string());
        }
    }
    return ids;
}
} // namespace

class ViewFactoryTest : public QObject
{
    Q_OBJECT

private slots:
    void everyDialogClassHasAViewNamedAfterIt()
    {
        CSampleGame game;
        game.catalogue.shipsAllowed = 1;
        CScriptedQtPort port;
        std::set<std::string> opened;
        for (const CDialogCase& c : DialogCases()) {
            std::unique_ptr<CDialog> dialog = c.make(game, port);
            // QCOMPARE compares two C strings by their text and not by address, so the name may
            // come from a different literal.
            QCOMPARE(dialog->DialogName(), c.id);
            std::unique_ptr<QtDialogView> view = MakeView(*dialog, nullptr);
            QVERIFY2(view, c.id);
            QCOMPARE(view->objectName(), QString::fromLatin1(c.id));
            // Opening shows the fields through the view, which must be able to draw them.
            dialog->AttachView(view.get());
            dialog->Open();
            // The view is declared after the dialog and is destroyed first, so the dialog must let
            // go of it before this round ends.
            dialog->AttachView(nullptr);
            opened.insert(c.id);
        }
        std::vector<std::string> unnamed;
        const std::set<std::string> ids = DialogIdsInTheSources(unnamed);
        // The message may be put together even when the check passes, so front() is called only if
        // the list has an entry.
        QVERIFY2(unnamed.empty(), qPrintable(QStringLiteral("a dialog class without its Id in ") +
                                             QString::fromStdString(unnamed.empty() ? "" : unnamed.front())));
        for (const std::string& id : ids)
            QVERIFY2(opened.count(id), qPrintable(QStringLiteral("no case opens dialog ") + QString::fromStdString(id)));
        // The loop has shown that all names from the headers were opened. Equal sizes then make
        // the two sets the same, so a case whose name appears in no searched header fails here.
        QCOMPARE(opened.size(), ids.size());
    }

    void aDialogOfAnotherClassGetsNoView()
    {
        struct CUnknownDlg : CDialog
        {
            const char* DialogName() const override { return "Unknown"; }
        } unknown;
        // A null result is what tells a caller that there is no view for the class, so the factory
        // must not fall back to some general one.
        QVERIFY(!MakeView(unknown, nullptr));
    }

    void everyItemKindHasAnEditorWithAView()
    {
        CSampleGame game;
        game.catalogue.shipsAllowed = 1;
        CViewMakingPort port;
        for (const CItemKind& row : ItemKinds()) {
            const COobNode* node = game.FirstOf(row.kind);
            QVERIFY2(node, qPrintable(QStringLiteral("the sample holds no ") + QLatin1String(row.singular)));
            CEditContext context{port, game.catalogue, game.workspace, game.tree, [] {}};
            QVERIFY2(HasEditor(context, *node), row.singular);
            port.shown.clear();
            port.withView.clear();
            QVERIFY(!EditNodeItem(context, *node));
            QVERIFY2(port.shown.size() == 1, row.singular);
            QVERIFY2(port.withView.front(),
                     qPrintable(QLatin1String(row.singular) + QStringLiteral(": no view for ") +
                                QString::fromStdString(port.shown.front())));
        }
    }
};

QTEST_MAIN(ViewFactoryTest)
#include "ViewFactoryTest.moc"
