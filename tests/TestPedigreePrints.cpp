#include "ReportTestUi.h"
#include "TestSupport.h"

#include "kit/VidovuzevDoc.h"
#include "controls/ClrButton.h"
#include "register/AbstNachweis.h"
#include "register/Abstammung.h"
#include "register/AbstammungGross.h"
#include "register/Pedigree.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString kBreed = QStringLiteral("Deutsche Riesen");

// A database with the pedigree projects in "listen".
struct Fixture : CTestDb
{
    CTestMessages messages;

    Fixture()
    {
        for (const char* name : {"abstammung.lst", "abstammung.lbl"})
            QVERIFY(CopyProject(QString::fromLatin1(name)));
    }

    // Animal "R<id>  <id>"; parents 0 = none.
    void Animal(int id, int father, int mother, int geschlecht = 0, const QString& breeder = QString(),
                const QString& kurzbemerk = QString(), int stammfarbe = 0)
    {
        AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("A")},
                   {QStringLiteral("geschlecht"), geschlecht}, {QStringLiteral("rechts"), Rechts(id)},
                   {QStringLiteral("links"), QString::number(id)}, {QStringLiteral("rasse"), kBreed},
                   {QStringLiteral("farbe"), QStringLiteral("grau%1").arg(id)},
                   {QString::fromUtf8("züchter"), breeder.isEmpty() ? QVariant() : QVariant(breeder)},
                   {QStringLiteral("geburt"), QStringLiteral("2019-03-%1").arg(id % 28 + 1, 2, 10, QLatin1Char('0'))},
                   {QStringLiteral("wurf"), QStringLiteral("7/%1").arg(id % 7)}, {QStringLiteral("kurzbemerk"), kurzbemerk},
                   {QStringLiteral("vaterid"), father ? QVariant(father) : QVariant()},
                   {QStringLiteral("mutterid"), mother ? QVariant(mother) : QVariant()},
                   {QStringLiteral("stammfarbe"), stammfarbe}});
    }

    // A pedigree of size positions in heap order: position p is the animal ids[p],
    // whose parents are the animals of positions 2p+1 and 2p+2. An animal that stands
    // at several positions is stored once, with the parents of its first position.
    void Tree(const QVector<int>& ids)
    {
        const int size = int(ids.size());
        QList<int> stored;
        for (int p = 0; p < size; ++p) {
            if (stored.contains(ids[p]))
                continue;
            stored << ids[p];
            const bool bParents = 2 * p + 2 < size;
            Animal(ids[p], bParents ? ids[2 * p + 1] : 0, bParents ? ids[2 * p + 2] : 0, p != 0 && p % 2 == 0);
        }
    }

    static QString Rechts(int id) { return QStringLiteral("R%1").arg(id); }
};

// Ids 1000 + p for positions 0-62, with an animal repeated at positions 15, 45 and 59
// (once in the fourth generation, twice in the fifth) and another at 33 and 61.
QVector<int> RepeatedTree()
{
    QVector<int> ids(Pedigree::kLarge);
    for (int p = 0; p < ids.size(); ++p)
        ids[p] = 1000 + p;
    for (int p : {15, 45, 59})
        ids[p] = 500;
    for (int p : {33, 61})
        ids[p] = 600;
    return ids;
}

bool HavePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Where a word stands on a PDF page, in points from the top left.
struct SWord
{
    double x = 0;
    double y = 0;
};

// Every occurrence of every word of the PDF, from "pdftotext -bbox".
QMultiMap<QString, SWord> PdfWords(const QString& file)
{
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QMultiMap<QString, SWord> words;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.insert(m.captured(3), SWord{m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

// With VIDOVUZEV_PRINT_PICTURES set to a folder, a print's PDF is kept there to be looked at.
void KeepPdf(const QString& file)
{
    const QString keep = qEnvironmentVariable("VIDOVUZEV_PRINT_PICTURES");
    if (!keep.isEmpty())
        QFile::copy(file, QDir(keep).filePath(QFileInfo(file).fileName()));
}

int Generation(int position)
{
    int g = 0;
    while (position >= (1 << (g + 1)) - 1)
        ++g;
    return g;
}

void LeaveField(QWidget* pField)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(pField, &event);
}

} // namespace

class TestPedigreePrints : public QObject
{
    Q_OBJECT

private slots:
    void LargeViewColoursRepeats();
    void LargeViewOfAnimalWithoutAncestors_data();
    void LargeViewOfAnimalWithoutAncestors();
    void LargeViewShowsStoredPedigree();
    void LargePrintPlacesEveryAncestor();
    void CertificateDefaults();
    void CertificateThreeGenerations_data();
    void CertificateThreeGenerations();
    void CertificateWithoutAncestors_data();
    void CertificateWithoutAncestors();
    void CertificatePdf();
};

void TestPedigreePrints::LargeViewColoursRepeats()
{
    Fixture f;
    f.Tree(RepeatedTree());
    CAbstammungGross view(&f.Doc(), 1000);
    QCOMPARE(view.windowTitle(), QStringLiteral("Abstammung"));
    QCOMPARE(view.findChild<QWidget*>(QStringLiteral("1141"))->property("text").toString(), QStringLiteral("R1000  1000"));

    const QVector<QColor>& palette = Pedigree::LargePalette();
    const QColor face = view.palette().color(QPalette::Button);
    for (int p : {15, 45, 59})
        QCOMPARE(view.Button(p)->GetFaceColor(), palette[0]);
    for (int p : {33, 61})
        QCOMPARE(view.Button(p)->GetFaceColor(), palette[1]);
    for (int p : {1, 16, 31, 62})
        QCOMPARE(view.Button(p)->GetFaceColor(), face);
    QCOMPARE(view.Button(45)->text(), QStringLiteral("R500  500"));
    // Buttons by their control ids: position 1 is 1160, 62 is 1112.
    QCOMPARE(view.findChild<CClrButton*>(QStringLiteral("1160")), view.Button(1));
    QCOMPARE(view.findChild<CClrButton*>(QStringLiteral("1112")), view.Button(62));
    for (int p = 1; p <= 62; ++p)
        QVERIFY2(!view.Button(p)->isDown(), qPrintable(QString::number(p)));
}

void TestPedigreePrints::LargeViewOfAnimalWithoutAncestors_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::newRow("stored animal") << 7 << QStringLiteral("R7  7");
    QTest::newRow("no animal") << -1 << QString();
    QTest::newRow("deleted animal") << 99 << QString();
}

// Every position is empty, pushed and without caption; the title never says "-1".
void TestPedigreePrints::LargeViewOfAnimalWithoutAncestors()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    Fixture f;
    f.Animal(7, 0, 0);
    CAbstammungGross view(&f.Doc(), id);
    QCOMPARE(view.findChild<QWidget*>(QStringLiteral("1141"))->property("text").toString(), title);
    for (int p = 1; p <= 62; ++p) {
        QVERIFY(view.Button(p)->isDown());
        QCOMPARE(view.Button(p)->text(), QString());
    }
}

// "Großansicht" on the pedigree page opens the stored pedigree of the page's animal,
// not the unsaved edits; reopening reads the database again.
void TestPedigreePrints::LargeViewShowsStoredPedigree()
{
    Fixture f;
    QVector<int> ids(Pedigree::kSmall);
    for (int p = 0; p < ids.size(); ++p)
        ids[p] = 10 + p;
    f.Tree(ids);
    CAbstammung page(&f.Doc());
    page.m_nTierId = 10;
    page.LoadPedigree();
    page.SelectPosition(1);
    auto* pRechts = page.findChild<QLineEdit*>(QStringLiteral("1126"));
    pRechts->setText(QStringLiteral("NEU"));
    LeaveField(pRechts);
    QCOMPARE(page.m_Tiere[1].rechts, QStringLiteral("NEU"));

    QStringList fathers;
    f.messages.onExec = [&](QDialog& dialog) {
        auto* pView = qobject_cast<CAbstammungGross*>(&dialog);
        fathers << (pView ? pView->Button(1)->text() : QStringLiteral("another dialog"));
        return int(QDialog::Rejected);
    };
    auto* pLarge = page.findChild<QPushButton*>(QStringLiteral("1162"));
    QVERIFY(pLarge->isEnabled());
    pLarge->click();
    f.Exec(QStringLiteral("UPDATE Vidovuzev SET links='11b' WHERE id=11"));
    pLarge->click();
    QCOMPARE(fathers, (QStringList{QStringLiteral("R11  11"), QStringLiteral("R11  11b")}));
}

// The print's text holds every ancestor where a pedigree has it: each generation one
// column further right, and inside a column fathers above mothers in heap order.
void TestPedigreePrints::LargePrintPlacesEveryAncestor()
{
    if (!HavePoppler())
        QSKIP("poppler-utils are not installed");
    Fixture f;
    const QVector<int> ids = RepeatedTree();
    f.Tree(ids);
    // Position 20 (a great-great-grandparent) with a right ear only prints as blank.
    f.Exec(QStringLiteral("UPDATE Vidovuzev SET links='' WHERE id=1020"));

    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("abstammung.pdf"));
    CAbstammungGross view(&f.Doc(), 1000);
    view.Print();
    QCOMPARE(f.messages.shown, QStringList());
    QVERIFY(QFile::exists(ui.strFile));

    KeepPdf(ui.strFile);
    const QMultiMap<QString, SWord> words = PdfWords(ui.strFile);
    QVERIFY2(!words.contains(QStringLiteral("R1020")), "a position without left ear must print blank");
    QVERIFY2(!words.contains(QStringLiteral("-1")), "nothing prints -1");

    // Occurrences of one animal go to its positions in the order column, then top to bottom.
    QMap<int, QList<int>> positionsOf;
    for (int p = 1; p < Pedigree::kLarge; ++p) {
        if (p != 20)
            positionsOf[ids[p]] << p;
    }
    QVector<SWord> at(Pedigree::kLarge);
    for (auto it = positionsOf.cbegin(); it != positionsOf.cend(); ++it) {
        QList<SWord> found = words.values(Fixture::Rechts(it.key()));
        QCOMPARE(found.size(), it.value().size());
        std::sort(found.begin(), found.end(), [](const SWord& a, const SWord& b) {
            return qRound(a.x) != qRound(b.x) ? a.x < b.x : a.y < b.y;
        });
        for (int i = 0; i < found.size(); ++i)
            at[it.value()[i]] = found[i];
    }
    for (int p = 2; p < Pedigree::kLarge; ++p) {
        if (p == 20 || p - 1 == 20)
            continue;
        if (Generation(p) == Generation(p - 1))
            QVERIFY2(at[p].y > at[p - 1].y && qAbs(at[p].x - at[p - 1].x) < 20,
                     qPrintable(QStringLiteral("position %1 not below %2").arg(p).arg(p - 1)));
        else
            QVERIFY2(at[p].x > at[p - 1].x + 20, qPrintable(QStringLiteral("generation of %1 not right of %2").arg(p).arg(p - 1)));
    }
    // Each parent pair stands around its child: the father above, the mother below.
    for (int p = 1; p <= Pedigree::LastParentPosition(Pedigree::kLarge); ++p) {
        if (p == 20 || 2 * p + 1 == 20 || 2 * p + 2 == 20)
            continue;
        QVERIFY2(at[2 * p + 1].y < at[p].y + 1 && at[2 * p + 2].y > at[p].y - 1, qPrintable(QString::number(p)));
    }
}

// Today's date and the town of the breeder of the settings; a typed date is normalised.
void TestPedigreePrints::CertificateDefaults()
{
    Fixture f;
    f.Animal(7, 0, 0);
    f.AddBreeder(QStringLiteral("Hans Berger"), QStringLiteral("Am Bach 2"), QStringLiteral("34567 Tal"));
    f.Exec(QString::fromUtf8("UPDATE Einstellungen SET züchter='Hans Berger' WHERE id=1"));
    CAbstNachweis dialog(&f.Doc(), 7);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Abstammungsnachweis: R7  7, ") + kBreed);
    auto* pDatum = dialog.findChild<QLineEdit*>(QStringLiteral("1207"));
    QCOMPARE(pDatum->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("1208"))->text(), QStringLiteral("34567 Tal"));

    pDatum->setText(QStringLiteral("5.6.21"));
    LeaveField(pDatum);
    QCOMPARE(pDatum->text(), QStringLiteral("05.06.2021"));
    pDatum->setText(QStringLiteral("kein Datum"));
    LeaveField(pDatum);
    QCOMPARE(pDatum->text(), QStringLiteral("kein Datum"));
    QCOMPARE(f.messages.shown, QStringList{NoDateMessage(QStringLiteral("kein Datum"))});
}

void TestPedigreePrints::CertificateThreeGenerations_data()
{
    QTest::addColumn<bool>("stammfarbe");
    QTest::newRow("plain") << false;
    QTest::newRow("with sire-line colours") << true;
}

// Every position in its place with its data: full breed names and street with town up
// to the grandparents, the short name and the town alone for the great-grandparents.
void TestPedigreePrints::CertificateThreeGenerations()
{
    QFETCH(bool, stammfarbe);
    Fixture f;
    f.AddBreed(kBreed, QStringLiteral("DR"));
    f.AddBreeder(QStringLiteral("Berger"), QStringLiteral("Am Bach 2"), QStringLiteral("34567 Tal"));
    f.Exec(QString::fromUtf8("INSERT INTO Adressen (name, ort) VALUES ('Ohnestraße', '11111 Dorf')"));
    QVector<int> ids(Pedigree::kSmall);
    for (int p = 0; p < ids.size(); ++p)
        ids[p] = 10 + p;
    f.Tree(ids);
    f.Exec(QString::fromUtf8("UPDATE Vidovuzev SET züchter='Berger', kurzbemerk=?, stammfarbe=? WHERE id IN (10, 13, 20)"),
           {QStringLiteral("sehr typvoll\nbeste Haltung\nruhig"), 0x123456});
    f.Exec(QString::fromUtf8("UPDATE Vidovuzev SET züchter='Ohnestraße' WHERE id IN (11, 24)"));
    f.Exec(QString::fromUtf8("UPDATE Vidovuzev SET züchter='Unbekannt' WHERE id=12"));

    CAbstNachweis dialog(&f.Doc(), 10);
    dialog.findChild<QLineEdit*>(QStringLiteral("1207"))->setText(QStringLiteral("17.03.2021"));
    dialog.findChild<QLineEdit*>(QStringLiteral("1208"))->setText(QStringLiteral("Musterdorf"));
    dialog.findChild<QAbstractButton*>(QStringLiteral("1147"))->setChecked(stammfarbe);
    CTestReportUi ui;
    dialog.findChild<QPushButton*>(QStringLiteral("1058"))->click();
    QCOMPARE(f.messages.shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);
    QCOMPARE(int(ui.preview.Pages().size()), 1);
    const CReportPage& page = ui.preview.Pages()[0];
    const QStringList texts = page.Texts();
    auto expect = [&](const QString& text) {
        QVERIFY2(texts.contains(text), qPrintable(text + " missing in: " + texts.join(" | ")));
    };
    expect(QStringLiteral("Rammler"));
    expect(QStringLiteral("17.03.2021"));
    expect(QStringLiteral("Musterdorf"));
    for (int p = 0; p < Pedigree::kSmall; ++p) {
        const int id = ids[p];
        expect(QStringLiteral("R%1  %1 ").arg(id));
        expect(QStringLiteral("%1.03.2019 ").arg(id % 28 + 1, 2, 10, QLatin1Char('0')));
        if (p < 7) {
            expect(kBreed + QStringLiteral(" "));
            expect(QStringLiteral("grau%1 ").arg(id));
        } else {
            expect(QStringLiteral("DR  grau%1 ").arg(id));
        }
    }
    expect(QStringLiteral("Am Bach 2, 34567 Tal "));       // the animal and position 3
    QCOMPARE(texts.count(QStringLiteral("11111 Dorf ")), 2); // no street: no lone comma
    QCOMPARE(texts.count(QStringLiteral("34567 Tal ")), 1); // position 10, town only
    QCOMPARE(texts.count(QStringLiteral("sehr typvoll")), 3);
    // A third line of the remark is printed too, after the second.
    QCOMPARE(texts.count(QStringLiteral("beste Haltung ruhig")), 3);
    QCOMPARE(page.Overflows(), QStringList());
    QVERIFY(!texts.join(QLatin1Char('|')).contains(QStringLiteral("-1")));

    // The frames of the sire-line animals take their colour only when it is asked for.
    int nColoured = 0;
    for (const CReportPage::Item& item : page.Items()) {
        if (const auto* pBox = std::get_if<CReportPage::Box>(&item))
            nColoured += pBox->frameColor == QColor(0x12, 0x34, 0x56) ? 1 : 0;
    }
    QCOMPARE(nColoured, stammfarbe ? 3 : 0);
}

void TestPedigreePrints::CertificateWithoutAncestors_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("sex");
    QTest::newRow("doe without parents") << 7 << QString::fromUtf8("Häsin");
    QTest::newRow("buck whose parents are gone") << 8 << QStringLiteral("Rammler");
    QTest::newRow("no animal") << -1 << QString();
}

// Ancestor positions print empty; nothing prints "-1" and a missing animal has no sex.
void TestPedigreePrints::CertificateWithoutAncestors()
{
    QFETCH(int, id);
    QFETCH(QString, sex);
    Fixture f;
    f.Animal(7, 0, 0, 1);
    f.Animal(8, 0, 0, 0);
    f.Exec(QStringLiteral("UPDATE Vidovuzev SET vaterid=77, mutterid=-1 WHERE id=8"));

    CAbstNachweis dialog(&f.Doc(), id);
    if (id == -1)
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Abstammungsnachweis"));
    CTestReportUi ui;
    dialog.Print();
    QCOMPARE(ui.nPreviews, 1);
    const QStringList texts = ui.preview.Pages()[0].Texts();
    const QString all = texts.join(QLatin1Char('|'));
    QVERIFY2(!all.contains(QStringLiteral("-1")), qPrintable(all));
    QVERIFY(!texts.contains(id == 7 ? QStringLiteral("Rammler") : QString::fromUtf8("Häsin")));
    if (!sex.isEmpty())
        QVERIFY(texts.contains(sex));
    else
        QVERIFY(!texts.contains(QStringLiteral("Rammler")));
    // The animal's own tattoo at most; no ancestor box holds a tattoo.
    const QRegularExpression tattoo(QStringLiteral("^R\\d+  \\d+ $"));
    QCOMPARE(texts.filter(tattoo).size(), id == -1 ? 0 : 1);
    QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^grau"))).size(), id == -1 ? 0 : 1);
}

// The certificate as a breeder hands it over: one A4 page in landscape with the heading,
// the animal and its three generations, place and date.
void TestPedigreePrints::CertificatePdf()
{
    if (!HavePoppler())
        QSKIP("poppler-utils are not installed");
    Fixture f;
    QVector<int> ids(Pedigree::kSmall);
    for (int p = 0; p < ids.size(); ++p)
        ids[p] = 10 + p;
    f.Tree(ids);
    f.AddBreed(kBreed, QStringLiteral("DR"));
    f.AddBreeder(QStringLiteral("Karl Berger"), QStringLiteral("Am Bach 2"), QStringLiteral("34567 Talheim"));
    f.Exec(QString::fromUtf8("UPDATE Vidovuzev SET züchter='Karl Berger', kurzbemerk=? WHERE id IN (10, 11, 15, 19)"),
           {QStringLiteral("Landessieger 2020\nsehr gute Fellhaare")});
    f.Exec(QStringLiteral("UPDATE Vidovuzev SET stammfarbe=? WHERE id IN (10, 11, 13, 17)"), {0x1F6FB4});
    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("nachweis.pdf"));
    CAbstNachweis dialog(&f.Doc(), 10);
    dialog.findChild<QAbstractButton*>(QStringLiteral("1147"))->setChecked(true);
    dialog.Print();
    QCOMPARE(f.messages.shown, QStringList());

    const QString info = RunTool(QStringLiteral("pdfinfo"), {ui.strFile});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 "))), qPrintable(info));
    KeepPdf(ui.strFile);
    const QMultiMap<QString, SWord> words = PdfWords(ui.strFile);
    for (const char* word : {"Abstammungsnachweis", "Rammler", "Talheim", "Landessieger", "Fellhaare"})
        QVERIFY2(words.contains(QString::fromUtf8(word)), word);
    for (int p = 0; p < Pedigree::kSmall; ++p)
        QCOMPARE(words.count(Fixture::Rechts(ids[p])), 1);
    // The animal stands left of its parents, the great-grandparents furthest right.
    QVERIFY(words.value(Fixture::Rechts(10)).x < words.value(Fixture::Rechts(11)).x);
    QVERIFY(words.value(Fixture::Rechts(13)).x < words.value(Fixture::Rechts(17)).x);
    QVERIFY(words.value(Fixture::Rechts(17)).y < words.value(Fixture::Rechts(24)).y);
}

QTEST_MAIN(TestPedigreePrints)
#include "TestPedigreePrints.moc"
