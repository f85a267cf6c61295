/*
 * Tests the pedigree code, in two parts. The first is the Pedigree functions that load an animal's
 * ancestors into a position array, colour repeated ancestors within one or two pedigrees and fill
 * empty positions. The second is the CAbstammung page that shows, edits, copies, saves and loads
 * positions. Positions count from the animal at 0, with the father of position p at 2p+1 and the
 * mother at 2p+2, so kSmall holds three generations at 1 to 14. Each test builds its own Fixture
 * database whose animals carry their id in both ears, so PositionIds reads a loaded pedigree back
 * as ids. The page tests work its widgets by object name, as a user would, through Button,
 * TypeAncestor and LeaveField.
 */
#include "TestSupport.h"

#include "kit/VidovuzevDoc.h"
#include "controls/ClrButton.h"
#include "register/Abstammung.h"
#include "register/Pedigree.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// Breed of every fixture animal. Fixture registers it together with "W", and typing "W" into the
// breed box selects it in EnterMovesFieldByField.
const QString kBreed = QStringLiteral("Widder");

// Position buttons by position 1 to 14.
const char* const kButtonIds[] = {"1131", "1058", "1059", "1060", "1061", "1062", "1066",
                                  "1068", "1067", "1065", "1069", "1063", "1070", "1064"};

// A database with animals "R<id>  <id>" of one breed.
struct Fixture : CTestDb
{
    // Collects message texts and holds queued answers for questions, as LoadIntoMasterData uses.
    CTestMessages messages;

    Fixture() { AddBreed(kBreed, QStringLiteral("W")); }

    // father/mother 0 = NULL in the row.
    void Animal(int id, int father = 0, int mother = 0, const QString& status = QStringLiteral("E"))
    {
        // Every animal is a buck (geschlecht 0) of kBreed, colour blau, with right ear "R<id>" and
        // left ear "<id>". So animal 4 reads "R4  4", and PositionIds can recover the id.
        AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), status}, {QStringLiteral("geschlecht"), 0},
                   {QStringLiteral("rechts"), QStringLiteral("R%1").arg(id)}, {QStringLiteral("links"), QString::number(id)},
                   {QStringLiteral("rasse"), kBreed}, {QStringLiteral("farbe"), QStringLiteral("blau")},
                   {QStringLiteral("vaterid"), father ? QVariant(father) : QVariant()},
                   {QStringLiteral("mutterid"), mother ? QVariant(mother) : QVariant()}});
    }
};

// The ids shown at positions 1..size-1 (0 for an incomplete position), read from "R<id>".
QList<int> PositionIds(const QVector<TIERDATEN>& tiere)
{
    // Position 0, the animal itself, is skipped; for kSmall the list has 14 entries, matching the
    // data tables.
    QList<int> ids;
    for (int i = 1; i < tiere.size(); ++i)
        ids << (tiere[i].IsComplete() ? tiere[i].links.toInt() : 0);
    return ids;
}

CClrButton* Button(CAbstammung& page, int position)
{
    // position must be 1 to 14; the name list is indexed from 0.
    return page.findChild<CClrButton*>(QString::fromLatin1(kButtonIds[position - 1]));
}

void LeaveField(QWidget* pField)
{
    // A synthetic focus-out runs the field's leave handling without moving real focus, so the page
    // need not be shown.
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(pField, &event);
}

// Types an ancestor into the current position of the page as the user does.
void TypeAncestor(CAbstammung& page, const QString& rechts, const QString& links, const QString& breeder = {},
                  const QString& birth = {})
{
    // The breed is chosen by its full name; findText returns -1 when it is missing, which clears
    // the box.
    auto* pRasse = page.findChild<QComboBox*>(QStringLiteral("1027"));
    pRasse->setCurrentIndex(pRasse->findText(kBreed));
    if (!breeder.isEmpty())
        page.findChild<QComboBox*>(QStringLiteral("1050"))->setCurrentText(breeder);
    auto* pGeburt = page.findChild<QLineEdit*>(QStringLiteral("1207"));
    // The birth is set and then left as the user would. EnterThreeGenerationsAndSave expects
    // "3.4.21" to end up stored as "03.04.2021".
    pGeburt->setText(birth);
    LeaveField(pGeburt);
    page.findChild<QLineEdit*>(QStringLiteral("1126"))->setText(rechts);
    auto* pLinks = page.findChild<QLineEdit*>(QStringLiteral("1127"));
    pLinks->setText(links);
    // The left ear is typed last and left after breed and right ear are set.
    // TypedStoredAncestorBringsItsPedigree expects this step to fetch a stored ancestor with its
    // parents.
    LeaveField(pLinks);
}

TIERDATEN Record(const QString& spec)
{
    // "rechts/links/rasse"; an empty spec is the empty record.
    TIERDATEN animal;
    const QStringList parts = spec.split(QLatin1Char('/'));
    // Exactly three parts are needed. "A/3/" still gives three with an empty breed, while "" gives
    // one and stays the empty record.
    if (parts.size() == 3) {
        animal.rechts = parts[0];
        animal.links = parts[1];
        animal.rasse = parts[2];
    }
    return animal;
}

} // namespace

class TestPedigree : public QObject
{
    Q_OBJECT

private slots:
    void LoadAncestors_data();
    void LoadAncestors();
    void LoadAncestorsLargeLoop();
    void ReloadKeepsOtherBranches();
    void ColourPositions_data();
    void ColourPositions();
    void ColourBothSides_data();
    void ColourBothSides();
    void FillEmptyPositions();
    void PageColoursRepeatedGrandfather();
    void EnterThreeGenerationsAndSave();
    void TypedStoredAncestorBringsItsPedigree();
    void PositionsThatCannotBeStoredAreNamed();
    void FailedSaveStoresNothing();
    void LoadIntoMasterData();
    void EnterMovesFieldByField();
};

void TestPedigree::LoadAncestors_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<int>>("expected"); // ids at positions 1 to 14

    // Animal 1 has parents 2 and 3, which share the father 4, so positions 3 and 5 both hold 4.
    // 4's parents 7 and 8 appear at 7, 8 and again at 11, 12, while 5 and 6 have no parents,
    // leaving 9, 10, 13 and 14 empty.
    QTest::newRow("same grandfather on both sides")
        << 1 << QList<int>{2, 3, 4, 5, 4, 6, 7, 8, 0, 0, 7, 8, 0, 0};
    QTest::newRow("no parents recorded") << 10 << QList<int>(14, 0);
    // Father 999 has no row, so position 1 and its branch (3, 4, 7 to 10) stay empty. Mother 3
    // brings 4 and 6, then 7 and 8.
    QTest::newRow("father id without a row")
        << 11 << QList<int>{0, 3, 0, 0, 4, 6, 0, 0, 0, 0, 7, 8, 0, 0};
    // 12 and 13 are each other's father: position 1 is 13, 3 is 12 again and 7 is 13. Neither has
    // a mother, so 2 and 4 are empty.
    QTest::newRow("parents loop") << 12 << QList<int>{13, 0, 12, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0};
    // An id without a row gives a pedigree with every position empty.
    QTest::newRow("animal without a row") << 999 << QList<int>(14, 0);
    QTest::newRow("no animal") << -1 << QList<int>(14, 0);
}

void TestPedigree::LoadAncestors()
{
    QFETCH(int, id);
    QFETCH(QList<int>, expected);

    Fixture f;
    f.Animal(1, 2, 3);
    f.Animal(2, 4, 5);
    f.Animal(3, 4, 6);
    f.Animal(4, 7, 8);
    for (int i : {5, 6, 7, 8, 10})
        f.Animal(i);
    f.Animal(11, 999, 3);
    f.Animal(12, 13);
    f.Animal(13, 12);

    const QVector<TIERDATEN> tiere = Pedigree::LoadPedigree(f.Doc(), id, Pedigree::kSmall);
    QCOMPARE(PositionIds(tiere), expected);
    // A position without an animal has no parents to follow and no line colour.
    for (int i = 1; i < tiere.size(); ++i) {
        if (!tiere[i].IsComplete()) {
            QCOMPARE(tiere[i].vaterid, -1);
            QCOMPARE(tiere[i].mutterid, -1);
            QCOMPARE(tiere[i].stammfarbe, QString());
        }
    }
    if (id == 1) {
        // Position 0 holds the animal itself, and position 3's colour comes from animal 4's row.
        QCOMPARE(tiere[0].Text(), QStringLiteral("R1  1"));
        QCOMPARE(tiere[3].farbe, QStringLiteral("blau"));
    }
}

void TestPedigree::LoadAncestorsLargeLoop()
{
    Fixture f;
    // 12 is its own mother and 13's father, and 13's father is 12.
    f.Animal(12, 13, 12);
    f.Animal(13, 12);

    const QVector<TIERDATEN> tiere = Pedigree::LoadPedigree(f.Doc(), 12, Pedigree::kLarge);
    QCOMPARE(tiere.size(), Pedigree::kLarge);
    // Every sire line alternates 13, 12, ...; every dam of 12 is 12 again.
    QCOMPARE(tiere[31].links, QStringLiteral("13"));
    QCOMPARE(tiere[30].links, QStringLiteral("12"));
    QCOMPARE(tiere[62].links, QStringLiteral("12"));
    QVERIFY(!tiere[4].IsComplete()); // 13 has no dam
}

// Looking up one position reloads its own ancestors only: an unsaved mother's side stays.
void TestPedigree::ReloadKeepsOtherBranches()
{
    Fixture f;
    f.Animal(1, 2, 3);
    f.Animal(2, 4, 5);
    for (int i : {3, 4, 5})
        f.Animal(i);
    QVector<TIERDATEN> tiere = Pedigree::LoadPedigree(f.Doc(), 1, Pedigree::kSmall);
    // Typed but not saved: the dam's dam, whose own parents are unknown.
    tiere[6].rechts = QStringLiteral("R9");
    tiere[6].links = QStringLiteral("9");
    tiere[6].rasse = kBreed;
    tiere[3] = TIERDATEN(); // the sire's sire, cleared by hand

    // Reloads below position 1 only, so position 3 gets animal 4 back from animal 2's row. The
    // mother's side, with the typed position 6, stays as it was.
    Pedigree::LoadAncestors(f.Doc(), tiere, 1);
    QCOMPARE(PositionIds(tiere), (QList<int>{2, 3, 4, 5, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
}

void TestPedigree::ColourPositions_data()
{
    QTest::addColumn<QStringList>("positions"); // 0 to 14, "rechts/links/rasse"
    QTest::addColumn<QList<int>>("expected");    // palette index, -1 none

    const QString w = QStringLiteral("/W");
    // Each animal "A/<n>/W" differs by its left ear, so a position repeats only where a row copies
    // one.
    auto a = [&](int n) { return QStringLiteral("A/%1").arg(n) + w; };
    QStringList distinct;
    for (int i = 0; i < 15; ++i)
        distinct << a(i);

    QStringList grandfather = distinct;
    grandfather[5] = a(3);
    grandfather[11] = a(7);
    grandfather[12] = a(8);
    // Positions 3 and 5 hold the same grandfather, and 7, 8 and 11, 12 hold his parents. They take
    // colours 0, 1 and 2 in that order; all others take none.
    QTest::newRow("grandfather on both sides, with his parents")
        << grandfather << QList<int>{-1, -1, -1, 0, -1, 0, -1, 1, 2, -1, -1, 1, 2, -1, -1};

    QStringList breeds = distinct;
    breeds[5] = QStringLiteral("A/3/Rex");
    // A match needs the same ears and the same breed.
    QTest::newRow("same ears, other breed") << breeds << QList<int>(15, -1);

    QStringList lettercase = distinct;
    lettercase[5] = QStringLiteral("a/3") + w;
    // Letter case counts in the ears.
    QTest::newRow("ears compared exactly") << lettercase << QList<int>(15, -1);

    QStringList incomplete = distinct;
    incomplete[3] = QStringLiteral("A/3/");
    incomplete[5] = QStringLiteral("A/3/");
    // Two equal but incomplete positions (no breed) get no colour.
    QTest::newRow("incomplete twice") << incomplete << QList<int>(15, -1);

    QStringList self = distinct;
    self[1] = a(0);
    // Only positions 1 to 14 are compared, so a copy of position 0 at position 1 finds no partner.
    QTest::newRow("position 0 is outside the range") << self << QList<int>(15, -1);

    QStringList order = distinct;
    order[7] = a(1);
    order[13] = a(1);
    order[14] = a(2);
    // Position 1's animal recurs at 7 and 13 and takes colour 0. Position 2's animal recurs at 14
    // and takes 1, so numbering follows each animal's first position.
    QTest::newRow("colours in order of first occurrence")
        << order << QList<int>{-1, 0, 1, -1, -1, -1, -1, 0, -1, -1, -1, -1, -1, 0, 1};
}

void TestPedigree::ColourPositions()
{
    QFETCH(QStringList, positions);
    QFETCH(QList<int>, expected);

    QVector<TIERDATEN> tiere;
    for (const QString& spec : positions)
        tiere << Record(spec);
    // Compares positions 1 to 14, with the page palette's size as the number of colours available.
    const QVector<int> colours = Pedigree::ColourPositions(tiere, 1, 14, Pedigree::PagePalette().size());
    QCOMPARE(QList<int>(colours.begin(), colours.end()), expected);
}

void TestPedigree::ColourBothSides_data()
{
    QTest::addColumn<QStringList>("side1"); // positions 0 to 14, "rechts/links/rasse"
    QTest::addColumn<QStringList>("side2");
    QTest::addColumn<QList<int>>("expected1"); // palette index, -1 none
    QTest::addColumn<QList<int>>("expected2");

    auto pedigree = [](const QString& mark) {
        QStringList positions;
        for (int i = 0; i < 15; ++i)
            positions << QStringLiteral("%1/%2/W").arg(mark).arg(i);
        return positions;
    };
    const QStringList a = pedigree(QStringLiteral("A"));
    const QStringList b = pedigree(QStringLiteral("B"));
    const QList<int> none(15, -1);
    QList<int> each;
    for (int i = 0; i < 15; ++i)
        each << i;

    // With the same pedigree on both sides every position, 0 included, is shared, and colours 0 to
    // 14 go by position.
    QTest::newRow("same animal on both sides") << a << a << each << each;
    QTest::newRow("none shared") << a << b << none << none;

    QStringList twice = a;
    twice[5] = twice[3];
    QList<int> twiceColours = none;
    twiceColours[3] = twiceColours[5] = 0;
    // An animal repeated within side 1 (at 3 and 5) is coloured although side 2 shares nothing.
    QTest::newRow("twice on side 1") << twice << b << twiceColours << none;

    QStringList onceMore = b;
    onceMore[9] = twice[3];
    QList<int> onceMoreColours = none;
    onceMoreColours[9] = 0;
    // Side 2's position 9 holds that same animal and takes side 1's colour 0.
    QTest::newRow("twice on side 1, once on side 2") << twice << onceMore << twiceColours << onceMoreColours;

    // Side 2 repeats an animal of its own at 1 and 6 and shares the animal at side-1
    // position 14: side 1's colour first, then side 2's in order of occurrence.
    QStringList own = b;
    own[6] = own[1];
    own[2] = a[14];
    QStringList ownSide1 = twice;
    QList<int> own1 = twiceColours;
    // Side 1's own repeat keeps 0. Side 2's repeat at 1 and 6 takes 1, and its position 2, equal
    // to side-1 position 14, takes 2 on both sides.
    own1[14] = 2;
    QList<int> own2 = none;
    own2[1] = own2[6] = 1;
    own2[2] = 2;
    QTest::newRow("twice on side 2 only, after side 1's colours") << ownSide1 << own << own1 << own2;

    // Side 2 is a son of side 1's animal: side 1's animal and its parents and
    // grandparents are his father and grandparents and great-grandparents.
    QStringList son = b;
    son[1] = a[0];
    son[3] = a[1];
    son[4] = a[2];
    for (int i = 0; i < 4; ++i)
        son[7 + i] = a[3 + i];
    QList<int> father = none;
    QList<int> sonColours = none;
    for (int i = 0; i < 7; ++i)
        father[i] = i;
    sonColours[1] = 0;
    sonColours[3] = 1;
    sonColours[4] = 2;
    // In the son's pedigree these animals sit at 1, 3, 4 and 7 to 10 and take the same colours.
    for (int i = 0; i < 4; ++i)
        sonColours[7 + i] = 3 + i;
    QTest::newRow("parent and child") << a << son << father << sonColours;

    QStringList incomplete = b;
    incomplete[1] = QStringLiteral("A/1/");
    QStringList incompleteSide1 = a;
    incompleteSide1[1] = QStringLiteral("A/1/");
    QTest::newRow("incomplete positions never match") << incompleteSide1 << incomplete << none << none;
}

void TestPedigree::ColourBothSides()
{
    QFETCH(QStringList, side1);
    QFETCH(QStringList, side2);
    QFETCH(QList<int>, expected1);
    QFETCH(QList<int>, expected2);

    QVector<TIERDATEN> tiere1;
    QVector<TIERDATEN> tiere2;
    for (const QString& spec : side1)
        tiere1 << Record(spec);
    for (const QString& spec : side2)
        tiere2 << Record(spec);
    const Pedigree::CSideColours colours =
        Pedigree::ColourBothSides(tiere1, tiere2, Pedigree::KinshipPalette().size());
    QCOMPARE(QList<int>(colours.side1.begin(), colours.side1.end()), expected1);
    QCOMPARE(QList<int>(colours.side2.begin(), colours.side2.end()), expected2);
}

void TestPedigree::FillEmptyPositions()
{
    // Starts from kSmall blank records, then sets a complete animal at 0 and partial ones at 3 and
    // 4.
    QVector<TIERDATEN> tiere = Pedigree::EmptyPedigree(Pedigree::kSmall);
    tiere[0] = Record(QStringLiteral("ZB/1/W"));
    tiere[0].farbe = QStringLiteral("blau");
    tiere[0].züchter = QStringLiteral("Huber");
    tiere[1] = Record(QStringLiteral("X/2/W"));
    tiere[3] = Record(QStringLiteral("X/3/"));    // both ears, no breed
    tiere[4].links = QStringLiteral("4");
    tiere[4].rasse = QStringLiteral("W");         // only the right ear missing
    tiere[4].geburt = QStringLiteral("01.02.2020");

    // Complete positions keep their fields. An incomplete one takes position 0's right ear, even
    // over its own "X", and with a left ear and a breed becomes complete, keeping its birth. Empty
    // positions take position 0's breeder and colour but no left ear.
    Pedigree::FillEmptyPositions(tiere);
    QCOMPARE(tiere[1].rechts, QStringLiteral("X"));  // complete: untouched
    QCOMPARE(tiere[1].farbe, QString());
    QCOMPARE(tiere[3].rechts, QStringLiteral("ZB"));
    QVERIFY(!tiere[3].IsComplete());
    QCOMPARE(tiere[4].Text(), QStringLiteral("ZB  4"));
    QVERIFY(tiere[4].IsComplete());
    QCOMPARE(tiere[4].geburt, QStringLiteral("01.02.2020"));
    QCOMPARE(tiere[14].züchter, QStringLiteral("Huber"));
    QCOMPARE(tiere[14].farbe, QStringLiteral("blau"));
    QVERIFY(tiere[14].links.isEmpty());
}

void TestPedigree::PageColoursRepeatedGrandfather()
{
    Fixture f;
    f.Animal(1, 2, 3);
    f.Animal(2, 4, 5);
    f.Animal(3, 4, 999); // the dam of 3 is a deleted animal
    f.Animal(4, 7, 8);
    for (int i : {5, 7, 8})
        f.Animal(i);

    // Position 6 is the dam of 3, a deleted animal, so it stays empty. Animal 4 stands at 3 and 5,
    // and its parents at 7, 8 and 11, 12.
    CAbstammung page(&f.Doc());
    page.m_nTierId = 1;
    page.LoadPedigree();

    const QColor face = page.palette().color(QPalette::Button);
    struct Expect { int position; QColor colour; };
    // Each pair of repeated positions shares one colour, different from the other pairs.
    // Unrepeated positions 1 and 4 keep the button face colour.
    for (const Expect& e : {Expect{3, QColor(128, 184, 223)}, Expect{5, QColor(128, 184, 223)},
                            Expect{7, QColor(183, 119, 13)}, Expect{11, QColor(183, 119, 13)},
                            Expect{8, QColor(0, 255, 0)}, Expect{12, QColor(0, 255, 0)},
                            Expect{1, face}, Expect{4, face}}) {
        QCOMPARE(Button(page, e.position)->GetFaceColor(), e.colour);
        QVERIFY(!Button(page, e.position)->isDown());
    }
    QCOMPARE(Button(page, 3)->text(), QStringLiteral("R4  4"));
    // Empty positions stay pushed and show their role, also after the fill-in.
    QVERIFY(Button(page, 6)->isDown());
    QCOMPARE(Button(page, 6)->text(), QString::fromUtf8("Großmutter"));
    QCOMPARE(Button(page, 9)->text(), QString::fromUtf8("Urgroßvater"));
    QCOMPARE(Button(page, 6)->GetFaceColor(), face);
}

void TestPedigree::EnterThreeGenerationsAndSave()
{
    Fixture f;
    f.Animal(1);

    CAbstammung page(&f.Doc());
    page.m_nTierId = 1;
    page.LoadPedigree();
    for (int p = 1; p <= 14; ++p) {
        // Clicking a position button makes it current, and TypeAncestor then fills that position.
        QTest::mouseClick(Button(page, p), Qt::LeftButton);
        QCOMPARE(page.m_nPosition, p);
        // Left ears 101 to 114 name the position. A breeder is given for the parents only, and a
        // short birth for the father only.
        TypeAncestor(page, QStringLiteral("ZZ"), QString::number(100 + p),
                     p <= 2 ? QString::fromUtf8("Neuer Züchter") : QString(),
                     p == 1 ? QStringLiteral("3.4.21") : QString());
    }
    QVERIFY(page.Save());
    QVERIFY(f.messages.shown.isEmpty());

    auto idOf = [&](int links) { return f.Doc().FindAnimalId(QStringLiteral("ZZ"), QString::number(links), kBreed); };
    // All 14 ancestors are stored as new rows with status A.
    QCOMPARE(f.Int(QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE status='A'")), 14);
    for (int p = 1; p <= 14; ++p) {
        const int id = idOf(100 + p);
        QVERIFY(id > 1);
        // Odd positions are fathers (geschlecht 0) and even ones mothers (1).
        QCOMPARE(f.Int(QStringLiteral("SELECT geschlecht FROM Vidovuzev WHERE id=?"), {id}), p % 2 == 0 ? 1 : 0);
        if (p <= 6) {
            // Position p's parents sit at 2p+1 and 2p+2; for example ZZ 102's father is ZZ 105 and
            // its mother ZZ 106. Only positions up to 6 have parents on the page.
            QCOMPARE(f.Int(QStringLiteral("SELECT vaterid FROM Vidovuzev WHERE id=?"), {id}), idOf(100 + 2 * p + 1));
            QCOMPARE(f.Int(QStringLiteral("SELECT mutterid FROM Vidovuzev WHERE id=?"), {id}), idOf(100 + 2 * p + 2));
        }
    }
    QCOMPARE(f.Int(QStringLiteral("SELECT vaterid FROM Vidovuzev WHERE id=1")), idOf(101));
    QCOMPARE(f.Int(QStringLiteral("SELECT mutterid FROM Vidovuzev WHERE id=1")), idOf(102));
    // The short birth "3.4.21" is stored as "03.04.2021".
    QCOMPARE(f.Text(QStringLiteral("SELECT geburt FROM Vidovuzev WHERE id=?"), {idOf(101)}),
             QStringLiteral("03.04.2021"));
    const QString breederCount = QStringLiteral("SELECT count(*) FROM Adressen WHERE name=?");
    QCOMPARE(f.Int(breederCount, {QString::fromUtf8("Neuer Züchter")}), 1);

    // Saving again updates the same rows and adds no breeder.
    QVERIFY(page.Save());
    // One animal plus 14 ancestors, so the second save updated rows rather than inserting them.
    QCOMPARE(f.Int(QStringLiteral("SELECT count(*) FROM Vidovuzev")), 15);
    QCOMPARE(f.Int(breederCount, {QString::fromUtf8("Neuer Züchter")}), 1);

    // A new page on the same animal reads back what the first page saved.
    CAbstammung reopened(&f.Doc());
    reopened.m_nTierId = 1;
    reopened.LoadPedigree();
    for (int p = 1; p <= 14; ++p) {
        QCOMPARE(reopened.m_Tiere[p].Text(), page.m_Tiere[p].Text());
        QCOMPARE(Button(reopened, p)->text(), QStringLiteral("ZZ  %1").arg(100 + p));
    }
    QCOMPARE(reopened.m_Tiere[1].züchter, QString::fromUtf8("Neuer Züchter"));
}

void TestPedigree::TypedStoredAncestorBringsItsPedigree()
{
    Fixture f;
    f.Animal(1);
    f.Animal(2, 4, 5);
    f.Animal(4, 6);
    f.Animal(5);
    f.Animal(6);
    // Gives animal 2 a stored birth and litter, so the form can be checked for them after the
    // lookup.
    f.Exec(QStringLiteral("UPDATE Vidovuzev SET geburt='2020-05-06', wurf='8/6' WHERE id=2"));

    CAbstammung page(&f.Doc());
    page.m_nTierId = 1;
    page.LoadPedigree();
    // Typing the stored R2 2 into the current position 1 loads its parents 4 and 5 at 3 and 4, and
    // 4's father 6 at 7.
    TypeAncestor(page, QStringLiteral("R2"), QStringLiteral("2"));
    QCOMPARE(PositionIds(page.m_Tiere), (QList<int>{2, 0, 4, 5, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}));
    // The stored ISO date shows in the form as "06.05.2020".
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("1207"))->text(), QStringLiteral("06.05.2020"));
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("1205"))->text(), QStringLiteral("8/6"));

    // Copying position 1 into position 2 brings the same ancestors, so both sides share colours.
    page.SelectPosition(2);
    // Position 5, the mother's father, now holds animal 4 like position 3, so the two share a
    // colour.
    page.CopyPosition(1);
    QCOMPARE(page.m_nPosition, 2);
    QCOMPARE(page.m_Tiere[2].Text(), QStringLiteral("R2  2"));
    QCOMPARE(page.m_Tiere[5].Text(), QStringLiteral("R4  4"));
    QCOMPARE(Button(page, 5)->GetFaceColor(), Button(page, 3)->GetFaceColor());
    // "--" and the current position change nothing.
    const QString before = page.m_Tiere[2].Text();
    page.CopyPosition(0);
    page.CopyPosition(2);
    QCOMPARE(page.m_Tiere[2].Text(), before);
    QCOMPARE(page.m_nPosition, 2);
}

void TestPedigree::PositionsThatCannotBeStoredAreNamed()
{
    Fixture f;
    f.Animal(1);
    CAbstammung page(&f.Doc());
    page.m_nTierId = 1;
    page.LoadPedigree();
    page.SelectPosition(1);
    TypeAncestor(page, QStringLiteral("R9"), QStringLiteral("109"));
    page.SelectPosition(2);
    TypeAncestor(page, QStringLiteral("R8"), QStringLiteral("108"));
    // The mother's breed is taken away again: she cannot be stored.
    page.findChild<QComboBox*>(QStringLiteral("1027"))->setCurrentIndex(-1);

    // Save still returns true and stores the father; the one message names the mother but not the
    // father.
    QVERIFY(page.Save());
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown[0].contains(QStringLiteral("Mutter")), qPrintable(f.messages.shown[0]));
    QVERIFY(!f.messages.shown[0].contains(QStringLiteral("Vater")));
    QCOMPARE(f.Int(QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE links='109'")), 1);
    QCOMPARE(f.Int(QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE links='108'")), 0);
}

void TestPedigree::FailedSaveStoresNothing()
{
    Fixture f;
    f.Animal(1);
    // The trigger aborts any insert with right ear FAIL, so the save fails partway.
    f.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Vidovuzev WHEN NEW.rechts='FAIL' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    CAbstammung page(&f.Doc());
    page.m_nTierId = 1;
    page.LoadPedigree();
    page.SelectPosition(1);
    TypeAncestor(page, QStringLiteral("FAIL"), QStringLiteral("101"), QStringLiteral("Nie Gespeichert"));
    page.SelectPosition(2);
    TypeAncestor(page, QStringLiteral("OK"), QStringLiteral("102"));

    // Save returns false with one message, and no animal row, breeder or parent link is kept, so
    // OK 102 is not stored either.
    QVERIFY(!page.Save());
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].startsWith(QStringLiteral("Die Abstammung wurde nicht gespeichert.")));
    QCOMPARE(f.Int(QStringLiteral("SELECT count(*) FROM Vidovuzev")), 1);
    QCOMPARE(f.Int(QStringLiteral("SELECT count(*) FROM Adressen WHERE name='Nie Gespeichert'")), 0);
    QCOMPARE(f.Text(QStringLiteral("SELECT ifnull(mutterid, 'leer') FROM Vidovuzev WHERE id=1")),
             QStringLiteral("leer"));
    // The input stays for another try.
    QCOMPARE(page.m_Tiere[1].Text(), QStringLiteral("FAIL  101"));
}

void TestPedigree::LoadIntoMasterData()
{
    Fixture f;
    f.Animal(1, 2);
    f.Animal(2);
    f.Exec(QStringLiteral("UPDATE Vidovuzev SET rasse='Rex' WHERE id=2"));

    CAbstammung page(&f.Doc());
    page.m_nTierId = 1;
    page.LoadPedigree();
    QSignalSpy spy(&page, &CAbstammung::LoadAnimalRequested);

    // The queued answer 0 goes to the question asked below, and with it no load is requested.
    f.messages.answers = {0};
    page.LoadIntoMasterData();
    QCOMPARE(f.messages.shown.value(0), QString::fromUtf8("Möchten Sie die Daten für R2  2 laden?"));
    QCOMPARE(spy.count(), 0);

    // The ancestor's own breed goes along, not the breed of the animal on show.
    QTest::mouseDClick(Button(page, 1), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0], (QVariantList{QStringLiteral("R2"), QStringLiteral("2"), QStringLiteral("Rex")}));

    page.SelectPosition(2); // empty: nothing to load, nothing asked
    page.LoadIntoMasterData();
    QCOMPARE(f.messages.shown.size(), 2);
    QCOMPARE(spy.count(), 1);
}

void TestPedigree::EnterMovesFieldByField()
{
    Fixture f;
    f.Animal(1);
    CAbstammung page(&f.Doc());
    page.m_nTierId = 1;
    page.LoadPedigree();
    // Shown and exposed so that real key and focus movement work.
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(Button(page, 1), Qt::LeftButton);
    // The position list is as wide as its numbers.
    auto* pCopyFrom = page.findChild<QComboBox*>(QStringLiteral("1137"));
    QCOMPARE(pCopyFrom->width(), pCopyFrom->sizeHint().width());

    const QStringList visited = TypeFieldByField(
        page.findChild<QWidget*>(QStringLiteral("1126")),
        {QStringLiteral("ZZ"), QStringLiteral("101"), QStringLiteral("W"), QStringLiteral("blau"),
         QStringLiteral("Schulz"), QStringLiteral("3.4.21"), QStringLiteral("W1"), QStringLiteral("ruhig")});
    // Enter moves from the right ear through the left ear, breed, colour, breeder, birth and
    // litter to the short remark.
    QCOMPARE(visited.join(' '), QStringLiteral("1126 1127 1027 1030 1050 1207 1205 1031"));

    const TIERDATEN& father = page.m_Tiere[1];
    QCOMPARE(father.Text(), QStringLiteral("ZZ  101"));
    // Typing "W" into the breed box selected kBreed, and the short birth was expanded as in the
    // save test.
    QCOMPARE(father.rasse, kBreed);
    QCOMPARE(father.farbe, QStringLiteral("blau"));
    QCOMPARE(father.züchter, QStringLiteral("Schulz"));
    QCOMPARE(father.geburt, QStringLiteral("03.04.2021"));
    QCOMPARE(father.wurf, QStringLiteral("W1"));
    QCOMPARE(father.kurzbemerk, QStringLiteral("ruhig"));
}

QTEST_MAIN(TestPedigree)
#include "TestPedigree.moc"
