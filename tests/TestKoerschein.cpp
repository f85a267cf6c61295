/*
 * Tests the breeding-evaluation form against a small database and an overview of breeding animals.
 * init copies a project, adds two breeds, the settings row, two breeders and three animals, then
 * builds the overview, which lists the Alaska breeding animals, and the form tied to it. Each test
 * gives overview rows to the form through HandRow, types into line edits found by object name, and
 * checks the fields, combo boxes and printed output. Printing goes through a CTestReportUi that
 * records previews or writes a PDF; the PDF test skips itself when pdftotext is absent.
 */
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "store/TattooRules.h"
#include "app/Rechts.h"
#include "kit/VidovuzevDoc.h"
#include "records/Koerschein.h"
#include "register/VidovuzevUebersicht.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The animals are stored with this capitalised spelling, while the form's breed list holds
// "alaska", so the tests show which spelling the form takes.
const QString kAlaska = QStringLiteral("Alaska");
// No breed is added under this name, so animal 12 has a breed outside the form's breed list.
const QString kWidder = QStringLiteral("Widder");

} // namespace

class TestKoerschein : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ShownScreenTakesClicks();
    void ClickedRows();
    void BreedOutsideThePersonalList();
    void ShowingAgainRefillsOnlyTheLists();
    void ClearingKeepsBreedBreederAndWool();
    void ScoreFields_data();
    void ScoreFields();
    void PrintedFromAClickedAnimal();
    void PrintedFromTypedData();

private:
    void AddAnimal(int id, bool bHaesin, const QString& rechts, const QString& links, const QString& rasse,
                   const QString& zuechter);
    // The overview row of an animal, -1 when it is not listed.
    int RowOf(int id) const;
    int SeparatorRow() const;
    template <class T> T* Control(const char* id) const { return m_pForm->findChild<T*>(QString::fromLatin1(id)); }
    void Type(const char* id, const QString& text);
    QStringList PrintTexts(CTestReportUi& ui);

    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CVidovuzevUebersicht> m_pOverview;
    std::unique_ptr<CKoerschein> m_pForm;
};

// Runs before every test slot, so each test starts from a fresh database, overview and form.
void TestKoerschein::init()
{
    m_pDb = std::make_unique<CTestDb>();
    // Inside init, a failed QVERIFY fails the test before its body runs, so no test works without
    // the copied project file.
    QVERIFY(m_pDb->CopyProject(QStringLiteral("koerschein.lst")));
    m_pMessages = std::make_unique<CTestMessages>();
    // Lower case on purpose: after a click on an "Alaska" animal, ClickedRows expects the combo to
    // show this list entry, so the breed is matched without regard to case.
    m_pDb->AddBreed(QStringLiteral("alaska"), QStringLiteral("Al"));
    m_pDb->AddBreed(QStringLiteral("Rex"), QStringLiteral("Re"));
    // The state association and "Meier" are expected on the printed page even for a doe without a
    // breeder, so the print takes them from this settings row.
    m_pDb->Exec(QString::fromUtf8("UPDATE Einstellungen SET landesv='LV Hessen', züchter='Meier', "
                                  "rasse='Alaska' WHERE id=1"));
    // Bauer has a full address, which the PDF test expects joined as "Bauer, Hauptstr. 1, 12345
    // Adorf"; Meier below has none, and the clicked-animal print then must not leave a trailing ",
    // ".
    m_pDb->AddBreeder(QStringLiteral("Bauer"), QStringLiteral("Hauptstr. 1"), QStringLiteral("12345 Adorf"));
    // A breeder without an address.
    m_pDb->Exec(QString::fromUtf8("INSERT INTO Adressen (name, straße, ort) VALUES ('Meier', NULL, NULL)"));
    // Animal 10 is a buck with breeder Bauer, 11 a doe without breeder, and 12 a buck of the breed
    // that is not in the list.
    AddAnimal(10, false, QStringLiteral("K12"), QStringLiteral("35"), kAlaska, QStringLiteral("Bauer"));
    AddAnimal(11, true, QStringLiteral("K12"), QStringLiteral("45"), kAlaska, QString());
    AddAnimal(12, false, QStringLiteral("W1"), QStringLiteral("15"), kWidder, QStringLiteral("Bauer"));

    // RefreshView runs before ShowList, and the list mode limits the rows to Alaska breeding
    // animals, so animal 12 has no row until BreedOutsideThePersonalList switches the breed.
    m_pOverview = std::make_unique<CVidovuzevUebersicht>(&m_pDb->Doc());
    m_pOverview->RefreshView();
    m_pOverview->ShowList(EListMode::Elterntiere, kAlaska);
    m_pForm = std::make_unique<CKoerschein>(&m_pDb->Doc());
    m_pForm->SetOverview(m_pOverview.get());
    m_pForm->RefreshView();
}

void TestKoerschein::cleanup()
{
    // The form holds raw pointers to the overview and to the database's document, and the overview
    // holds one to the document, so each is destroyed before what it points to.
    m_pForm.reset();
    m_pOverview.reset();
    m_pDb.reset();
    m_pMessages.reset();
}

void TestKoerschein::AddAnimal(int id, bool bHaesin, const QString& rechts, const QString& links,
                               const QString& rasse, const QString& zuechter)
{
    // An empty breeder is stored as NULL rather than an empty string. A parent id of -1 means no
    // parent, and sortlinks is filled with the same key the application computes, so the overview
    // can order the rows.
    m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("E")},
                      {QStringLiteral("geschlecht"), bHaesin}, {QStringLiteral("rechts"), rechts}, {QStringLiteral("links"), links},
                      {QStringLiteral("sortlinks"), LeftTattooSortKey(links, QString())}, {QStringLiteral("rasse"), rasse},
                      {QStringLiteral("farbe"), QStringLiteral("blau")},
                      {QString::fromUtf8("züchter"), zuechter.isEmpty() ? QVariant() : QVariant(zuechter)},
                      {QStringLiteral("vaterid"), -1}, {QStringLiteral("mutterid"), -1}});
}

// Linear search over the overview's rows, returning the first index whose id matches.
int TestKoerschein::RowOf(int id) const
{
    const QVector<UEBERSICHTZEILE>& rows = m_pOverview->Rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].id == id)
            return i;
    }
    return -1;
}

int TestKoerschein::SeparatorRow() const
{
    // Separator rows carry id -1, so this finds the first separator; when there is none, the -1
    // result equals the not-found value.
    return RowOf(-1);
}

void TestKoerschein::Type(const char* id, const QString& text)
{
    // A failed QVERIFY2 here only returns from this helper, so a missing control fails the test,
    // but the calling test keeps running.
    auto* edit = Control<QLineEdit>(id);
    QVERIFY2(edit, id);
    edit->setText(text);
    // Leaving the field by tab is what makes the form reformat the text, as ScoreFields shows with
    // "9" becoming "9,0".
    LeaveByTab(edit);
}

QStringList TestKoerschein::PrintTexts(CTestReportUi& ui)
{
    m_pForm->OnPrint();
    // Gives back an empty list unless exactly one preview with at least one page was produced, so
    // the callers' contains checks fail instead of reading a page that does not exist.
    if (ui.nPreviews != 1 || ui.preview.Pages().empty())
        return {};
    return ui.preview.Pages().at(0).Texts();
}

// The right pane hands clicks to the form while it is shown.
void TestKoerschein::ShownScreenTakesClicks()
{
    CRechts rechts(&m_pDb->Doc(), m_pOverview.get());
    // Before any view is shown, the right pane has no collector, so overview clicks go nowhere.
    QVERIFY(!rechts.CurrentCollector());
    rechts.ShowView(EScreen::Koerschein);
    auto* pForm = dynamic_cast<CKoerschein*>(rechts.CurrentCollector());
    QVERIFY(pForm);
    HandRow(*m_pOverview, *pForm, RowOf(10));
    QCOMPARE(pForm->m_cbZuechter->currentText(), QStringLiteral("Bauer"));
}

void TestKoerschein::ClickedRows()
{
    // All three rows must exist first: a -1 from RowOf would give HandRow a row that does not
    // exist.
    QVERIFY(RowOf(10) >= 0 && RowOf(11) >= 0 && SeparatorRow() >= 0);
    HandRow(*m_pOverview, *m_pForm, RowOf(10));
    QVERIFY(Control<QRadioButton>("1133")->isChecked());
    QCOMPARE(Control<QLineEdit>("1028")->text(), QStringLiteral("K12"));
    QCOMPARE(Control<QLineEdit>("1029")->text(), QStringLiteral("35"));
    QCOMPARE(m_pForm->m_cbRasse->currentText(), QStringLiteral("alaska")); // the list's entry, any case
    QCOMPARE(m_pForm->m_cbZuechter->currentText(), QStringLiteral("Bauer"));

    // Points and grades stay for the next animal; a doe without breeder empties the breeder.
    Type("1018", QStringLiteral("14.5"));
    // The combo entry chosen here is expected to survive the next click and show as "sg".
    Control<QComboBox>("1109")->setCurrentIndex(3);
    HandRow(*m_pOverview, *m_pForm, RowOf(11));
    QVERIFY(Control<QRadioButton>("1134")->isChecked());
    QCOMPARE(Control<QLineEdit>("1029")->text(), QStringLiteral("45"));
    QCOMPARE(m_pForm->m_cbZuechter->currentText(), QString());
    // The typed point score keeps its reformatted "14,5" after a different animal is loaded, so a
    // click replaces only the animal data.
    QCOMPARE(Control<QLineEdit>("1018")->text(), QStringLiteral("14,5"));
    QCOMPARE(Control<QComboBox>("1109")->currentText(), QStringLiteral("sg"));

    // A separator changes nothing.
    HandRow(*m_pOverview, *m_pForm, SeparatorRow());
    QVERIFY(Control<QRadioButton>("1134")->isChecked());
    QCOMPARE(Control<QLineEdit>("1029")->text(), QStringLiteral("45"));
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestKoerschein::BreedOutsideThePersonalList()
{
    // Switches the overview to the breed that is missing from the form's list; the form is
    // refreshed so that it reads the overview again before the click.
    m_pOverview->ShowList(EListMode::Elterntiere, kWidder);
    m_pForm->RefreshView();
    HandRow(*m_pOverview, *m_pForm, RowOf(12));
    QCOMPARE(Control<QLineEdit>("1028")->text(), QStringLiteral("W1"));
    // The tattoo still arrives, but no breed entry is selected, because only names from the breed
    // list can be chosen.
    QCOMPARE(m_pForm->m_cbRasse->currentIndex(), -1);

    // The report UI must exist while OnPrint runs; it records the preview that the checks below
    // read.
    CTestReportUi ui;
    m_pForm->OnPrint();
    QCOMPARE(ui.nPreviews, 1);
    // The unknown breed is not printed, so the printed breed comes from the combo and not from the
    // animal record.
    QVERIFY(!ui.preview.Pages().at(0).Texts().contains(kWidder));
}

void TestKoerschein::ShowingAgainRefillsOnlyTheLists()
{
    HandRow(*m_pOverview, *m_pForm, RowOf(10));
    // A short date is expanded on leaving the field: "1.5.10" becomes "01.05.2010".
    Type("1207", QStringLiteral("1.5.10"));
    QCOMPARE(Control<QLineEdit>("1207")->text(), QStringLiteral("01.05.2010"));
    m_pForm->RefreshView();
    // Showing the form again refills both combos from the database (two breeds; the breeders Bauer
    // and Meier) and clears their selection, while the typed fields, including the date, keep
    // their text.
    QCOMPARE(m_pForm->m_cbRasse->currentIndex(), -1);
    QCOMPARE(m_pForm->m_cbZuechter->currentText(), QString());
    QCOMPARE(m_pForm->m_cbRasse->count(), 2);
    QCOMPARE(m_pForm->m_cbZuechter->count(), 2);
    QCOMPARE(Control<QLineEdit>("1028")->text(), QStringLiteral("K12"));
    QCOMPARE(Control<QLineEdit>("1207")->text(), QStringLiteral("01.05.2010"));
}

void TestKoerschein::ClearingKeepsBreedBreederAndWool()
{
    HandRow(*m_pOverview, *m_pForm, RowOf(11));
    // The breeder combo is editable, so a name can be typed that was not set by a click.
    m_pForm->m_cbZuechter->setEditText(QStringLiteral("Bauer"));
    const char* const edits[] = {"1207", "1018", "1019", "1020", "1021", "1022", "1023", "1024", "1025",
                                 "1136", "1013", "1014", "1015", "1016"};
    for (const char* id : edits)
        Type(id, QStringLiteral("12"));
    Type("1017", QStringLiteral("30"));
    Control<QComboBox>("1109")->setCurrentIndex(1);
    Control<QComboBox>("1135")->setCurrentIndex(2);
    Control<QPlainTextEdit>("1137")->setPlainText(QStringLiteral("gut"));

    // Clearing empties every listed line edit, the tattoo, both grade combos and the remark. It
    // resets the sex choice to the one ClickedRows saw for the buck, even though a doe was loaded.
    // The field filled with 30, the breed and the breeder keep their values.
    m_pForm->m_pBtnLoeschen->click();
    QVERIFY(Control<QRadioButton>("1133")->isChecked());
    for (const char* id : edits)
        QVERIFY2(Control<QLineEdit>(id)->text().isEmpty(), id);
    QCOMPARE(Control<QLineEdit>("1028")->text(), QString());
    QCOMPARE(Control<QComboBox>("1109")->currentIndex(), -1);
    QCOMPARE(Control<QComboBox>("1135")->currentIndex(), -1);
    QCOMPARE(Control<QPlainTextEdit>("1137")->toPlainText(), QString());
    QCOMPARE(Control<QLineEdit>("1017")->text(), QStringLiteral("30"));
    QCOMPARE(m_pForm->m_cbRasse->currentText(), QStringLiteral("alaska"));
    QCOMPARE(m_pForm->m_cbZuechter->currentText(), QStringLiteral("Bauer"));
}

void TestKoerschein::ScoreFields_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Fields 1018 to 1024 are shown with one decimal and a comma, while the total (1025) and the
    // herd-book points (1136) keep exactly what was typed.
    QTest::newRow("first criterion") << "1018" << "9" << "9,0";
    QTest::newRow("last criterion") << "1024" << "14.5" << "14,5";
    QTest::newRow("total") << "1025" << "100" << "100";
    QTest::newRow("herd-book points are no scores") << "1136" << "9" << "9";
}

void TestKoerschein::ScoreFields()
{
    QFETCH(QString, id);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // The QByteArray from toLatin1 lives until the end of the full expression, so the pointer
    // passed on stays valid while Type uses it.
    Type(id.toLatin1().constData(), typed);
    QCOMPARE(Control<QLineEdit>(id.toLatin1().constData())->text(), shown);
}

void TestKoerschein::PrintedFromAClickedAnimal()
{
    HandRow(*m_pOverview, *m_pForm, RowOf(11));
    Type("1018", QStringLiteral("14.5"));
    Type("1136", QStringLiteral("7"));
    Type("1016", QStringLiteral("88"));
    Control<QComboBox>("1135")->setCurrentIndex(4);

    CTestReportUi ui;
    const QStringList texts = PrintTexts(ui);
    QCOMPARE(m_pMessages->shown, QStringList());
    // The score table holds one row: the herd-book points, four empty cells, the typed 88 and the
    // text of combo entry 4.
    QCOMPARE(ui.preview.TableRows(), (QList<QStringList>{{"7", "", "", "", "", "88", "hv"}}));
    // The doe heading, the breed spelled as in the list and the one-decimal score must all appear.
    // The breeder name comes from the settings, since animal 11 has none.
    for (const QString& text : {QString::fromUtf8("Körschein"), QStringLiteral("LV Hessen"),
                                QString::fromUtf8("Die Häsin"), QStringLiteral("alaska"), QStringLiteral("14,5"),
                                QStringLiteral("Meier"), QStringLiteral("Vidovuzev 5.7")})
        QVERIFY2(texts.contains(text), qPrintable(text + " missing in: " + texts.join(" | ")));
    // No printed text may contain a -1 or "1,0", or end in ", ", which would be left by an empty
    // address part.
    for (const QString& text : texts)
        QVERIFY2(!text.contains(QStringLiteral("-1")) && !text.contains(QStringLiteral("1,0"))
                     && !text.endsWith(QStringLiteral(", ")),
                 qPrintable(text));
}

void TestKoerschein::PrintedFromTypedData()
{
    // The PDF is read back with pdftotext from poppler-utils; without it, the test is skipped and
    // not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    // No animal is clicked, so every value comes from typing, and the sex stays at the default
    // that prints "Der Rammler".
    Type("1028", QStringLiteral("Z9"));
    Type("1029", QStringLiteral("123"));
    m_pForm->m_cbRasse->setCurrentIndex(m_pForm->m_cbRasse->findText(QStringLiteral("Rex")));
    m_pForm->m_cbZuechter->setEditText(QStringLiteral("Bauer"));
    Type("1207", QStringLiteral("01.05.2010"));
    Type("1025", QStringLiteral("95.5"));
    Control<QComboBox>("1109")->setCurrentIndex(5);
    Control<QPlainTextEdit>("1137")->setPlainText(QStringLiteral("sehr gute Form\nzweite Zeile"));

    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    // The PDF goes to a temporary directory, which is removed when the test ends.
    ui.strFile = dir.filePath(QStringLiteral("koerschein.pdf"));
    m_pForm->OnPrint();
    QVERIFY(QFile::exists(ui.strFile));
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {ui.strFile, QStringLiteral("-")});
    // Waits up to 30 seconds for the converter.
    QVERIFY(process.waitForFinished(30000));
    // simplified() folds line breaks and runs of spaces into single spaces, so the two-line remark
    // is found as "sehr gute Form zweite Zeile".
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    for (const QString& expected :
         {QStringLiteral("Der Rammler"), QStringLiteral("Rex"), QStringLiteral("Z9"), QStringLiteral("123"),
          QStringLiteral("Bauer, Hauptstr. 1, 12345 Adorf"), QStringLiteral("Meier"), QStringLiteral("01.05.2010"),
          QStringLiteral("95,5"), QStringLiteral("Note: v"), QStringLiteral("sehr gute Form zweite Zeile")})
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
}

QTEST_MAIN(TestKoerschein)
#include "TestKoerschein.moc"
