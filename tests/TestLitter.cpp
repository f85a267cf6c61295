// Litter entry: the left-ear rules, stepping through the young animals and
// saving a litter into the overview's breeding year.
#include "TestSupport.h"
#include "app/Rechts.h"
#include "kit/VidovuzevDoc.h"
#include "register/Jungtier.h"
#include "register/VidovuzevUebersicht.h"
#include "store/TattooRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Tests the litter entry screen against a test database: first the plain functions that propose
// and advance the left ear and pick a litter's breeding year, then end-to-end runs that type a
// litter into the CJungtier screen, step through its young animals with the next button and save.
// SLitterFixture writes settings and parent animals, then wires a CVidovuzevUebersicht overview to
// a CRechts pane showing the young-animal screen. The tests drive that screen's widgets directly
// and check the Vidovuzev table, the overview's rows and the message texts captured by
// CTestMessages. kRex is the one breed shared by the settings, the parents and the overview
// assertions.
const QString kRex = QStringLiteral("Rex");

// A database with two bucks and two does of Rex, the breeder "Hans Muster" with the
// club mark "K12" in the settings, and the real right pane beside the overview.
struct SLitterFixture : CTestDb
{
    // Data is written before the overview is created and refreshed, and the pane shows the screen
    // only after that; qobject_cast leaves screen null if that view is not a CJungtier, which
    // LittersInTheirBreedingYear checks first.
    SLitterFixture()
    {
        // Row 1 of Einstellungen supplies K12, which later appears as every young animal's right
        // ear, and the breeder name expected in the züchter column of saved young animals.
        Exec(QString::fromUtf8("UPDATE Einstellungen SET rechts='K12', züchter='Hans Muster', rasse=? WHERE id=1"), {kRex});
        // Only buck V1 gets a nonzero stammfarbe, so the 255 stored on a saved litter can come
        // only from its father.
        AddParent(1, 0, QStringLiteral("V1"), QStringLiteral("111"), 255);
        AddParent(2, 0, QStringLiteral("V2"), QStringLiteral("112"), 0);
        AddParent(3, 1, QStringLiteral("M1"), QStringLiteral("211"), 0);
        AddParent(4, 1, QStringLiteral("M2"), QStringLiteral("212"), 0);
        overview = std::make_unique<CVidovuzevUebersicht>(&Doc());
        rechts = std::make_unique<CRechts>(&Doc(), overview.get());
        overview->RefreshView();
        rechts->ShowView(EScreen(10));
        screen = qobject_cast<CJungtier*>(rechts->View(EScreen(10)));
    }

    // Parents get status E and sortlinks 0; bucks use sex 0 and does sex 1. The parent combos list
    // them as right ear, two spaces, left ear, e.g. "V1  111", which is the text the tests pass to
    // EnterLitter.
    void AddParent(int id, int sex, const QString& rechts, const QString& links, int stammfarbe)
    {
        AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("E")},
                   {QStringLiteral("geschlecht"), sex}, {QStringLiteral("rechts"), rechts}, {QStringLiteral("links"), links},
                   {QStringLiteral("sortlinks"), 0}, {QStringLiteral("rasse"), kRex},
                   {QStringLiteral("geburt"), QStringLiteral("2010-03-01")}, {QStringLiteral("stammfarbe"), stammfarbe}});
    }
    // Counts rows of the Vidovuzev table only.
    int Count(const QString& where) { return CTestDb::Count(QStringLiteral("Vidovuzev"), where); }

    // Types the litter's head as the user would.
    void EnterLitter(const QString& date, const QString& size, const QString& bucks, const QString& does,
                     const QString& father, const QString& mother, bool bUnknown = false)
    {
        // The date is left by Tab before the counts are typed; LittersInTheirBreedingYear checks
        // that a typed 14.3.12 then reads 14.03.2012.
        QTest::keyClicks(screen->m_pWurfdatum, date);
        LeaveByTab(screen->m_pWurfdatum);
        QTest::keyClicks(screen->m_pWurfstaerke, size);
        QTest::keyClicks(screen->m_pRammler, bucks);
        QTest::keyClicks(screen->m_pHaesinnen, does);
        // findText gives -1 for a name not in the combo, and index -1 leaves the combo with no
        // selection.
        screen->m_pVater->setCurrentIndex(screen->m_pVater->findText(father));
        screen->m_pMutter->setCurrentIndex(screen->m_pMutter->findText(mother));
        // A click toggles the box, so calling this on a screen where it is already ticked would
        // untick it.
        if (bUnknown)
            screen->m_pTaeto->click();
    }

    // Collects each message text shown during a test in shown and supplies the queued answers to
    // questions.
    CTestMessages messages;
    // Declared before rechts so that rechts, which holds a pointer to the overview, is destroyed
    // first.
    std::unique_ptr<CVidovuzevUebersicht> overview;
    std::unique_ptr<CRechts> rechts;
    // Points into the pane's view; the fixture never deletes it.
    CJungtier* screen = nullptr;
};

} // namespace

// Qt Test runs every private slot as a test; a slot with a _data twin runs once per row added
// there.
class TestLitter : public QObject
{
    Q_OBJECT

private slots:
    void ProposeLeftEar_data();
    void ProposeLeftEar();
    void NextLeftEar_data();
    void NextLeftEar();
    void LittersInTheirBreedingYear();
    void StepThroughYoungAnimals();
    void RepeatedEars();
    void NothingDroppedSilently();
    void TypedLitterIsAskedFor_data();
    void TypedLitterIsAskedFor();
    void SteadyLayout();
};

// The rows fix the breeding-year switch: November and December dates from 2009 on count for the
// next year, while November 2005 stays in 2005. The key ending in 099 shows the running number
// growing to three digits (32100), and the last two rows show that keys shorter than nine digits
// still give 321 for March 2012.
void TestLitter::ProposeLeftEar_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("highestKey");
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<int>("breedingYear");
    QTest::newRow("first litter of the year") << "10.03.2011" << "-1" << "311" << 2011;
    QTest::newRow("after key ending in 007") << "14.03.2012" << "201203007" << "328" << 2012;
    QTest::newRow("after key ending in 099") << "14.03.2012" << "201202099" << "32100" << 2012;
    QTest::newRow("October keeps its month") << "05.10.2012" << "201209004" << "1025" << 2012;
    QTest::newRow("November: next year") << "20.11.2012" << "201211004" << "035" << 2013;
    QTest::newRow("November 2009: digit 9 wraps") << "15.11.2009" << "-1" << "001" << 2010;
    QTest::newRow("December 2019 wraps") << "01.12.2019" << "201912002" << "003" << 2020;
    QTest::newRow("November 2005 stays") << "15.11.2005" << "-1" << "1151" << 2005;
    QTest::newRow("before 2006 after 007") << "14.03.2005" << "503007" << "358" << 2005;
    QTest::newRow("three-character key") << "14.03.2012" << "107" << "321" << 2012;
    QTest::newRow("one-character key") << "14.03.2012" << "7" << "321" << 2012;
}

void TestLitter::ProposeLeftEar()
{
    QFETCH(QString, date);
    QFETCH(QString, highestKey);
    QFETCH(QString, proposal);
    QFETCH(int, breedingYear);
    // The leading :: is needed because this slot has the same name and would hide the free
    // function.
    QCOMPARE(::ProposeLeftEar(date, highestKey), proposal);
    QCOMPARE(LitterBreedingYear(date), breedingYear);
}

// Each row advances only the running number after the month-and-year prefix: in October the prefix
// is 102, so 1029 becomes 10210, while 32199 in March becomes 32200. An ear no longer than its
// prefix gets running number 1, and an empty one stays empty.
void TestLitter::NextLeftEar_data()
{
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("next");
    QTest::newRow("two-digit number") << "3212" << "14.03.2012" << "3213";
    QTest::newRow("October, 9 to 10") << "1029" << "05.10.2012" << "10210";
    QTest::newRow("one-digit number") << "321" << "14.03.2012" << "322";
    QTest::newRow("three-digit number") << "32199" << "14.03.2012" << "32200";
    QTest::newRow("November from 2006") << "0312" << "20.11.2012" << "0313";
    QTest::newRow("November before 2006") << "11512" << "20.11.2005" << "11513";
    QTest::newRow("no running number yet") << "32" << "14.03.2012" << "321";
    QTest::newRow("shorter than month and digit") << "10" << "05.10.2012" << "101";
    QTest::newRow("empty") << "" << "14.03.2012" << "";
}

void TestLitter::NextLeftEar()
{
    QFETCH(QString, links);
    QFETCH(QString, date);
    QFETCH(QString, next);
    QCOMPARE(::NextLeftEar(links, date), next);
}

void TestLitter::LittersInTheirBreedingYear()
{
    SLitterFixture f;
    // Guards the pointer used by every step below.
    QVERIFY(f.screen);
    CJungtier* s = f.screen;
    QCOMPARE(s->m_pRechts->text(), QStringLiteral("K12"));

    // A litter of 8 with tattoos, stepped through with "nächste".
    f.EnterLitter("14.3.12", "9", "3", "5", "V1  111", "M1  211");
    QCOMPARE(s->m_pWurfdatum->text(), QStringLiteral("14.03.2012"));
    QCOMPARE(s->m_pYoung->count(), 8);
    QCOMPARE(s->m_pLinks->text(), QStringLiteral("321"));
    // Save stays off until each line has been stored with next, which is why next is clicked eight
    // times.
    QVERIFY(!s->m_pSave->isEnabled());
    for (int k = 0; k < 8; ++k)
        s->m_pNext->click();
    QVERIFY(s->m_pSave->isEnabled());
    QVERIFY(s->Save());

    QCOMPARE(f.Count(QStringLiteral("status='J'")), 8);
    QVERIFY(f.Doc().QueryTable(f.Doc().m_db,
                              QString::fromUtf8("SELECT links, geschlecht, rechts, wurf, vaterid, mutterid, stammfarbe, "
                                                "züchter, geburt, sortlinks FROM Vidovuzev WHERE status='J' ORDER BY id")));
    // m_pResult is indexed by column first, then row, so r[0] holds all eight left ears and
    // r[3][0] the first animal's wurf, litter size over number of young.
    const QVector<QStringList> r = f.Doc().m_pResult;
    QCOMPARE(r[0], QStringList({"321", "322", "323", "324", "325", "326", "327", "328"}));
    // The three bucks are stored before the five does.
    QCOMPARE(r[1], QStringList({"0", "0", "0", "1", "1", "1", "1", "1"}));
    QCOMPARE(r[2][7], QStringLiteral("K12"));
    QCOMPARE(r[3][0], QStringLiteral("9/8"));
    QCOMPARE(r[4][0], QStringLiteral("1"));
    QCOMPARE(r[5][0], QStringLiteral("3"));
    QCOMPARE(r[6][0], QStringLiteral("255")); // the father's line colour
    QCOMPARE(r[7][0], QStringLiteral("Hans Muster"));
    QCOMPARE(r[8][0], QStringLiteral("14.03.2012"));
    // The sort key of the eighth animal ends in its running number 008.
    QCOMPARE(r[9][7], QStringLiteral("201203008"));

    // The form is empty for the next litter.
    QCOMPARE(s->m_pWurfdatum->text(), QString());
    QCOMPARE(s->m_pYoung->count(), 0);

    // A litter of 8 in November 2011 whose tattoos are not known yet, without counts:
    // it belongs to breeding year 2012.
    f.EnterLitter("20.11.2011", "8", "", "", "V2  112", "M2  212", true);
    QVERIFY(!s->m_pYoung->isVisibleTo(s));
    QVERIFY(s->m_pSave->isEnabled());
    QVERIFY(s->Save());
    QCOMPARE(f.Count(QStringLiteral("links='unbek.' AND geschlecht=0 AND wurf='' AND mutterid=4")), 8);
    // They still sort by the numbers they would get, after the first litter's.
    QCOMPARE(f.Text(QStringLiteral("SELECT min(sortlinks) FROM Vidovuzev WHERE links='unbek.'")),
             QStringLiteral("201100009"));

    // The overview lists the young animals of 2012, one block per litter.
    QCOMPARE(int(f.overview->ListMode()), 1);
    QCOMPARE(f.overview->Year(), QStringLiteral("2012"));
    QCOMPARE(f.overview->Breed(), kRex);
    // 17 rows are the 8 unknown animals, one separator row with id -1, then the 8 young of the
    // first litter; TotalCount leaves out the separator.
    const QVector<UEBERSICHTZEILE>& rows = f.overview->Rows();
    QCOMPARE(rows.size(), 17);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(rows[i].cols[2], QStringLiteral("unbek."));
        QCOMPARE(rows[i].cols[0], QString());
    }
    QCOMPARE(rows[8].id, -1);
    for (int i = 9; i < 17; ++i)
        QCOMPARE(rows[i].cols[2], QStringLiteral("32%1").arg(i - 8));
    // cols[0] shows 1,0 for a buck and 0,1 for a doe.
    QCOMPARE(rows[9].cols[0], QStringLiteral("1,0"));
    QCOMPARE(rows[16].cols[0], QStringLiteral("0,1"));
    QCOMPARE(f.overview->TotalCount(), 16);
}

void TestLitter::StepThroughYoungAnimals()
{
    SLitterFixture f;
    CJungtier* s = f.screen;
    // A young animal of the breeding year already numbered 007: the litter continues at 8.
    f.AddAnimal({{QStringLiteral("id"), 20}, {QStringLiteral("status"), QStringLiteral("J")},
                 {QStringLiteral("geschlecht"), 0}, {QStringLiteral("rechts"), QStringLiteral("K12")},
                 {QStringLiteral("links"), QStringLiteral("217")}, {QStringLiteral("sortlinks"), 201202007},
                 {QStringLiteral("rasse"), kRex}, {QStringLiteral("geburt"), QStringLiteral("2012-02-01")}});
    // Size 6 with 2 bucks and 3 does gives 5 lines, bucks first, each with an empty left ear until
    // it is stored; 328 follows the existing 007.
    f.EnterLitter("14.03.2012", "6", "2", "3", "V1  111", "M1  211");
    QCOMPARE(s->m_pYoung->count(), 5);
    QCOMPARE(s->m_pYoung->item(0)->text(), QStringLiteral("1,0  K12 - "));
    QCOMPARE(s->m_pYoung->item(2)->text(), QStringLiteral("0,1  K12 - "));
    QCOMPARE(s->m_pLinks->text(), QStringLiteral("328"));

    // After next, the colour is kept and added to the combo's list, while stall is cleared for the
    // following animal.
    s->m_pFarbe->setEditText(QStringLiteral("schwarz"));
    s->m_pStall->setText(QStringLiteral("7"));
    s->m_pNext->click();
    QCOMPARE(s->m_pYoung->item(0)->text(), QStringLiteral("1,0  K12 - 328"));
    QCOMPARE(s->m_pYoung->currentRow(), 1);
    QCOMPARE(s->m_pLinks->text(), QStringLiteral("329"));
    QCOMPARE(s->m_pFarbe->currentText(), QStringLiteral("schwarz")); // the colour stays
    QCOMPARE(s->m_pStall->text(), QString());
    QVERIFY(s->m_pFarbe->findText(QStringLiteral("schwarz")) >= 0);

    // Enter in the left-ear field is "nächste".
    s->m_pLinks->setFocus();
    QTest::keyClick(s->m_pLinks, Qt::Key_Return);
    QCOMPARE(s->m_pYoung->currentRow(), 2);
    // The running number 10 is appended in full after 329.
    QCOMPARE(s->m_pLinks->text(), QStringLiteral("3210"));

    // One doe fewer keeps the entries of the remaining positions.
    QTest::keyClick(s->m_pHaesinnen, Qt::Key_Backspace);
    QTest::keyClicks(s->m_pHaesinnen, "2");
    QCOMPARE(s->m_pYoung->count(), 4);
    QCOMPARE(s->m_pYoung->item(1)->text(), QStringLiteral("1,0  K12 - 329"));

    s->m_pNext->click();
    s->m_pNext->click();
    QCOMPARE(s->m_pYoung->currentRow(), 3);
    const QString last = s->m_pLinks->text();
    QCOMPARE(last, QStringLiteral("3212"));
    // "nächste" on the last line stores it and leaves the fields and the selection as they are.
    s->m_pNext->click();
    QCOMPARE(s->m_pYoung->item(3)->text(), QStringLiteral("0,1  K12 - 3212"));
    QCOMPARE(s->m_pYoung->currentRow(), 3);
    QCOMPARE(s->m_pLinks->text(), last);
    QVERIFY(s->m_pSave->isEnabled());
    // Another click on the last line leaves earlier lines untouched.
    s->m_pNext->click();
    QCOMPARE(s->m_pYoung->item(0)->text(), QStringLiteral("1,0  K12 - 328"));

    // Picking a line shows its entries.
    s->m_pYoung->setCurrentRow(0);
    // Selecting a stored line loads all its entries, including the stall typed for the first
    // animal.
    QCOMPARE(s->m_pLinks->text(), QStringLiteral("328"));
    QCOMPARE(s->m_pStall->text(), QStringLiteral("7"));
}

void TestLitter::RepeatedEars()
{
    SLitterFixture f;
    CJungtier* s = f.screen;
    // The same ears and breed from another year: that animal becomes "K12A".
    f.AddAnimal({{QStringLiteral("id"), 30}, {QStringLiteral("status"), QStringLiteral("E")},
                 {QStringLiteral("geschlecht"), 0}, {QStringLiteral("rechts"), QStringLiteral("K12")},
                 {QStringLiteral("links"), QStringLiteral("322")}, {QStringLiteral("sortlinks"), 203002},
                 {QStringLiteral("rasse"), kRex}, {QStringLiteral("geburt"), QStringLiteral("2002-03-01")}});
    // Two lines, stepped through and saved as 321 and 322, so the new 322 meets animal 30 and the
    // older animal is renamed.
    f.EnterLitter("14.03.2012", "2", "1", "1", "V1  111", "M1  211");
    s->m_pNext->click();
    s->m_pNext->click();
    QVERIFY(s->Save());
    QCOMPARE(f.Count(QStringLiteral("status='J'")), 2);
    QCOMPARE(f.Text(QStringLiteral("SELECT rechts FROM Vidovuzev WHERE id=30")),
             QStringLiteral("K12A"));

    // The same litter again: nothing is written, and the user is told.
    f.EnterLitter("14.03.2012", "2", "1", "1", "V1  111", "M1  211");
    // The proposal would continue after the saved litter, so 321 is set back to clash again.
    s->m_pLinks->setText(QStringLiteral("321"));
    s->m_pNext->click();
    s->m_pNext->click();
    f.messages.shown.clear();
    // Save still returns true when it refuses the duplicate ears: nothing is written and one
    // message names K12  322.
    QVERIFY(s->Save());
    QCOMPARE(f.Count(QStringLiteral("status='J'")), 2);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].contains(QStringLiteral("K12  322")));

    // A litter size of 0 stores nothing.
    f.EnterLitter("14.03.2012", "0", "1", "", "V1  111", "M1  211");
    s->m_pNext->click();
    f.messages.shown.clear();
    QVERIFY(!s->Save());
    QCOMPARE(f.messages.shown, QStringList{QStringLiteral("Wurfstärke darf nicht 0 sein")});
    QCOMPARE(f.Count(QStringLiteral("status='J'")), 2);
}

void TestLitter::NothingDroppedSilently()
{
    SLitterFixture f;
    CJungtier* s = f.screen;

    // Two young animals with the same ears in one litter.
    f.EnterLitter("14.03.2012", "3", "1", "2", "V1  111", "M1  211");
    // The first line is stored as 321 and the second is set to 321 too, so the litter holds the
    // same ears twice.
    s->m_pNext->click();
    s->m_pLinks->setText(QStringLiteral("321"));
    s->m_pNext->click();
    s->m_pNext->click();
    QVERIFY(s->m_pSave->isEnabled());
    f.messages.shown.clear();
    // The clash is caught before any insert: Save returns false, the message quotes "321", and no
    // row is written.
    QVERIFY(!s->Save());
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].contains(QStringLiteral("\"321\"")));
    QCOMPARE(f.Count(QStringLiteral("status='J'")), 0);
    QCOMPARE(s->m_pWurfdatum->text(), QStringLiteral("14.03.2012")); // the input stays
    QCOMPARE(s->m_pYoung->count(), 3);

    // An insert that fails undoes the whole litter and keeps the input.
    f.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Vidovuzev WHEN NEW.links='323' "
                          "BEGIN SELECT RAISE(ABORT, 'kaputt'); END"));
    s->m_pYoung->setCurrentRow(1);
    s->m_pLinks->setText(QStringLiteral("322"));
    s->m_pNext->click();
    s->m_pLinks->setText(QStringLiteral("323"));
    s->m_pNext->click();
    f.messages.shown.clear();
    QVERIFY(!s->Save());
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].startsWith(QStringLiteral("Der Wurf wurde nicht gespeichert")));
    // No young animal remains, so rows inserted before 323 were undone with the failed one.
    QCOMPARE(f.Count(QStringLiteral("status='J'")), 0);
    QCOMPARE(s->m_pYoung->item(2)->text(), QStringLiteral("0,1  K12 - 323"));

    // A breed of the overview without parent animals is kept, not replaced by another.
    f.AddAnimal({{QStringLiteral("id"), 9999}, {QStringLiteral("status"), QStringLiteral("J")},
                 {QStringLiteral("geschlecht"), 0}, {QStringLiteral("rechts"), QStringLiteral("X")},
                 {QStringLiteral("links"), QStringLiteral("1")}, {QStringLiteral("rasse"), QStringLiteral("Unbekannte Rasse")},
                 {QStringLiteral("geburt"), QStringLiteral("2020-05-01")}});
    f.overview->ShowList(EListMode::Jungtiere, QStringLiteral("Unbekannte Rasse"), QStringLiteral("2020"));
    s->RefreshView();
    QCOMPARE(s->m_pRasse->currentText(), QStringLiteral("Unbekannte Rasse"));
    QCOMPARE(s->m_pVater->count(), 0);
}

void TestLitter::TypedLitterIsAskedFor_data()
{
    QTest::addColumn<QString>("leave"); // "screen": another screen; "list": the overview shows another list
    QTest::addColumn<int>("answer");    // 1 Ja, 0 Nein, -1 Abbrechen
    QTest::newRow("another screen, Ja") << "screen" << 1;
    QTest::newRow("another screen, Nein") << "screen" << 0;
    QTest::newRow("another screen, Abbrechen") << "screen" << -1;
    QTest::newRow("another list, Nein") << "list" << 0;
    QTest::newRow("another list, Abbrechen") << "list" << -1;
}

void TestLitter::TypedLitterIsAskedFor()
{
    QFETCH(QString, leave);
    QFETCH(int, answer);
    SLitterFixture f;
    CJungtier* s = f.screen;
    // Nothing typed, or only the preset of a mating: nothing to ask.
    QVERIFY(f.rechts->ShowView(EScreen::Notizen));
    QVERIFY(f.rechts->ShowView(EScreen::Jungtiere));
    s->SelectParents(QStringLiteral("V1  111"), QStringLiteral("M1  211"), QStringLiteral("14.03.2012"));
    QVERIFY(f.rechts->ShowView(EScreen::Notizen));
    QVERIFY(f.rechts->ShowView(EScreen::Jungtiere));
    QCOMPARE(f.messages.shown, QStringList());

    // Size 3 with 1 buck and 1 doe gives two lines; the first gets schwarz and kräftig, the second
    // weiß with no short note.
    f.EnterLitter("14.03.2012", "3", "1", "1", "V1  111", "M1  211");
    s->m_pFarbe->setEditText(QStringLiteral("schwarz"));
    s->m_pKurzbemerk->setPlainText(QString::fromUtf8("kräftig"));
    s->m_pNext->click();
    s->m_pFarbe->setEditText(QString::fromUtf8("weiß"));
    s->m_pNext->click();

    f.messages.answers = {answer};
    if (leave == QLatin1String("screen"))
        QCOMPARE(f.rechts->ShowView(EScreen::Notizen), answer != -1);
    else
        f.overview->ShowList(EListMode::Elterntiere, kRex);
    QCOMPARE(f.messages.shown, QStringList{QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?")});
    // ifnull turns a missing kurzbemerk into an empty text; only Ja stores both animals, and with
    // no stored rows an empty string is expected.
    QCOMPARE(f.Text(QStringLiteral("SELECT group_concat(farbe || '/' || ifnull(kurzbemerk, ''), ' ') FROM "
                                   "(SELECT farbe, kurzbemerk FROM Vidovuzev WHERE status='J' ORDER BY id)")),
             answer == 1 ? QString::fromUtf8("schwarz/kräftig weiß/") : QString());
    // Abbrechen keeps both stepped lines and the unsaved state; Ja and Nein both leave the form
    // empty.
    if (answer == -1) {
        QCOMPARE(s->m_pYoung->count(), 2);
        QCOMPARE(s->m_pYoung->item(1)->text(), QStringLiteral("0,1  K12 - 322"));
        QVERIFY(s->HasUnsavedInput());
    } else {
        QCOMPARE(s->m_pYoung->count(), 0);
        QVERIFY(!s->HasUnsavedInput());
    }
}

void TestLitter::SteadyLayout()
{
    SLitterFixture f;
    CJungtier* s = f.screen;
    f.rechts->resize(950, 900);
    // The pane is shown and exposed so the layout gives real positions and heights.
    f.rechts->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.rechts.get()));
    f.EnterLitter("14.3.12", "4", "2", "2", "V1  111", "M1  211");
    // Maps a widget's origin into the screen's coordinates so positions compare across nested
    // group boxes.
    auto top = [s](QWidget* pWidget) { return pWidget->mapTo(s, QPoint(0, 0)).y(); };
    // The first QLabel found under the screen is taken as its title.
    QLabel* pTitle = s->findChild<QLabel*>();
    auto* pBreedBox = qobject_cast<QGroupBox*>(s->m_pRasse->parentWidget());
    QVERIFY(pTitle && pBreedBox);
    const int title = top(pTitle);
    const int box = top(s->m_pTaeto);
    const int breedHeight = pBreedBox->height();
    // The young animal's fields sit row under row, not spread over the screen.
    QVERIFY2(top(s->m_pNext) - top(s->m_pLinks) < 8 * s->m_pLinks->height(),
             qPrintable(QString::number(top(s->m_pNext) - top(s->m_pLinks))));

    // Ticking the box hides the young animals' frame and moves nothing above it.
    s->m_pTaeto->click();
    // Processing events lets the layout apply the hidden frame before positions are read again.
    QCoreApplication::processEvents();
    QVERIFY(!s->m_pLinks->isVisible());
    QCOMPARE(top(pTitle), title);
    QCOMPARE(top(s->m_pTaeto), box);
    QCOMPARE(pBreedBox->height(), breedHeight);
}

// Creates the application object the widget tests need and runs every slot; the moc include is
// needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestLitter)
#include "TestLitter.moc"
