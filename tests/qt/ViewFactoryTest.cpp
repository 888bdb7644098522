// Every dialog class has a view, and every item kind an editor with a view: a forgotten row would otherwise only
// show up when a user opens that dialog (the port then warns and cancels).
#include "QtTestSupport.h"

#include "catalogue/Catalogue.h"
#include "editing/SaveTemplateDlg.h"
#include "editing/SelectTemplateDlg.h"
#include "editors/AddListDlg.h"
#include "editors/EditGunboatDlg.h"
#include "editors/EditIndianLeaderDlg.h"
#include "editors/EditLeaderDlg.h"
#include "editors/EditProperties.h"
#include "editors/EditShipDlg.h"
#include "editors/EditStructureDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/EditUnitDlg.h"
#include "editors/SelectPictureDlg.h"
#include "model/Gunboat.h"
#include "model/IndianLeader.h"
#include "model/ItemKinds.h"
#include "model/Leader.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "model/Ship.h"
#include "model/Supply.h"
#include "model/Unit.h"
#include "qt/ViewFactory.h"
#include "reports/GetDataDlg.h"
#include "reports/UpdateSpreadsheetDlg.h"
#include "shell/AboutDlg.h"
#include "shell/MainDlg.h"
#include "shell/WorkspacePropsDlg.h"
#include "tools/AttachOobDlg.h"
#include "tools/AttachedListDlg.h"
#include "tools/FindItemDlg.h"
#include "tools/StructureSummaryDlg.h"
#include "ui/UnitClassDlg.h"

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
    int RunModal(CDialog& dialog) override
    {
        shown.push_back(dialog.DialogName());
        withView.push_back(MakeView(dialog, nullptr) != nullptr);
        return DialogCancel;
    }
    std::vector<std::string> shown;
    std::vector<bool> withView;
};

// The names the dialog classes give themselves, read from their headers: a class added later is found without
// anyone listing it. A header whose DialogName overrides do not each come with an Id goes into `unnamed`.
std::set<std::string> DialogIdsInTheSources(std::vector<std::string>& unnamed)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(BRONDEL_SAMPLES).parent_path();
    const std::string override = "DialogName() const override";
    const std::string id = "static constexpr char Id[] = \"";
    std::set<std::string> ids;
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
            for (std::size_t at = s.find(id); at != std::string::npos; at = s.find(id, at + 1), ++named) {
                const std::size_t start = at + id.size();
                ids.insert(s.substr(start, s.find('"', start) - start));
            }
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

    struct CDialogCase
    {
        const char* id;
        std::function<std::unique_ptr<CDialog>(CSampleGame&, CUserPort&)> make;
    };

    template <class Dlg> static CDialogCase Case(std::function<std::unique_ptr<CDialog>(CSampleGame&, CUserPort&)> make)
    {
        return {Dlg::Id, std::move(make)};
    }

    // One of every dialog class, each on the sample game.
    static std::vector<CDialogCase> DialogCases()
    {
        using G = CSampleGame;
        using P = CUserPort;
        return {
            Case<CMainDlg>([](G& g, P& p) { return std::make_unique<CMainDlg>(p, g.sample.Executable()); }),
            Case<CWorkspacePropsDlg>(
                [](G& g, P& p) { return std::make_unique<CWorkspacePropsDlg>(p, g.workspace, g.sample.Folder()); }),
            Case<CAttachOobDlg>(
                [](G& g, P& p) { return std::make_unique<CAttachOobDlg>(p, g.catalogue, g.sample.Folder()); }),
            Case<CAttachedListDlg>([](G& g, P&) { return std::make_unique<CAttachedListDlg>(g.catalogue); }),
            Case<CAboutDlg>([](G&, P&) { return std::make_unique<CAboutDlg>(); }),
            Case<CUnitClassDlg>([](G&, P&) { return std::make_unique<CUnitClassDlg>("U 10 3 NEW MUSKET 0 0 x"); }),
            Case<CAddListDlg>([](G& g, P&) { return std::make_unique<CAddListDlg>(g.catalogue, 1, 3, "", 0); }),
            Case<CSaveTemplateDlg>([](G& g, P&) {
                return std::make_unique<CSaveTemplateDlg>(g.catalogue, g.tree, *g.FirstOf(RecordKind::Structure));
            }),
            Case<CSelectTemplateDlg>([](G& g, P&) { return std::make_unique<CSelectTemplateDlg>(g.catalogue); }),
            Case<CEditUnitDlg>([](G& g, P& p) {
                return std::make_unique<CEditUnitDlg>(p, g.catalogue, g.workspace, g.First<CUnit>(RecordKind::Unit));
            }),
            Case<CEditLeaderDlg>([](G& g, P& p) {
                return std::make_unique<CEditLeaderDlg>(p, g.catalogue, g.workspace,
                                                        g.First<CLeader>(RecordKind::Leader));
            }),
            Case<CEditIndianLeaderDlg>([](G& g, P& p) {
                return std::make_unique<CEditIndianLeaderDlg>(p, g.catalogue, g.workspace,
                                                              g.First<CIndianLeader>(RecordKind::IndianLeader));
            }),
            Case<CEditSupplyDlg>([](G& g, P& p) {
                return std::make_unique<CEditSupplyDlg>(p, g.catalogue, g.workspace,
                                                        g.First<CSupply>(RecordKind::Supply));
            }),
            Case<CEditStructureDlg>([](G& g, P& p) {
                const COobNode* node = g.FirstOf(RecordKind::Structure);
                return std::make_unique<CEditStructureDlg>(p, g.catalogue, g.workspace, *node->Item(), g.tree, node);
            }),
            Case<CEditShipDlg>([](G& g, P& p) {
                return std::make_unique<CEditShipDlg>(p, g.catalogue, g.workspace, g.First<CShip>(RecordKind::Ship));
            }),
            Case<CEditGunboatDlg>([](G& g, P& p) {
                return std::make_unique<CEditGunboatDlg>(p, g.catalogue, g.workspace,
                                                         g.First<CGunboat>(RecordKind::Gunboat));
            }),
            Case<CSelectPictureDlg>([](G&, P& p) { return std::make_unique<CSelectPictureDlg>(p); }),
            Case<CStructureSummaryDlg>([](G& g, P&) {
                return std::make_unique<CStructureSummaryDlg>(g.catalogue, g.tree, CStructureSummaryDlg::Mode::Armies,
                                                              g.FirstOf(RecordKind::Army));
            }),
            Case<CFindItemDlg>([](G& g, P&) { return std::make_unique<CFindItemDlg>(g.tree); }),
            Case<CGetDataDlg>([](G& g, P& p) { return std::make_unique<CGetDataDlg>(p, g.sample.Folder()); }),
            Case<CUpdateSpreadsheetDlg>([](G&, P&) {
                return std::make_unique<CUpdateSpreadsheetDlg>("1 item changes, 0 rows skipped",
                                                               std::vector<std::string>{"1st Foot: strength 10 -> 14"},
                                                               std::vector<std::string>{});
            }),
        };
    }

private slots:
    void everyDialogClassHasAViewNamedAfterIt()
    {
        CSampleGame game;
        game.catalogue.shipsAllowed = 1;
        CScriptedQtPort port;
        std::set<std::string> opened;
        for (const CDialogCase& c : DialogCases()) {
            std::unique_ptr<CDialog> dialog = c.make(game, port);
            QCOMPARE(dialog->DialogName(), c.id);
            std::unique_ptr<QtDialogView> view = MakeView(*dialog, nullptr);
            QVERIFY2(view, c.id);
            QCOMPARE(view->objectName(), QString::fromLatin1(c.id));
            // Opening shows the fields through the view, which must be able to draw them.
            dialog->AttachView(view.get());
            dialog->Open();
            dialog->AttachView(nullptr);
            opened.insert(c.id);
        }
        std::vector<std::string> unnamed;
        const std::set<std::string> ids = DialogIdsInTheSources(unnamed);
        QVERIFY2(unnamed.empty(), qPrintable(QStringLiteral("a dialog class without its Id in ") +
                                             QString::fromStdString(unnamed.empty() ? "" : unnamed.front())));
        for (const std::string& id : ids)
            QVERIFY2(opened.count(id), qPrintable(QStringLiteral("no case opens dialog ") + QString::fromStdString(id)));
        QCOMPARE(opened.size(), ids.size());
    }

    void aDialogOfAnotherClassGetsNoView()
    {
        struct CUnknownDlg : CDialog
        {
            const char* DialogName() const override { return "Unknown"; }
        } unknown;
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
