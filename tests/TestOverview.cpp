/*
 * Tests the animal overview beside a right pane. For each list mode, breed and year, they check
 * which rows and separators the overview fills and the counts it shows, along with the cell texts,
 * colours and year choices. They also check how a focused or clicked row reaches the screen on
 * show: it is loaded into the real property sheet, handed to a collecting screen, or ignored. Fake
 * screens record refreshes, picks and breed changes, and one flag models refused input.
 * initTestCase fills one shared database that the pane tests read through fresh SPanes; two tests
 * build their own database instead.
 */
#include "TestSupport.h"

#include "app/Rechts.h"
#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"
#include "controls/QuickList.h"
#include "kit/AnimalCollector.h"
#include "register/Eigenschaften.h"
#include "register/Grunddaten.h"
#include "register/VidovuzevUebersicht.h"

#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <memory>

namespace {

// The second breed name begins with the first; KeptBreedIsNeverAPrefixMatch relies on this.
const QString kRiesen = QStringLiteral("Deutsche Riesen");
const QString kSchecken = QStringLiteral("Deutsche Riesenschecken");

// Every screen but the sheet: counts its refreshes.
class CFakeScreen : public CScreen
{
public:
    using CScreen::CScreen;

    void RefreshView() override
    {
        // The base refresh runs first; FilterChangeRefreshesScreenOnShow counts how often a filter
        // change refreshes the screen on show.
        CScreen::RefreshView();
        ++refreshed;
    }

    // Typed input whose save is refused.
    bool HasUnsavedInput() const override { return unsaved; }
    bool SaveInput() override { return false; }

    // Overview row indexes the screen received; the field sits on every fake screen, so
    // SelectAndClick can check that screens which do not collect stay empty.
    QList<int> taken;
    int refreshed = 0;
    int breedChanged = 0;
    // Set by RefusedPickKeepsTheShownAnimal to pretend the screen holds typed input; SaveInput
    // then fails.
    bool unsaved = false;
};

// The screens that collect clicked animals: records the overview row of each pick.
class CFakeCollector : public CFakeScreen, public CAnimalCollector
{
public:
    using CFakeScreen::CFakeScreen;

    // The litter forms take animals of the young-animal list only.
    void TakeAnimal(const CAnimalPick& pick) override
    {
        // SelectAndClick expects screens 5 and 12 to take nothing from the parent list; here they
        // are recognised by the object names view5 and view12.
        const bool bLitterForm = objectName() == QLatin1String("view5") || objectName() == QLatin1String("view12");
        if (bLitterForm && Overview()->ListMode() != EListMode::Jungtiere)
            return;
        const auto* pOverview = static_cast<const CVidovuzevUebersicht*>(Overview());
        // Records the index of every row whose id matches the pick; separators carry id -1, so
        // they never match a real animal.
        for (int i = 0; i < pOverview->Rows().size(); ++i) {
            if (pOverview->Rows()[i].id == pick.id)
                taken << i;
        }
    }
    // Screen 15 turns this off to model importing; a click on the overview then shows the sheet
    // instead of handing the animal over.
    bool CollectsAnimals() const override { return collects; }
    void OverviewBreedChanged() override { ++breedChanged; }

    bool collects = true;
};

// Selects which screens the pane factory builds as collectors that record picks; every other
// screen except the sheet becomes a plain fake.
bool IsCollecting(EScreen screen)
{
    switch (screen) {
    case EScreen::Schecken:
    case EScreen::Anmeldebogen:
    case EScreen::Zuchtmeldung:
    case EScreen::Stallkarte:
    case EScreen::ExportImport:
    case EScreen::Koerschein:
    case EScreen::Vergleich:
    case EScreen::Bewertungsliste:
        return true;
    default:
        return false;
    }
}

// The overview beside a right pane whose screen 1 is the real property sheet.
struct SPanes
{
    // The factory passed to CRechts builds the real property sheet for Eigenschaften and fakes for
    // all other screens. The overview is sized and shown, so Click can aim at real row rectangles,
    // and then filled with its first list.
    explicit SPanes(CVidovuzevDoc* pDoc)
    {
        overview = std::make_unique<CVidovuzevUebersicht>(pDoc);
        rechts = std::make_unique<CRechts>(pDoc, overview.get(), nullptr,
                                           [](const CScreenInfo& info, CVidovuzevDoc* p, QWidget* parent) -> CScreen* {
                                               if (info.screen == EScreen::Eigenschaften)
                                                   return new CEigenschaften(p, parent);
                                               if (IsCollecting(info.screen))
                                                   return new CFakeCollector(p, parent);
                                               return new CFakeScreen(p, parent);
                                           });
        overview->resize(420, 700);
        overview->show();
        overview->RefreshView();
    }
    // Casts without a check, so it is valid only for screens built by the factory as fakes, never
    // for screen 1.
    CFakeScreen* Fake(int n) const { return static_cast<CFakeScreen*>(rechts->View(EScreen(n))); }
    CEigenschaften* Sheet() const { return static_cast<CEigenschaften*>(rechts->View(EScreen(1))); }
    void Switch(int mode, const QString& year = QString())
    {
        // Every pane test lists the kRiesen breed; the year matters only for the young-animal
        // mode.
        overview->ShowList(static_cast<EListMode>(mode), kRiesen, year);
    }
    void Click(int row)
    {
        CQuickList* pList = overview->List();
        // Aims at the centre of the right-ear column; a mouse click and keyboard focus lead to
        // different results for collecting screens.
        const QRect rect = pList->visualRect(pList->model()->index(row, 1));
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, rect.center());
    }

    std::unique_ptr<CVidovuzevUebersicht> overview;
    std::unique_ptr<CRechts> rechts;
};

// "sex|rechts|links" per row, "-" for a separator.
QStringList Rows(const CVidovuzevUebersicht& overview)
{
    QStringList rows;
    for (const UEBERSICHTZEILE& row : overview.Rows())
        rows << (row.id == -1 ? QStringLiteral("-") : row.cols[0] + '|' + row.cols[1] + '|' + row.cols[2]);
    return rows;
}

QStringList Items(const QComboBox* pBox)
{
    QStringList items;
    for (int i = 0; i < pBox->count(); ++i)
        items << pBox->itemText(i);
    return items;
}

} // namespace

class TestOverview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void Lists_data();
    void Lists();
    void RowTexts();
    void YearCombo();
    void KeptBreedIsNeverAPrefixMatch();
    void FailedCountShowsNothing();
    void SelectAndClick_data();
    void SelectAndClick();
    void UnknownLeftEarLoadsById();
    void RefusedPickKeepsTheShownAnimal_data();
    void RefusedPickKeepsTheShownAnimal();
    void CommandPredicates();
    void FilterChangeRefreshesScreenOnShow();

private:
    int Add(const QString& status, int geschlecht, const QString& rechts, const QString& links,
            const QString& geburt = QString(), int mutterid = -1, const QString& rasse = kRiesen,
            const QString& kurzbemerk = QString(), int stammfarbe = 0);

    CTestMessages m_messages;
    std::unique_ptr<CTestDb> m_pDb;
    int m_nNextId = 1;
    int m_nUnbekId = -1;
};

int TestOverview::Add(const QString& status, int geschlecht, const QString& rechts, const QString& links,
                      const QString& geburt, int mutterid, const QString& rasse, const QString& kurzbemerk,
                      int stammfarbe)
{
    // Ids are given out in call order from 1; for example, the first two bucks get 1 and 2 and the
    // doe M5 gets 3, which the Deckliste row in initTestCase refers to.
    const int id = m_nNextId++;
    m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), status}, {QStringLiteral("geschlecht"), geschlecht},
                      {QStringLiteral("rechts"), rechts}, {QStringLiteral("links"), links},
                      {QStringLiteral("sortlinks"), LeftTattooSortKey(links, geburt)}, {QStringLiteral("rasse"), rasse},
                      {QStringLiteral("farbe"), QString::fromUtf8("weiß")}, {QStringLiteral("geburt"), CVidovuzevDoc::DateParam(geburt)},
                      {QStringLiteral("kurzbemerk"), kurzbemerk}, {QStringLiteral("mutterid"), mutterid},
                      {QStringLiteral("stammfarbe"), stammfarbe}});
    return id;
}

void TestOverview::initTestCase()
{
    m_pDb = std::make_unique<CTestDb>();
    QVERIFY(m_pDb->Dir().IsValid());
    // The overview starts on the breed from the settings row, which RowTexts checks.
    m_pDb->Exec(QStringLiteral("UPDATE Einstellungen SET rasse=? WHERE id=1"), {kRiesen});

    // Parent animals: bucks before does, then right ear (without regard to case), then left ear.
    Add(QStringLiteral("E"), 0, QStringLiteral("Z9"), QStringLiteral("112"));
    Add(QStringLiteral("E"), 0, QStringLiteral("A1"), QStringLiteral("212"));
    const int p4 = Add(QStringLiteral("E"), 1, QStringLiteral("M5"), QStringLiteral("3510"), QString(), -1, kRiesen,
                       QStringLiteral("erste Zeile\nzweite Zeile"), 0x0000FF);
    const int p5 = Add(QStringLiteral("E"), 1, QStringLiteral("b2"), QStringLiteral("45"));
    // Young animals: litters of one doe on two days, two litters on one day, the breeding-year edges.
    Add(QStringLiteral("J"), 0, QStringLiteral("RR"), QStringLiteral("1901"), QStringLiteral("15.11.2009"), p4);
    Add(QStringLiteral("J"), 1, QStringLiteral("RR"), QStringLiteral("1902"), QStringLiteral("15.11.2009"), p4);
    Add(QStringLiteral("J"), 0, QStringLiteral("RR"), QStringLiteral("3001"), QStringLiteral("10.03.2010"), p4);
    Add(QStringLiteral("J"), 1, QStringLiteral("RR"), QStringLiteral("3002"), QStringLiteral("10.03.2010"), p4);
    m_nUnbekId = Add(QStringLiteral("J"), 1, QStringLiteral("RR"), QStringLiteral("unbek."),
                     QStringLiteral("10.03.2010"), p4);
    // A status "Ü" animal is listed both among the parents (as "1,0|A1|3003") and among the 2010
    // young.
    Add(QString::fromUtf8("Ü"), 0, QStringLiteral("A1"), QStringLiteral("3003"), QStringLiteral("10.03.2010"), p5);
    Add(QStringLiteral("J"), 1, QStringLiteral("RR"), QStringLiteral("3004"), QStringLiteral("10.03.2010"), p5);
    // Status M appears among the 2010 young and also in the ancestor list.
    Add(QStringLiteral("M"), 0, QStringLiteral("RR"), QStringLiteral("4001"), QStringLiteral("20.04.2010"), p4);
    // 31 October 2010 is the last day of breeding year 2010; the next animal, born on 1 November
    // 2010, falls into 2011.
    Add(QStringLiteral("J"), 1, QStringLiteral("RR"), QStringLiteral("10001"), QStringLiteral("31.10.2010"), p5);
    Add(QStringLiteral("J"), 0, QStringLiteral("RR"), QStringLiteral("1001"), QStringLiteral("01.11.2010"), p5);
    // November 2005 stays in 2005, while the November 2009 litter counts toward 2010; the later
    // breeding-year start applies only from November 2006 on.
    Add(QStringLiteral("J"), 0, QStringLiteral("RR"), QStringLiteral("11501"), QStringLiteral("15.11.2005"), p5);
    // Ancestors.
    Add(QStringLiteral("A"), 1, QStringLiteral("X1"), QStringLiteral("1"));
    // Other breeds.
    Add(QStringLiteral("E"), 0, QStringLiteral("S1"), QStringLiteral("101"), QString(), -1, kSchecken);
    Add(QStringLiteral("E"), 1, QStringLiteral("AL"), QStringLiteral("201"), QString(), -1, QStringLiteral("Alaska"));
    // A mating in 2008 adds "2008" to the year combo, even though no animal was born that year.
    m_pDb->Exec(QStringLiteral("INSERT INTO Deckliste (ramid, hasid, datum, rasse) VALUES (1, 3, ?, ?)"),
                {CVidovuzevDoc::DateParam(QStringLiteral("01.05.2008")), kRiesen});
}

void TestOverview::Lists_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("bucks");
    QTest::addColumn<int>("does");

    QTest::newRow("parents: one separator before the first doe")
        << 0 << QString()
        << QStringList{"1,0|A1|212", "1,0|A1|3003", "1,0|Z9|112", "-", "0,1|b2|45", "0,1|M5|3510"} << 3 << 2;
    // Sorted by left ear; a new block wherever birth date or mother changes. "unbek." has the
    // smallest key, so it stands apart from its litter; it has no sex but is counted.
    QTest::newRow("young animals 2010: litter blocks, November 2009 to October 2010")
        << 1 << QStringLiteral("2010")
        << QStringList{"|RR|unbek.", "-", "1,0|RR|1901", "0,1|RR|1902", "-", "1,0|RR|3001", "0,1|RR|3002", "-",
                       "1,0|A1|3003", "0,1|RR|3004", "-", "1,0|RR|4001", "-", "0,1|RR|10001"}
        << 4 << 5;
    // The only 2011 animal is the one born on 1 November 2010.
    QTest::newRow("young animals 2011: born 1 November 2010")
        << 1 << QStringLiteral("2011") << QStringList{"1,0|RR|1001"} << 1 << 0;
    QTest::newRow("young animals 2005: November 2005 stays in 2005")
        << 1 << QStringLiteral("2005") << QStringList{"1,0|RR|11501"} << 1 << 0;
    QTest::newRow("young animals 2009: November 2009 belongs to 2010")
        << 1 << QStringLiteral("2009") << QStringList{} << 0 << 0;
    // The ancestor list holds the status M buck 4001 and the status A doe X1 1.
    QTest::newRow("ancestors: statuses A and M")
        << 2 << QString() << QStringList{"1,0|RR|4001", "-", "0,1|X1|1"} << 1 << 1;
}

void TestOverview::Lists()
{
    QFETCH(int, mode);
    QFETCH(QString, year);
    QFETCH(QStringList, rows);
    QFETCH(int, bucks);
    QFETCH(int, does);

    SPanes panes(&m_pDb->Doc());
    panes.Switch(mode, year);
    CVidovuzevUebersicht& o = *panes.overview;
    QCOMPARE(o.Breed(), kRiesen);
    if (!year.isEmpty())
        QCOMPARE(o.Year(), year);
    QCOMPARE(Rows(o), rows);
    QCOMPARE(o.List()->GetItemCount(), rows.size());
    QCOMPARE(o.BuckCount(), bucks);
    QCOMPARE(o.DoeCount(), does);
    QCOMPARE(o.TotalCount(), bucks + does);
    // The label "1188" shows the sum of bucks and does.
    QCOMPARE(o.findChild<QLabel*>(QStringLiteral("1188"))->text(), QString::number(bucks + does));
}

void TestOverview::RowTexts()
{
    SPanes panes(&m_pDb->Doc());
    CVidovuzevUebersicht& o = *panes.overview;
    // Right after the first show: parent animals of the settings' breed.
    QCOMPARE(int(o.ListMode()), 0);
    QCOMPARE(o.Breed(), kRiesen);
    // The breed combo lists every breed in the database in alphabetical order, not only the breeds
    // of the current list.
    QCOMPARE(Items(o.BreedCombo()), (QStringList{"Alaska", kRiesen, kSchecken}));

    // The last parent row is M5 3510, whose short remark has two lines; the cell and its tooltip
    // show only the first line.
    const int last = o.Rows().size() - 1;
    QCOMPARE(o.Rows()[last].cols[4], QStringLiteral("erste Zeile"));
    QLITEMDATA* pCell = o.List()->GetCellData(last, 4);
    QCOMPARE(pCell->text, QStringLiteral("erste Zeile"));
    QCOMPARE(pCell->toolTip, QStringLiteral("erste Zeile"));
    // The stored colour 0x0000FF is shown as QColor(0, 0, 255); row 0 has colour 0 and is drawn
    // black.
    QCOMPARE(pCell->textColor, QColor(0, 0, 255));
    QCOMPARE(o.List()->GetCellData(0, 1)->textColor, QColor(Qt::black));

    // Typed-prefix search runs on the right ear.
    QCOMPARE(o.List()->FindItem(QStringLiteral("z"), 0), 2);

    // The last heading is shown whole, and the columns still fit the 330 pixels the
    // overview starts with.
    const QHeaderView* pHeader = o.List()->horizontalHeader();
    const int margin = pHeader->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, pHeader);
    QVERIFY(pHeader->sectionSize(4) >= pHeader->fontMetrics().horizontalAdvance(QStringLiteral("Kurz-Bemerkung")) + 2 * margin);
    QVERIFY(pHeader->length() <= 330 - 8);
}

void TestOverview::YearCombo()
{
    SPanes panes(&m_pDb->Doc());
    CVidovuzevUebersicht& o = *panes.overview;
    const QString current = QString::number(QDate::currentDate().year());
    // Birth years, mating years and the next year for births from November 2006 on.
    QStringList expected{"2005", "2008", "2009", "2010", "2011"};
    if (!expected.contains(current))
        expected << current;
    QCOMPARE(Items(o.YearCombo()), expected);
    QCOMPARE(o.YearCombo()->currentText(), current);
    QCOMPARE(o.Year(), current);
}

void TestOverview::KeptBreedIsNeverAPrefixMatch()
{
    CTestDb db;
    int id = 0;
    // Both the ancestor breeds, Angora and Schecken, differ from kRiesen; the Schecken name starts
    // with kRiesen.
    for (const auto& [status, rasse] : {std::pair{"E", kRiesen}, std::pair{"A", QStringLiteral("Angora")},
                                        std::pair{"A", kSchecken}, std::pair{"E", kSchecken}})
        db.AddAnimal({{QStringLiteral("id"), ++id}, {QStringLiteral("status"), QString::fromLatin1(status)},
                      {QStringLiteral("geschlecht"), 0}, {QStringLiteral("rechts"), QStringLiteral("R")},
                      {QStringLiteral("links"), QStringLiteral("1")}, {QStringLiteral("rasse"), rasse}});
    CVidovuzevUebersicht o(&db.Doc());
    o.RefreshView();
    o.ShowList(EListMode::Elterntiere, kRiesen);
    QCOMPARE(o.Breed(), kRiesen);

    // The ancestors hold no "Deutsche Riesen": the first breed, not the one that begins alike.
    o.ShowList(EListMode::Ahnen, kRiesen);
    QCOMPARE(o.BreedCombo()->currentText(), QStringLiteral("Angora"));
    QCOMPARE(o.Breed(), QStringLiteral("Angora"));

    // Breeds compare without regard to case.
    o.ShowList(EListMode::Ahnen, QStringLiteral("deutsche riesenschecken"));
    QCOMPARE(o.Breed(), kSchecken);
    // Only the status A Schecken animal is an ancestor of that breed, and it is a buck.
    QCOMPARE(o.BuckCount(), 1);
}

void TestOverview::FailedCountShowsNothing()
{
    CTestDb db;
    CVidovuzevUebersicht o(&db.Doc());
    o.RefreshView();
    // On an empty database the count label shows 0.
    QCOMPARE(o.findChild<QLabel*>(QStringLiteral("1133"))->text(), QStringLiteral("0"));

    // Renaming the table makes the overview's queries fail. The refill must then leave the count
    // labels empty, the rows empty and the year combo without a "-1".
    db.Exec(QStringLiteral("ALTER TABLE Vidovuzev RENAME TO weg"));
    o.Refill();
    for (const char* id : {"1133", "1134", "1188"})
        QCOMPARE(o.findChild<QLabel*>(QString::fromLatin1(id))->text(), QString());
    QVERIFY(o.Rows().isEmpty());
    QVERIFY(!Items(o.YearCombo()).contains(QStringLiteral("-1")));
    db.Exec(QStringLiteral("ALTER TABLE weg RENAME TO Vidovuzev"));
}

void TestOverview::SelectAndClick_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<bool>("click");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("shown");       // screen on show afterwards
    QTest::addColumn<QString>("loaded");  // left ear the sheet loaded, empty = none
    QTest::addColumn<int>("taken");       // row the screen received, -1 = none

    // Parent list: 0 A1 212, 1 A1 3003, 2 Z9 112, 3 separator, 4 b2 45, 5 M5 3510.
    // Young animals 2010: 0 unbek., 1 separator, 2 1901, ...
    QTest::newRow("address book, click: sheet") << 2 << 0 << false << true << 2 << 1 << "112" << -1;
    QTest::newRow("address book, keyboard: sheet") << 2 << 0 << false << false << 4 << 1 << "45" << -1;
    QTest::newRow("sheet on show, click") << 1 << 0 << false << true << 0 << 1 << "212" << -1;
    // A focused separator loads nothing and keeps screen 2 on show.
    QTest::newRow("separator selected: nothing") << 2 << 0 << false << false << 3 << 2 << "" << -1;
    // A collecting screen takes an animal only from a mouse click; keyboard focus hands nothing
    // over.
    QTest::newRow("kinship, keyboard: nothing") << 18 << 0 << false << false << 0 << 18 << "" << -1;
    QTest::newRow("kinship, click: handed over") << 18 << 0 << false << true << 0 << 18 << "" << 0;
    QTest::newRow("show entry form, click") << 11 << 0 << false << true << 1 << 11 << "" << 1;
    QTest::newRow("hutch cards, click on separator: nothing") << 14 << 0 << false << true << 3 << 14 << "" << -1;
    QTest::newRow("hutch cards, keyboard: nothing") << 14 << 0 << false << false << 0 << 14 << "" << -1;
    QTest::newRow("Körschein, click") << 17 << 0 << false << true << 5 << 17 << "" << 5;
    QTest::newRow("evaluation list, click") << 21 << 0 << false << true << 4 << 21 << "" << 4;
    // Litter forms 12 and 5 ignore the parent list but take young animals; row 2 of the 2010 young
    // is 1901.
    QTest::newRow("litter report, parents: nothing at all") << 12 << 0 << false << true << 0 << 12 << "" << -1;
    QTest::newRow("litter report, young animals") << 12 << 1 << false << true << 2 << 12 << "" << 2;
    QTest::newRow("spotted registration, parents: nothing") << 5 << 0 << false << true << 0 << 5 << "" << -1;
    QTest::newRow("spotted registration, young animals") << 5 << 1 << false << true << 2 << 5 << "" << 2;
    // The same screen collects when exporting, but when importing, a click switches to the sheet
    // instead.
    QTest::newRow("export screen exporting, click") << 15 << 0 << true << true << 0 << 15 << "" << 0;
    QTest::newRow("export screen importing, click: sheet") << 15 << 0 << false << true << 0 << 1 << "212" << -1;
    QTest::newRow("vaccination list, click: sheet") << 6 << 0 << false << true << 2 << 1 << "112" << -1;
}

void TestOverview::SelectAndClick()
{
    QFETCH(int, screen);
    QFETCH(int, mode);
    QFETCH(bool, exporting);
    QFETCH(bool, click);
    QFETCH(int, row);
    QFETCH(int, shown);
    QFETCH(QString, loaded);
    QFETCH(int, taken);

    SPanes panes(&m_pDb->Doc());
    panes.Switch(mode, mode == 1 ? QStringLiteral("2010") : QString());
    panes.rechts->ShowView(EScreen(screen));
    if (screen == 15)
        static_cast<CFakeCollector*>(panes.Fake(screen))->collects = exporting;
    if (click) {
        panes.Click(row);
    } else {
        panes.overview->List()->setFocus();
        panes.overview->List()->SetFocusedItem(row);
    }
    // The focused row follows the input in every case, including a separator.
    QCOMPARE(panes.overview->FocusedRow(), row);

    QCOMPARE(int(panes.rechts->CurrentView()), shown);
    CGrunddaten* pPage = panes.Sheet()->m_pGrunddaten;
    QCOMPARE(pPage->m_strLinks, loaded);
    if (!loaded.isEmpty())
        QCOMPARE(pPage->m_strRasse, kRiesen);
    // Every screen from 2 to 21 is a fake; only the screen on show may hold the expected row, and
    // all others must stay empty.
    for (int n = 2; n <= 21; ++n) {
        const QList<int> expected = n == screen && taken >= 0 ? QList<int>{taken} : QList<int>{};
        QCOMPARE(panes.Fake(n)->taken, expected);
    }
}

void TestOverview::UnknownLeftEarLoadsById()
{
    SPanes panes(&m_pDb->Doc());
    CGrunddaten* pPage = panes.Sheet()->m_pGrunddaten;
    // Screen 2 is on show, so focusing a row switches the pane to the sheet.
    panes.rechts->ShowView(EScreen(2));
    panes.Switch(1, QStringLiteral("2010"));
    panes.overview->List()->SetFocusedItem(0);
    QCOMPARE(int(panes.rechts->CurrentView()), 1);
    // The left ear "unbek." cannot identify the animal, so the sheet loads it by its stored id
    // instead.
    QVERIFY(pPage->m_bByStoredId);
    QCOMPARE(pPage->m_nStoredId, m_nUnbekId);
    QCOMPARE(pPage->CurrentAnimalId(), m_nUnbekId);

    // Status M in the ancestor list: by ears and breed.
    panes.Switch(2);
    panes.overview->List()->SetFocusedItem(0);
    QVERIFY(!pPage->m_bByStoredId);
    QCOMPARE(pPage->m_strLinks, QStringLiteral("4001"));
}

void TestOverview::RefusedPickKeepsTheShownAnimal_data()
{
    QTest::addColumn<int>("screen"); // the screen with the typed input
    // 1 answers "Ja", -1 "Abbrechen" and 0 "Nein", as the row names and the later "Nein" step
    // show.
    QTest::addColumn<int>("answer"); // to "Jetzt speichern?"
    QTest::addColumn<int>("focused"); // the overview's row afterwards
    QTest::newRow("sheet, Ja and the save refused") << 1 << 1 << 0;
    QTest::newRow("sheet, Abbrechen") << 1 << -1 << 0;
    // No animal is shown there: no row stays highlighted.
    QTest::newRow("other screen, Ja and the save refused") << 2 << 1 << -1;
    QTest::newRow("other screen, Abbrechen") << 2 << -1 << -1;
}

// The user keeps typed input instead of the clicked animal: the overview highlights what
// the right pane shows, and a second click on the same animal asks again.
void TestOverview::RefusedPickKeepsTheShownAnimal()
{
    QFETCH(int, screen);
    QFETCH(int, answer);
    QFETCH(int, focused);
    SPanes panes(&m_pDb->Doc());
    CGrunddaten* pPage = panes.Sheet()->m_pGrunddaten;
    const qint64 first = panes.overview->Rows()[0].id;
    const qint64 second = panes.overview->Rows()[1].id;
    // No input has been typed yet, so the first click loads row 0 without any question.
    panes.Click(0);
    QCOMPARE(pPage->m_nStoredId, first);
    if (screen == 1) {
        // Without the left ear the save is refused.
        pPage->findChild<QLineEdit*>(QStringLiteral("1029"))->clear();
    } else {
        panes.rechts->ShowView(EScreen(screen));
        panes.Fake(screen)->unsaved = true;
    }

    m_messages.shown.clear();
    // The answer is queued for the question the next click raises.
    m_messages.answers = {answer};
    panes.Click(1);
    // After the refused pick, the pane stays on the screen with the input and the sheet keeps the
    // first animal. The focus returns to row 0 when the sheet is on show and is cleared on any
    // other screen.
    QCOMPARE(int(panes.rechts->CurrentView()), screen);
    QCOMPARE(pPage->m_nStoredId, first);
    QCOMPARE(panes.overview->FocusedRow(), focused);
    const QString question = QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?");
    QCOMPARE(m_messages.shown.first(), question);
    if (screen == 1)
        QCOMPARE(pPage->findChild<QLineEdit*>(QStringLiteral("1029"))->text(), QString());

    // The clicked animal again: asked again, and "Nein" shows it.
    m_messages.shown.clear();
    m_messages.answers = {0};
    panes.Click(1);
    QCOMPARE(m_messages.shown, QStringList{question});
    QCOMPARE(int(panes.rechts->CurrentView()), 1);
    QCOMPARE(pPage->m_nStoredId, second);
    QCOMPARE(panes.overview->FocusedRow(), 1);
}

void TestOverview::CommandPredicates()
{
    SPanes panes(&m_pDb->Doc());
    CVidovuzevUebersicht& o = *panes.overview;
    panes.rechts->ShowView(EScreen(14)); // no sheet switch while the predicates are probed

    // Parents: the lists print, the sales list does not; a separator is no selected animal.
    QVERIFY(o.HasRows());
    QVERIFY(!o.CanPrintSalesList());
    // Right after the first fill no row is focused, so no animal is selected.
    QVERIFY(!o.IsAnimalSelected());
    // Row 3 of the parent list is the separator between bucks and does.
    o.List()->SetFocusedItem(3);
    QVERIFY(!o.IsAnimalSelected());
    o.List()->SetFocusedItem(0);
    QVERIFY(o.IsAnimalSelected());

    // Young animals: the sales list prints; a left ear "unbek." has no sex and counts as no selection.
    panes.Switch(1, QStringLiteral("2010"));
    QVERIFY(!o.IsAnimalSelected()); // a refill keeps no selection
    QVERIFY(o.CanPrintSalesList());
    o.List()->SetFocusedItem(0);
    QCOMPARE(o.Rows()[0].cols[2], QStringLiteral("unbek."));
    // The row counts as an animal row but not as a selected animal, because its sex column is
    // empty.
    QVERIFY(o.Rows()[0].IsAnimalRow());
    QVERIFY(!o.IsAnimalSelected());

    // An empty list: nothing to print.
    panes.Switch(1, QStringLiteral("2009"));
    QVERIFY(!o.HasRows());
    QVERIFY(!o.CanPrintSalesList());
}

void TestOverview::FilterChangeRefreshesScreenOnShow()
{
    SPanes panes(&m_pDb->Doc());
    CVidovuzevUebersicht& o = *panes.overview;

    panes.rechts->ShowView(EScreen(6));
    CFakeScreen* pImpf = panes.Fake(6);
    const int before = pImpf->refreshed;
    // The radio button "1190" switches to the ancestor list, which has three rows including the
    // separator; the screen on show is refreshed once.
    o.findChild<QRadioButton*>(QStringLiteral("1190"))->click();
    QCOMPARE(int(o.ListMode()), 2);
    QCOMPARE(Rows(o).size(), 3);
    QCOMPARE(pImpf->refreshed, before + 1);

    // The year combo refills the young animals.
    o.findChild<QRadioButton*>(QStringLiteral("1187"))->click();
    QCOMPARE(pImpf->refreshed, before + 2);
    const int index = o.YearCombo()->findText(QStringLiteral("2011"));
    o.YearCombo()->setCurrentIndex(index);
    // The activated signal is emitted by hand because setCurrentIndex does not emit it; only this
    // signal refills the list with the 2011 young.
    emit o.YearCombo()->activated(index);
    QCOMPARE(Rows(o), QStringList{"1,0|RR|1001"});
    QCOMPARE(pImpf->refreshed, before + 3);

    // A new breed empties the show entry form.
    panes.rechts->ShowView(EScreen(11));
    // The radio button "1186" returns to the parents; the Alaska breed then holds only the doe AL
    // 201.
    o.findChild<QRadioButton*>(QStringLiteral("1186"))->click();
    const int alaska = o.BreedCombo()->findText(QStringLiteral("Alaska"));
    o.BreedCombo()->setCurrentIndex(alaska);
    emit o.BreedCombo()->activated(alaska);
    QCOMPARE(Rows(o), QStringList{"0,1|AL|201"});
    // Only the collecting screen on show hears about the breed change; screen 6 is a plain fake,
    // and its counter never changes.
    QCOMPARE(panes.Fake(11)->breedChanged, 1);
    QCOMPARE(pImpf->breedChanged, 0);
}

QTEST_MAIN(TestOverview)
#include "TestOverview.moc"
