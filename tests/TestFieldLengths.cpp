/*
 * Checks that the program's forms neither cut nor alter stored texts longer than their fields,
 * while typing into a field still stops at its limit. init builds a fresh test database, fills it
 * through AddLongRecord with one animal whose every text is too long, and only then creates the
 * overview over the document. Each test builds its form on that database, using Sheet for pages of
 * the property sheet. Snapshot captures the tables before and after a save so the two can be
 * compared, and Where names the failing field in messages. cleanup destroys the objects in the
 * reverse order of creation, because the sheet holds the overview and both use the document.
 */
#include "TestSupport.h"

#include "app/Einstellungen.h"
#include "app/Rechts.h"
#include "app/Zuechter.h"
#include "controls/PreisEdit.h"
#include "controls/Umbenennen.h"
#include "controls/XTabCtrl.h"
#include "db/Database.h"
#include "kit/VidovuzevDoc.h"
#include "records/Impfnamen.h"
#include "register/AbstNachweis.h"
#include "register/Abstammung.h"
#include "register/Angora.h"
#include "register/Bewertung.h"
#include "register/Eigenschaften.h"
#include "register/Grunddaten.h"
#include "register/Herdbuch.h"
#include "register/Notizen.h"
#include "register/VidovuzevUebersicht.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Every text is longer than the field that shows it lets a breeder type.
const QString kBreeder = QString::fromUtf8("Zuchtgemeinschaft Müller-Schmidt, Oberhausen");
// The second address: it is animal 2's breeder, the buyer of both animals, and the new name typed
// in the rename test.
const QString kBuyer = QString::fromUtf8("Kaninchenzuchtverein Oberhausen-Sterkrade e.V.");
// Its prefixes, from kLong.left(33) to kLong.left(50), fill fields of different limits; doubled,
// it is the text that no shown field may shorten.
const QString kLong = QStringLiteral("Ein Text, der laenger ist als jedes Feld, das ihn zeigt, und noch mehr");

// The tables a save could touch, row by row, every value as text; an empty field is
// stored empty where it was NULL.
QStringList Snapshot(CDatabase& db)
{
    // Each cell becomes one entry such as "Adressen[0].name: …", so a failed QCOMPARE of two
    // snapshots points at the cell that changed.
    QStringList rows;
    for (const char* table : {"Vidovuzev", "Adressen", "Einstellungen", "Angora", "Herdbuch", "Bewertungen",
                              "Impfnamen", "Rassen_Persönlich"}) {
        // The table name is put into the SQL directly; it only ever comes from the fixed list
        // above. ORDER BY rowid keeps the row order the same between two snapshots.
        const CDbRows result = db.Query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QString::fromUtf8(table)));
        for (int r = 0; r < result.rows.size(); ++r) {
            for (int c = 0; c < result.columns.size(); ++c)
                rows << QStringLiteral("%1[%2].%3: %4").arg(QString::fromUtf8(table)).arg(r).arg(result.columns[c],
                                                                                            result.rows[r][c].toString());
        }
    }
    return rows;
}

// "1028 in CGrunddaten": a field by its name and the screen or dialog that holds it.
QByteArray Where(const QWidget* pField)
{
    // Fields without an object name are reported under their parent's name.
    QString name = pField->objectName();
    if (name.isEmpty() && pField->parentWidget())
        name = pField->parentWidget()->objectName(); // the line edit of a combo box
    const QWidget* pOwner = pField->parentWidget();
    // Climbs to the first ancestor whose class name starts with 'C', the program's own screens and
    // dialogs. Without one, the owner is given as "?".
    while (pOwner && !QByteArray(pOwner->metaObject()->className()).startsWith('C'))
        pOwner = pOwner->parentWidget();
    return (name + QStringLiteral(" in ") + QString::fromLatin1(pOwner ? pOwner->metaObject()->className() : "?"))
        .toUtf8();
}

} // namespace

// Each data-driven test names the form to check in its "form" column, or, for
// TypingStopsAtTheLimit, the screen, tab, field and expected text.
class TestFieldLengths : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void EveryFieldShowsALongText_data();
    void EveryFieldShowsALongText();
    void LongRecordSavedUnchanged_data();
    void LongRecordSavedUnchanged();
    void TypingStopsAtTheLimit_data();
    void TypingStopsAtTheLimit();

private:
    void AddLongRecord();
    // Picks animal 1 on the property sheet and shows tab nTab.
    CEigenschaften& Sheet(int nTab);

    // Created anew in init for every test function, so no test sees another's writes.
    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CVidovuzevUebersicht> m_pOverview;
    // Empty until Sheet is called; each call replaces the sheet made before.
    std::unique_ptr<CEigenschaften> m_pSheet;
};

// The long record is written before the overview is created over the document.
void TestFieldLengths::init()
{
    m_pDb = std::make_unique<CTestDb>();
    m_pMessages = std::make_unique<CTestMessages>();
    AddLongRecord();
    m_pOverview = std::make_unique<CVidovuzevUebersicht>(&m_pDb->Doc());
}

void TestFieldLengths::cleanup()
{
    // The sheet goes first because it was handed the overview; the database goes last because
    // every other object works on its document.
    m_pSheet.reset();
    m_pOverview.reset();
    m_pMessages.reset();
    m_pDb.reset();
}

// Every text written here is longer than the field that shows it, so each check in the tests below
// compares against these values.
void TestFieldLengths::AddLongRecord()
{
    CTestDb& db = *m_pDb;
    db.AddBreed(QStringLiteral("Alaska"), QStringLiteral("Alaskakaninchen"));
    // The breeder's address with a 45-character and a 40-character prefix. The certificate test
    // shows that the 40-character one is the place.
    db.AddBreeder(kBreeder, kLong.left(45), kLong.left(40));
    // The remaining address columns are set by name; the last bound value selects the row, "WHERE
    // name=" kBreeder.
    db.Exec(QString::fromUtf8("UPDATE Adressen SET telefon=?, fax=?, email=?, homepage=?, notiz=?, handy=?, "
                              "verein=? WHERE name=?"),
            {QStringLiteral("0208 / 123 456 789 - 10"), QStringLiteral("0208 / 123 456 789 - 11"),
             QStringLiteral("zuchtgemeinschaft.mueller-schmidt@example.org"),
             QStringLiteral("https://www.zuchtgemeinschaft-mueller-schmidt.example.org/kaninchen/alaska.html"), kLong,
             QStringLiteral("0170 / 123 456 789 - 12"), kLong.left(42), kBreeder});
    db.AddBreeder(kBuyer);
    // The settings row with id 1 must already exist in the test database, because only an UPDATE
    // is run on it.
    db.Exec(QString::fromUtf8("UPDATE Einstellungen SET rechts=?, züchter=?, rasse=?, hbnr=?, landesv=? WHERE id=1"),
            {QStringLiteral("K12345678"), kBreeder, QStringLiteral("Alaska"), QStringLiteral("HB-1234567890"),
             kLong.left(41)});
    // Builds one animal with the same long texts each time. Only the id, status, ears, breeder and
    // father differ. sortlinks is the left ear as a number, e.g. "3012" gives 3012.
    const auto animal = [&](int id, const QString& status, const QString& rechts, const QString& links,
                            const QString& zuechter, const QVariant& vaterid) {
        db.AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), status},
                      {QStringLiteral("geschlecht"), 0}, {QStringLiteral("rechts"), rechts},
                      {QStringLiteral("links"), links}, {QStringLiteral("sortlinks"), links.toInt()},
                      {QStringLiteral("rasse"), QStringLiteral("Alaska")},
                      {QStringLiteral("farbe"), QString::fromUtf8("schwarz mit weißen Grannen und blauen Augen")},
                      {QString::fromUtf8("züchter"), zuechter}, {QStringLiteral("geburt"), QStringLiteral("2020-03-01")},
                      {QStringLiteral("wurf"), QStringLiteral("1234567")}, {QStringLiteral("kurzbemerk"), kLong},
                      {QStringLiteral("stallnummer"), QStringLiteral("Stall 12 links")},
                      {QStringLiteral("vaterid"), vaterid}, {QStringLiteral("mutterid"), -1},
                      {QStringLiteral("notiz"), kLong}, {QStringLiteral("ausblenden"), 0},
                      {QStringLiteral("ausblendgrund"), QStringLiteral("an den Nachbarn verkauft")},
                      {QStringLiteral("stammfarbe"), 0}, {QString::fromUtf8("verkaufzüchter"), kBuyer}});
    };
    // Animal 2 (status "A", ears K99/2001) is the father that animal 1 names through vaterid 2.
    // Both animals have mutterid -1.
    animal(2, QStringLiteral("A"), QStringLiteral("K99"), QStringLiteral("2001"), kBuyer, -1);
    // Animal 1, status "E", is the one every form in these tests loads.
    animal(1, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"), kBreeder, 2);

    // The computed columns as the record computes them without shear results.
    db.Exec(QStringLiteral("INSERT INTO Angora (id, name, besitzer, llbnr, pruefstelle, ort, richter, bewbemerk, "
                           "intervall, lp1, lp2, lp3, leistpkt, gespkt, notestr) "
                           "VALUES (1, ?, ?, ?, ?, ?, ?, ?, 0, '0', '0', '0', '0', '0.0', 'sehr gut')"),
            {QString::fromUtf8("Alaska vom Müllerhof"), kBreeder, QStringLiteral("LLB-2020-000123"),
             QString::fromUtf8("Landesprüfstelle Nord"), kLong.left(35), QStringLiteral("Hans-Joachim Oberrichter"),
             kLong.left(42)});
    // Herd book entry for animal 1, with two young animals given by their right and left ears.
    db.Exec(QStringLiteral("INSERT INTO Herdbuch (id, datum, re1, li1, re2, li2) VALUES (1, '01.05.2021', ?, ?, ?, ?)"),
            {QStringLiteral("K12ABCD"), QStringLiteral("30120001"), QStringLiteral("K12EFGH"),
             QStringLiteral("30120002")});
    // Evaluation number 1 of animal 1; the evaluations test loads it through LoadEvaluation(1).
    db.Exec(QStringLiteral("INSERT INTO Bewertungen (nr, id, datum, art, bemerkung, preis, pkt1, text1, text2, "
                           "gesamtpkt) VALUES (1, 1, '2021-11-07', ?, ?, ?, '19,5', ?, ?, '19,5')"),
            {QStringLiteral("Landesverbandsschau Nordrhein-West"), kLong.left(44), QStringLiteral("Ehrenpreis"),
             kLong.left(36), kLong.left(33)});
    // Like the settings, the Impfnamen row with id 1 is only updated, so the test database must
    // already provide it.
    db.Exec(QStringLiteral("UPDATE Impfnamen SET name1=?, name2=? WHERE id=1"),
            {QStringLiteral("RHD-2 (Kaninchenseuche) Typ 2"), QStringLiteral("Myxomatose mit Lebendimpfstoff")});
}

CEigenschaften& TestFieldLengths::Sheet(int nTab)
{
    // A new sheet on each call; assigning it destroys the sheet from the previous call.
    m_pSheet = std::make_unique<CEigenschaften>(&m_pDb->Doc());
    m_pSheet->SetOverview(m_pOverview.get());
    m_pSheet->RefreshView();
    // The ears K12/3012 and breed match animal 1 from AddLongRecord.
    m_pSheet->SelectAnimal(1, QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("Alaska"),
                           EListMode::Elterntiere);
    // The tab is chosen before OnLoadAnimal, so the page on show is the one that loads the animal.
    m_pSheet->m_pTab->setCurrentIndex(nTab);
    m_pSheet->OnLoadAnimal();
    return *m_pSheet;
}

void TestFieldLengths::EveryFieldShowsALongText_data()
{
    // One row per form whose fields are filled with overlong text.
    QTest::addColumn<QString>("form");
    QTest::newRow("screens of the right pane") << "screens";
    QTest::newRow("pages of the property sheet") << "sheet";
    QTest::newRow("rename dialog") << "rename";
    QTest::newRow("vaccination names") << "vaccination names";
    QTest::newRow("Angora record") << "Angora";
    QTest::newRow("pedigree certificate") << "AbstNachweis";
}

// Whatever the program puts into an edit field or an editable combo box is shown whole.
void TestFieldLengths::EveryFieldShowsALongText()
{
    // Exactly one of pRechts, pForm and m_pSheet ends up holding the form; pRoot below picks it.
    QFETCH(QString, form);
    std::unique_ptr<QWidget> pForm;
    std::unique_ptr<CRechts> pRechts;
    if (form == QLatin1String("screens")) {
        pRechts = std::make_unique<CRechts>(&m_pDb->Doc(), m_pOverview.get());
    } else if (form == QLatin1String("sheet")) {
        Sheet(0);
    } else if (form == QLatin1String("rename")) {
        pForm = std::make_unique<CUmbenennen>();
    } else if (form == QLatin1String("vaccination names")) {
        pForm = std::make_unique<CImpfnamen>(&m_pDb->Doc());
    } else if (form == QLatin1String("Angora")) {
        auto pAngora = std::make_unique<CAngora>(&m_pDb->Doc());
        // The animal id is set before OnInitDialog so the dialog loads animal 1.
        pAngora->m_nTierId = 1;
        pAngora->OnInitDialog();
        pForm = std::move(pAngora);
    } else {
        pForm = std::make_unique<CAbstNachweis>(&m_pDb->Doc(), 1);
        // The place printed is the breeder's, from the address book.
        QCOMPARE(pForm->findChild<QLineEdit*>(QStringLiteral("1208"))->text(), kLong.left(40));
    }
    QWidget* pRoot = pRechts ? static_cast<QWidget*>(pRechts.get()) : pForm ? pForm.get() : m_pSheet.get();

    // 140 characters, twice kLong, longer than any field.
    const QString text = kLong + kLong;
    int nFields = 0;
    for (QLineEdit* pEdit : pRoot->findChildren<QLineEdit*>()) {
        // A money edit formats amounts its own way.
        if (qobject_cast<QAbstractSpinBox*>(pEdit->parentWidget()) || qobject_cast<CPreisEdit*>(pEdit))
            continue;
        // QLineEdit::setText cuts the text to maxLength, so any limit on a field shows up here as
        // a mismatch.
        pEdit->setText(text);
        QVERIFY2(pEdit->text() == text, Where(pEdit).constData());
        ++nFields;
    }
    for (QComboBox* pBox : pRoot->findChildren<QComboBox*>()) {
        if (!pBox->isEditable())
            continue;
        // Editable combo boxes get the 45-character-and-more breeder name; combos that are not
        // editable are left alone.
        pBox->setCurrentText(kBreeder);
        QVERIFY2(pBox->currentText() == kBreeder, Where(pBox).constData());
    }
    for (QPlainTextEdit* pEdit : pRoot->findChildren<QPlainTextEdit*>()) {
        pEdit->setPlainText(text);
        QVERIFY2(pEdit->toPlainText() == text, Where(pEdit).constData());
    }
    // At least one line edit was checked, so a form without fields cannot pass by default.
    QVERIFY(nFields > 0);
}

void TestFieldLengths::LongRecordSavedUnchanged_data()
{
    QTest::addColumn<QString>("form");
    // One row per screen, page or dialog whose save is checked against the unchanged database.
    for (const char* form : {"address book", "settings", "master data", "pedigree page", "evaluations", "notes",
                             "herd book", "Angora", "vaccination names", "rename dialog"})
        QTest::newRow(form) << QString::fromUtf8(form);
}

// A record whose every text is longer than its field is loaded, saved without typing and
// found unchanged.
void TestFieldLengths::LongRecordSavedUnchanged()
{
    QFETCH(QString, form);
    // Taken after init has written the long record. Any change a save makes to the tables, even
    // one cut text, shows up in the final comparison.
    const QStringList before = Snapshot(m_pDb->Db());
    bool bSaved = false;
    if (form == QLatin1String("address book")) {
        CZuechter screen(&m_pDb->Doc());
        screen.RefreshView();
        // Exactly one address row must carry the full breeder name; if the list had cut it,
        // findItems would find none.
        const QList<QTreeWidgetItem*> rows = screen.m_pList->findItems(kBreeder, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        screen.m_pList->setCurrentItem(rows.first());
        // The name field got the whole name from the selected row.
        QCOMPARE(screen.m_pName->text(), kBreeder);
        // Each branch keeps what the save returned; QVERIFY(bSaved) below checks it.
        bSaved = screen.OnSave();
    } else if (form == QLatin1String("settings")) {
        CEinstellungen screen(&m_pDb->Doc());
        screen.RefreshView();
        bSaved = screen.OnSave();
    } else if (form == QLatin1String("master data")) {
        bSaved = Sheet(0).m_pGrunddaten->SaveInput();
    } else if (form == QLatin1String("pedigree page")) {
        // The pedigree page is tab 1 of the sheet; the evaluations, notes and herd book pages are
        // tabs 2, 3 and 4.
        CAbstammung& page = *Sheet(1).m_pAbstammung;
        page.SelectPosition(1); // the father's texts go through the fields
        bSaved = page.Save();
    } else if (form == QLatin1String("evaluations")) {
        CBewertung& page = *Sheet(2).m_pBewertung;
        // Loads evaluation 1, so OnAdd stores that same evaluation again. The snapshot then proves
        // it was written back in place, unchanged.
        page.LoadEvaluation(1);
        bSaved = page.OnAdd();
    } else if (form == QLatin1String("notes")) {
        bSaved = Sheet(3).m_pNotizen->OnSave();
    } else if (form == QLatin1String("herd book")) {
        bSaved = Sheet(4).m_pHerdbuch->OnSave();
    } else if (form == QLatin1String("Angora")) {
        CAngora dialog(&m_pDb->Doc());
        dialog.m_nTierId = 1;
        dialog.OnInitDialog();
        bSaved = dialog.OnSave();
    } else if (form == QLatin1String("rename dialog")) {
        // A breed renamed keeps its abbreviation, however long, when only the name is typed.
        CUmbenennen dialog;
        // The dialog shows an abbreviation field, which holds "Alaskakaninchen", the abbreviation
        // given to the breed Alaska above.
        dialog.m_bShortName = true;
        dialog.m_strOld = dialog.m_strNew = kBreeder;
        dialog.m_strShort = QStringLiteral("Alaskakaninchen");
        dialog.ShowMembers();
        dialog.m_pNew->setText(kBuyer);
        // The button named "1059" confirms the dialog; the test then reads the result of the
        // dialog.
        dialog.findChild<QPushButton*>(QStringLiteral("1059"))->click();
        QCOMPARE(dialog.m_strShort, QStringLiteral("Alaskakaninchen"));
        bSaved = dialog.result() == QDialog::Accepted;
    } else {
        CImpfnamen dialog(&m_pDb->Doc());
        // The dialog gives no result to check, so only the message list and the snapshot tell
        // whether the save went through.
        dialog.findChild<QPushButton*>(QStringLiteral("1024"))->click();
        bSaved = true;
    }
    // No message may have appeared, neither an error nor a question.
    QCOMPARE(m_pMessages->shown, QStringList());
    QVERIFY(bSaved);
    // Saving without typing must leave every row of every table as it was.
    QCOMPARE(Snapshot(m_pDb->Db()), before);
}

void TestFieldLengths::TypingStopsAtTheLimit_data()
{
    // The screen is an EScreen value; "tab" is the property sheet's page, or -1 for a screen of
    // the right pane.
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("tab"); // of the property sheet
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");

    // Rows with a tab of 0 or more use the sheet's own page instead of the screen.
    const int sheet = int(EScreen::Eigenschaften);
    // Ear fields are kept in capitals as typed.
    QTest::newRow("master data: right ear") << sheet << 0 << "1028" << "ABCDEFG";
    // The breeder box keeps 30 of kLong's characters and the remark box 50.
    QTest::newRow("master data: breeder box") << sheet << 0 << "1032" << kLong.left(30);
    QTest::newRow("master data: remark") << sheet << 0 << "1031" << kLong.left(50);
    QTest::newRow("pedigree page: right ear") << sheet << 1 << "1126" << "ABCDEF";
    QTest::newRow("herd book: ear of the first young") << sheet << 4 << "1130" << "ABCDEF";
    // The Körschein and the litter entry use the same field name, "1028", that the master data
    // uses, but on other screens.
    QTest::newRow("Körschein: right ear") << int(EScreen::Koerschein) << -1 << "1028" << "ABCDEF";
    QTest::newRow("litter entry: right ear") << int(EScreen::Jungtiere) << -1 << "1127" << "ABCDEF";
    QTest::newRow("litter entry: remark") << int(EScreen::Jungtiere) << -1 << "1031" << kLong.left(50);
    QTest::newRow("address book: name") << int(EScreen::Zuechter) << -1 << "1050" << kLong.left(30);
    QTest::newRow("settings: breeder box") << int(EScreen::Einstellungen) << -1 << "1029" << kLong.left(30);
}

void TestFieldLengths::TypingStopsAtTheLimit()
{
    QFETCH(int, screen);
    QFETCH(int, tab);
    QFETCH(QString, field);
    QFETCH(QString, shown);

    // A right pane with all its screens; View returns the screen by its number.
    CRechts rechts(&m_pDb->Doc(), m_pOverview.get());
    QWidget* pRoot = rechts.View(EScreen(screen));
    // For the sheet's pages, the root is the current page of the sheet built by Sheet, not of the
    // pane's sheet.
    if (tab >= 0) {
        CEigenschaften& sheet = Sheet(tab);
        pRoot = sheet.m_pTab->currentWidget();
    }
    // The window is shown so the focus and the key clicks below reach the field.
    pRoot->window()->show();
    QWidget* pField = pRoot->findChild<QWidget*>(field);
    QVERIFY(pField);
    // For a combo box the keys go to its line edit, whose limit is the one being tested.
    if (auto* pBox = qobject_cast<QComboBox*>(pField))
        pField = pBox->lineEdit();
    // Reads the field in the same way for a multi-line or a one-line field.
    const auto text = [pField] {
        auto* pPlain = qobject_cast<QPlainTextEdit*>(pField);
        return pPlain ? pPlain->toPlainText() : static_cast<QLineEdit*>(pField)->text();
    };
    // The field is emptied first, so the expected text depends only on what is typed.
    if (auto* pPlain = qobject_cast<QPlainTextEdit*>(pField)) {
        pPlain->clear();
    } else {
        static_cast<QLineEdit*>(pField)->setText(QString()); // as for a new record, not deleted by the user
    }
    pField->setFocus();
    // Rows whose expected text has at most seven characters are ear fields. They are typed
    // "abcdefghij" and must show e.g. "ABCDEFG": the first seven letters in capitals. Other rows
    // type kLong and expect its prefix, 30 or 50 characters long.
    const bool bEar = shown.size() <= 7;
    QTest::keyClicks(pField, bEar ? QStringLiteral("abcdefghij") : kLong);
    // The field keeps only what its limit allows.
    QCOMPARE(text(), shown);
}

QTEST_MAIN(TestFieldLengths)
#include "TestFieldLengths.moc"
