/*
 * Exercises the animal sheet CEigenschaften and its master data page CGrunddaten, linked to an
 * overview CVidovuzevUebersicht, against a fresh test database for each test. init stores two
 * breeds and default settings, builds the overview and then the sheet with a pointer to it, and
 * installs a dialog hook that counts and rejects every dialog. Each test adds rows, shows an
 * animal through SelectAnimal or starts a new one, then drives page handlers such as OnSave,
 * OnDelete and OnMoveToParents, or real key presses. It then checks the stored rows, shown
 * messages, emitted signals and widget states. Message answers queued in CTestMessages are used in
 * order.
 */
#include "TestSupport.h"

#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"
#include "controls/XTabCtrl.h"
#include "register/Abstammung.h"
#include "register/Bewertung.h"
#include "register/Eigenschaften.h"
#include "register/Grunddaten.h"
#include "register/TenYears.h"
#include "register/VidovuzevUebersicht.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestSheet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void StatusChanges_data();
    void StatusChanges();
    void DeletedAnimalLeavesThePage();
    void PickedRowIsWorkedOnById_data();
    void PickedRowIsWorkedOnById();
    void DeletingAVanishedAnimalStillRefreshes();
    void RepeatedTattoo_data();
    void RepeatedTattoo();
    void StoredIdNeverMeetsItself();
    void NewParentAnimalFromMenu();
    void NewAnimalFocusesTheCheckedSex();
    void ChangesOfAParentAnimal();
    void PagesLoadTheCurrentAnimal();
    void BadInput_data();
    void BadInput();
    void FailedSaveKeepsInput();
    void EnterMovesFieldByField();
    void EnterLeavesComboWithSelectedText();
    void EnterInEveryEditableCombo_data();
    void EnterInEveryEditableCombo();
    void UnsavedInputIsAskedFor_data();
    void UnsavedInputIsAskedFor();
    void InputOfAPageNotShownIsAskedFor();
    void LoadingAnAncestorAsksFirst_data();
    void LoadingAnAncestorAsksFirst();
    void Render();

private:
    // Stores a buck of breed Alaska and colour schwarz with no mother. sortlinks is computed from
    // the left ear and birth date the same way the page does. A vaterid of -1 means no father
    // link.
    void AddAnimal(int id, const QString& status, const QString& rechts, const QString& links,
                   const QString& geburt = QString(), int vaterid = -1);
    // Shows the animal on the page as a pick in the overview does.
    void Pick(const QString& rechts, const QString& links, int nListMode = 0, int nStoredId = -1);
    // Finds a line edit on the master data page by object name; returns nullptr if there is none.
    QLineEdit* Edit(const char* id) { return m_pPage->findChild<QLineEdit*>(QString::fromLatin1(id)); }

    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CVidovuzevUebersicht> m_pOverview;
    std::unique_ptr<CEigenschaften> m_pSheet;
    // Owned by the sheet; it is valid only until cleanup resets m_pSheet.
    CGrunddaten* m_pPage = nullptr;
    // Counts dialogs the default hook rejected, so tests can assert that no repeated-tattoo
    // question came up.
    int m_nDialogs = 0;
};

// QtTest runs this before every test function and every data row, so no state carries over between
// rows.
void TestSheet::init()
{
    m_pDb = std::make_unique<CTestDb>();
    m_pMessages = std::make_unique<CTestMessages>();
    m_pDb->AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    m_pDb->AddBreed(QStringLiteral("Widder"), QStringLiteral("Wi"));
    // These settings prefill a new animal: right ear K12, breeder Meier and breed Alaska, as
    // NewParentAnimalFromMenu checks.
    m_pDb->Exec(QString::fromUtf8("UPDATE Einstellungen SET rechts='K12', züchter='Meier', rasse='Alaska' WHERE id=1"));
    m_pOverview = std::make_unique<CVidovuzevUebersicht>(&m_pDb->Doc());
    m_pSheet = std::make_unique<CEigenschaften>(&m_pDb->Doc());
    // The overview is attached before the first refresh.
    m_pSheet->SetOverview(m_pOverview.get());
    m_pSheet->RefreshView();
    m_pPage = m_pSheet->m_pGrunddaten;
    m_nDialogs = 0;
    // Default: count the dialog and reject it. Tests that need a real answer replace this hook.
    m_pMessages->onExec = [this](QDialog&) {
        ++m_nDialogs;
        return int(QDialog::Rejected);
    };
}

void TestSheet::cleanup()
{
    // The sheet goes first because it was given a pointer to the overview; the database outlives
    // both.
    m_pSheet.reset();
    m_pOverview.reset();
    m_pDb.reset();
    m_pMessages.reset();
}

void TestSheet::AddAnimal(int id, const QString& status, const QString& rechts, const QString& links,
                          const QString& geburt, int vaterid)
{
    m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), status}, {QStringLiteral("geschlecht"), 0},
                      {QStringLiteral("rechts"), rechts}, {QStringLiteral("links"), links},
                      {QStringLiteral("sortlinks"), LeftTattooSortKey(links, geburt)}, {QStringLiteral("rasse"), QStringLiteral("Alaska")},
                      {QStringLiteral("farbe"), QStringLiteral("schwarz")}, {QStringLiteral("geburt"), CVidovuzevDoc::DateParam(geburt)},
                      {QStringLiteral("vaterid"), vaterid}, {QStringLiteral("mutterid"), -1}});
}

void TestSheet::Pick(const QString& rechts, const QString& links, int nListMode, int nStoredId)
{
    // The breed is always Alaska. With nStoredId -1 no stored id is passed, so the row is found by
    // its ears.
    m_pSheet->SelectAnimal(nStoredId, rechts, links, QStringLiteral("Alaska"), static_cast<EListMode>(nListMode));
}

void TestSheet::StatusChanges_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("action");
    // Delete steps the status down one level (E to A, Ü to M, M to J) and removes J and A rows;
    // "no" declines the question. Moving to parents refuses E and Ü with a message, turns J and M
    // into Ü, and turns A into E.
    QTest::addColumn<QString>("stored");   // "" = the row is gone
    QTest::addColumn<QString>("message");

    const QString already = QStringLiteral("Dieses Tier ist bereits in der Elterntierliste");
    const QString ue = QString::fromUtf8("Ü");
    QTest::newRow("E delete") << "E" << "delete" << "A" << "";
    QTest::newRow("Ü delete") << ue << "delete" << "M" << "";
    QTest::newRow("M delete") << "M" << "delete" << "J" << "";
    QTest::newRow("J delete") << "J" << "delete" << "" << "";
    QTest::newRow("A delete") << "A" << "delete" << "" << "";
    QTest::newRow("E delete, answered No") << "E" << "no" << "E" << "";
    QTest::newRow("E move") << "E" << "move" << "E" << already;
    QTest::newRow("Ü move") << ue << "move" << ue << already;
    QTest::newRow("J move") << "J" << "move" << ue << "";
    QTest::newRow("M move") << "M" << "move" << ue << "";
    QTest::newRow("A move") << "A" << "move" << "E" << "";
}

void TestSheet::StatusChanges()
{
    QFETCH(QString, status);
    QFETCH(QString, action);
    QFETCH(QString, stored);
    QFETCH(QString, message);

    AddAnimal(10, status, QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("01.03.2020"));
    // Animal 11 is the offspring of 10, to check whether the father link survives.
    AddAnimal(11, QStringLiteral("J"), QStringLiteral("K12"), QStringLiteral("5114"), QStringLiteral("01.05.2021"), 10);
    Pick(QStringLiteral("K12"), QStringLiteral("3012"), 2);
    QSignalSpy changed(m_pSheet.get(), &CEigenschaften::AnimalChanged);

    if (action == QLatin1String("move")) {
        m_pPage->OnMoveToParents();
    } else {
        // Answer 0 declines the delete question, anything else confirms it.
        m_pMessages->answers << (action == QLatin1String("no") ? 0 : 1);
        m_pPage->OnDelete();
        // The question names the animal by its two ears joined with two spaces.
        QCOMPARE(m_pMessages->shown.value(0),
                 QString::fromUtf8("Möchten Sie das Vidovuzev \"K12  3012\" wirklich löschen?"));
        // The delete question is removed so that shown can then be compared with the expected
        // message only.
        m_pMessages->shown.removeFirst();
    }

    const bool bGone = stored.isEmpty();
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE id=10")), bGone ? 0 : 1);
    if (!bGone)
        QCOMPARE(m_pDb->Text(QStringLiteral("SELECT status FROM Vidovuzev WHERE id=10")), stored);
    // Offspring lose the link only to an animal that is gone.
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT vaterid FROM Vidovuzev WHERE id=11")), QString(bGone ? "-1" : "10"));
    QCOMPARE(m_pMessages->shown.join('|'), message);
    // AnimalChanged fires once when the status changed or the row is gone, and not at all when the
    // move was refused.
    QCOMPARE(changed.count(), (stored != status || bGone) ? 1 : 0);
}

void TestSheet::PickedRowIsWorkedOnById_data()
{
    QTest::addColumn<int>("listMode");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("action");

    // An ancestor and a young animal share "K12  unbek."; the young one is the older row,
    // so a look-up by ears would always find it.
    QTest::newRow("ancestor deleted") << 2 << 21 << "delete";
    QTest::newRow("ancestor saved") << 2 << 21 << "save";
    QTest::newRow("young deleted") << 1 << 20 << "delete";
    QTest::newRow("ancestor moved to parents") << 2 << 21 << "move";
}

void TestSheet::PickedRowIsWorkedOnById()
{
    QFETCH(int, listMode);
    QFETCH(int, picked);
    QFETCH(QString, action);

    // Animal 20 is added first, so it is the older row; 21 is the ancestor with the same ears.
    AddAnimal(20, QStringLiteral("J"), QStringLiteral("K12"), QStringLiteral("unbek."), QStringLiteral("01.05.2021"));
    AddAnimal(21, QStringLiteral("A"), QStringLiteral("K12"), QStringLiteral("unbek."), QStringLiteral("01.05.2015"));
    const int other = picked == 20 ? 21 : 20;
    m_pSheet->SelectAnimal(picked, QStringLiteral("K12"), QStringLiteral("unbek."), QStringLiteral("Alaska"),
                           static_cast<EListMode>(listMode));
    QCOMPARE(m_pPage->CurrentAnimalId(), picked);
    // The page shows the picked animal's own data.
    QCOMPARE(Edit("1207")->text(), QString::fromLatin1(picked == 20 ? "01.05.2021" : "01.05.2015"));

    if (action == QLatin1String("delete")) {
        QVERIFY(m_pPage->OnDelete());
        QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE id=?"), {picked}), 0);
    } else if (action == QLatin1String("move")) {
        QVERIFY(m_pPage->OnMoveToParents());
        QCOMPARE(m_pDb->Text(QStringLiteral("SELECT status FROM Vidovuzev WHERE id=?"), {picked}), QStringLiteral("E"));
    } else {
        // An animal without a left ear gets its tattoo here.
        Edit("1029")->setText(QStringLiteral("5114"));
        Edit("1205")->setText(QStringLiteral("W9"));
        QVERIFY(m_pPage->OnSave());
        QCOMPARE(m_pDb->Text(QStringLiteral("SELECT links || wurf FROM Vidovuzev WHERE id=?"), {picked}),
                 QStringLiteral("5114W9"));
    }
    // The other animal with the same ears is untouched.
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT status || coalesce(wurf, '') FROM Vidovuzev WHERE id=?"), {other}),
             QString::fromLatin1(other == 20 ? "J" : "A"));
}

void TestSheet::DeletingAVanishedAnimalStillRefreshes()
{
    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"));
    Pick(QStringLiteral("K12"), QStringLiteral("3012"), 0, 10);
    // Another program instance removed the row meanwhile.
    m_pDb->Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE id=10"));
    QSignalSpy changed(m_pSheet.get(), &CEigenschaften::AnimalChanged);
    // OnDelete still reports success and signals a change, and the page is cleared even though
    // there was nothing left to delete.
    QVERIFY(m_pPage->OnDelete());
    QCOMPARE(changed.count(), 1);
    QVERIFY(Edit("1028")->text().isEmpty());
}

void TestSheet::DeletedAnimalLeavesThePage()
{
    // With user 1, pictures carry the "1-" prefix.
    m_pDb->Doc().m_nUser = 1;
    AddAnimal(10, QStringLiteral("J"), QStringLiteral("K12"), QStringLiteral("3012"));
    // Only the current user's picture of the animal is removed; the file named without a user
    // prefix must survive.
    const QString own = m_pDb->Dir().File(QStringLiteral("bilder/1-10a.jpg"));
    const QString firstUser = m_pDb->Dir().File(QStringLiteral("bilder/10a.jpg"));
    for (const QString& path : {own, firstUser}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Pick(QStringLiteral("K12"), QStringLiteral("3012"), 1);

    QVERIFY(m_pPage->m_pBtnSpeichern->isEnabled());
    QVERIFY(m_pPage->OnDelete());
    // Lets queued events run before the files and buttons are checked.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(own));
    QVERIFY(QFile::exists(firstUser));
    // The empty page offers nothing to act on until an animal is shown or begun.
    for (QPushButton* pButton : {m_pPage->m_pBtnSpeichern, m_pPage->m_pBtnLoeschen, m_pPage->m_pBtnElterntier,
                                 m_pPage->m_pBtnAngora})
        QVERIFY2(!pButton->isEnabled(), qPrintable(pButton->text()));

    // "Speichern" must not write the deleted animal back as a new parent animal.
    QVERIFY(!m_pPage->OnSave());
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Vidovuzev")), 0);
    QCOMPARE(m_pMessages->shown.last(), QStringLiteral("Bitte geben Sie die rechte Ohrnummer ein."));

    // Starting a new animal enables saving again, and showing a stored animal enables delete.
    m_pSheet->NewParentAnimal();
    QVERIFY(m_pPage->m_pBtnSpeichern->isEnabled());
    AddAnimal(11, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3013"));
    Pick(QStringLiteral("K12"), QStringLiteral("3013"));
    QVERIFY(m_pPage->m_pBtnLoeschen->isEnabled());
}

void TestSheet::RepeatedTattoo_data()
{
    QTest::addColumn<QString>("geburtAlt");
    QTest::addColumn<QString>("geburtNeu");
    // preselected is the m_nAelter the dialog offers after OnInitDialog, and choice is what the
    // hook answers. The animal chosen as older gets "A" appended to its right ear, so K12 becomes
    // K12A, while the other keeps K12.
    QTest::addColumn<int>("preselected");   // 0 the stored animal, 1 the new one
    QTest::addColumn<int>("choice");        // 0, 1, -1 cancel
    QTest::addColumn<QString>("rechtsAlt"); // stored afterwards
    QTest::addColumn<QString>("rechtsNeu"); // "" = not inserted

    // Dates relative to the current year keep the single-date rows stable over time. With one date
    // known, year−9 makes its animal the preselected one, year−8 does not.
    const int year = QDate::currentDate().year();
    const QString minus8 = QStringLiteral("01.06.%1").arg(year - 8);
    const QString minus9 = QStringLiteral("01.06.%1").arg(year - 9);
    QTest::newRow("both, stored older, kept") << "12.05.2014" << "03.04.2024" << 0 << 0 << "K12A" << "K12";
    QTest::newRow("both, same day, new chosen") << "03.04.2014" << "03.04.2014" << 0 << 1 << "K12" << "K12A";
    QTest::newRow("both, new older, cancelled") << "03.04.2024" << "12.05.2014" << 1 << -1 << "K12" << "";
    QTest::newRow("stored only, 8 years") << minus8 << "" << 1 << 1 << "K12" << "K12A";
    QTest::newRow("stored only, 9 years") << minus9 << "" << 0 << 0 << "K12A" << "K12";
    QTest::newRow("new only, 9 years") << "" << minus9 << 1 << 1 << "K12" << "K12A";
    QTest::newRow("new only, 8 years") << "" << minus8 << 0 << 0 << "K12A" << "K12";
    QTest::newRow("no dates") << "" << "" << 0 << 0 << "K12A" << "K12";
}

void TestSheet::RepeatedTattoo()
{
    QFETCH(QString, geburtAlt);
    QFETCH(QString, geburtNeu);
    QFETCH(int, preselected);
    QFETCH(int, choice);
    QFETCH(QString, rechtsAlt);
    QFETCH(QString, rechtsNeu);

    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"), geburtAlt);
    // -2 is a sentinel: it stays if the dialog never opens.
    int shownChoice = -2;
    QString shownAlt;
    m_pMessages->onExec = [&](QDialog& d) {
        auto& dialog = static_cast<CTenYears&>(d);
        // exec is replaced by the hook, so OnInitDialog is called here to get the preselection the
        // dialog would compute.
        dialog.OnInitDialog();
        shownChoice = dialog.m_nAelter;
        shownAlt = dialog.m_strGeburtAlt;
        if (choice < 0)
            return int(QDialog::Rejected);
        dialog.m_nAelter = choice;
        return int(QDialog::Accepted);
    };
    // The new animal is prefilled with right ear K12, so left ear 3012 repeats animal 10's tattoo.
    m_pSheet->NewParentAnimal();
    Edit("1029")->setText(QStringLiteral("3012"));
    Edit("1207")->setText(geburtNeu);
    m_pPage->OnSave();
    QCoreApplication::processEvents();

    QCOMPARE(shownChoice, preselected);
    QCOMPARE(shownAlt, geburtAlt);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT rechts FROM Vidovuzev WHERE id=10")), rechtsAlt);
    // No second animal when there is no new tattoo.
    QCOMPARE(m_pDb->Count(QStringLiteral("Vidovuzev"), QStringLiteral("id=11")), rechtsNeu.isEmpty() ? 0 : 1);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT rechts FROM Vidovuzev WHERE id=11")), rechtsNeu);
    // After a cancel the page keeps m_nPageMode 2 and nothing is inserted.
    if (choice < 0)
        QCOMPARE(m_pPage->m_nPageMode, 2);
}

void TestSheet::StoredIdNeverMeetsItself()
{
    AddAnimal(20, QStringLiteral("J"), QStringLiteral("K12"), QStringLiteral("unbek."), QStringLiteral("02.04.2024"));
    Pick(QStringLiteral("K12"), QStringLiteral("unbek."), 1, 20);
    // Picked by id from list mode 1, the young animal's left ear is editable and the Elterntier
    // button is hidden.
    QVERIFY(Edit("1029")->isEnabled());
    QVERIFY(m_pPage->m_pBtnElterntier->isHidden());

    Edit("1029")->setText(QStringLiteral("4014"));
    QVERIFY(m_pPage->OnSave());
    QCoreApplication::processEvents();
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT links FROM Vidovuzev WHERE id=20")), QStringLiteral("4014"));
    // sortlinks is recomputed from the new left ear and the stored birth date.
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT sortlinks FROM Vidovuzev WHERE id=20")),
             QString::number(LeftTattooSortKey(QStringLiteral("4014"), QStringLiteral("02.04.2024"))));

    // Saved again, still picked by its id: the animal is no repeated tattoo of itself.
    Edit("1205")->setText(QStringLiteral("W7"));
    QVERIFY(m_pPage->OnSave());
    QCOMPARE(m_nDialogs, 0);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT wurf FROM Vidovuzev WHERE id=20")), QStringLiteral("W7"));

    // Another animal with that tattoo is one; the young animal picked by its id is the older here.
    AddAnimal(5, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("4014"));
    // Answering 1 marks the page's animal as the older one, so animal 20 becomes K12A while animal
    // 5 keeps K12, and no row is added.
    m_pMessages->onExec = [this](QDialog& d) {
        auto& dialog = static_cast<CTenYears&>(d);
        ++m_nDialogs;
        dialog.m_nAelter = 1;
        return int(QDialog::Accepted);
    };
    QVERIFY(m_pPage->OnSave());
    QCOMPARE(m_nDialogs, 1);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT rechts FROM Vidovuzev WHERE id=20")), QStringLiteral("K12A"));
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT rechts FROM Vidovuzev WHERE id=5")), QStringLiteral("K12"));
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Vidovuzev")), 2);
}

void TestSheet::NewParentAnimalFromMenu()
{
    AddAnimal(41, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("1019"));
    m_pOverview->RefreshView();
    // The colour picker is answered with a fixed colour, which is stored as the integer 0x123456.
    m_pMessages->onChooseColor = [](const QColor&) { return QColor(0x12, 0x34, 0x56); };

    m_pSheet->NewParentAnimal();
    // While a new animal is entered, only the first tab is usable and there is nothing to delete.
    QCOMPARE(m_pSheet->m_pTab->currentIndex(), 0);
    QVERIFY(!m_pSheet->m_pTab->IsTabEnabled(1));
    QVERIFY(m_pPage->m_pBtnLoeschen->isHidden());
    QCOMPARE(Edit("1028")->text(), QStringLiteral("K12"));
    QCOMPARE(m_pPage->findChild<QComboBox*>(QStringLiteral("1027"))->currentText(), QStringLiteral("Alaska"));
    QCOMPARE(m_pPage->findChild<QComboBox*>(QStringLiteral("1032"))->currentText(), QStringLiteral("Meier"));

    // The left ear is trimmed to "3023", and "5.3.22" is expanded to "05.03.2022" both in storage
    // and in sortlinks.
    Edit("1029")->setText(QStringLiteral(" 3023 "));
    Edit("1207")->setText(QStringLiteral("5.3.22"));
    m_pPage->OnLineColour();
    // AnimalInserted must fire exactly once for a successful save.
    QSignalSpy inserted(m_pSheet.get(), &CEigenschaften::AnimalInserted);
    QVERIFY(m_pPage->OnSave());
    QCOMPARE(inserted.count(), 1);
    QCoreApplication::processEvents();

    // The new row gets id 42, the next after 41. m_pResult is indexed column first, then row.
    QVERIFY(m_pDb->Doc().QueryTable(m_pDb->Doc().m_db,
                               QString::fromUtf8("SELECT status, links, sortlinks, geburt, stammfarbe, züchter, "
                                                 "vaterid FROM Vidovuzev WHERE id=42")));
    const QVector<QStringList>& r = m_pDb->Doc().m_pResult;
    QCOMPARE(r[0][0], QStringLiteral("E"));
    QCOMPARE(r[1][0], QStringLiteral("3023"));
    QCOMPARE(r[2][0], QString::number(LeftTattooSortKey(QStringLiteral("3023"), QStringLiteral("05.03.2022"))));
    QCOMPARE(r[3][0], QStringLiteral("05.03.2022"));
    QCOMPARE(r[4][0], QString::number(0x123456));
    QCOMPARE(r[5][0], QStringLiteral("Meier"));
    QCOMPARE(r[6][0], QStringLiteral("-1"));
    // The prefilled breeder Meier becomes one address row.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Adressen WHERE name='Meier'")), 1);

    // The overview lists the new animal at once; the sheet shows it with every tab.
    bool bListed = false;
    for (const UEBERSICHTZEILE& row : m_pOverview->Rows())
        bListed = bListed || row.id == 42;
    QVERIFY(bListed);
    QCOMPARE(int(m_pOverview->ListMode()), 0);
    // After the save the page is in mode 1 for a stored animal, later tabs open, delete is shown,
    // and no tattoo dialog came up.
    QCOMPARE(m_pPage->m_nPageMode, 1);
    QVERIFY(m_pSheet->m_pTab->IsTabEnabled(4));
    QVERIFY(!m_pPage->m_pBtnLoeschen->isHidden());
    QVERIFY(m_pPage->m_pBtnElterntier->isHidden());
    QCOMPARE(m_nDialogs, 0);
}

// A doe chosen with the arrow keys leaves "Häsin" as the radio the keyboard reaches; the
// next new animal checks "Rammler", and the focus must be there, or the arrow key changes
// nothing and the next doe is stored as a buck.
void TestSheet::NewAnimalFocusesTheCheckedSex()
{
    m_pSheet->show();
    // An active window is needed so that QApplication::focusWidget reports the page's radio
    // button.
    QVERIFY(QTest::qWaitForWindowActive(m_pSheet.get()));
    auto* pRammler = m_pPage->findChild<QRadioButton*>(QStringLiteral("1133"));
    auto* pHaesin = m_pPage->findChild<QRadioButton*>(QStringLiteral("1134"));
    const QStringList ears = {QStringLiteral("3023"), QStringLiteral("3024")};
    for (const QString& links : ears) {
        m_pSheet->NewParentAnimal();
        QVERIFY(pRammler->isChecked());
        QCOMPARE(QApplication::focusWidget(), pRammler);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(pHaesin->isChecked());
        Edit("1029")->setText(links);
        QVERIFY(m_pPage->OnSave());
        QCoreApplication::processEvents();
    }
    // Both animals in the loop were switched to does with the arrow key, so both rows must have
    // geschlecht 1.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE geschlecht=1")), 2);
}

void TestSheet::ChangesOfAParentAnimal()
{
    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("01.03.2020"));
    Pick(QStringLiteral("K12"), QStringLiteral("3012"));
    // Clearing the breeder combo stores NULL and must not create an address row.
    m_pPage->findChild<QComboBox*>(QStringLiteral("1032"))->setCurrentText(QString());
    Edit("1205")->setText(QStringLiteral("W3"));
    QVERIFY(m_pPage->OnSave());
    QCoreApplication::processEvents();
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Vidovuzev")), 1);
    QCOMPARE(m_pDb->Int(QString::fromUtf8("SELECT count(*) FROM Vidovuzev WHERE züchter IS NULL AND wurf='W3'")), 1);
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Adressen")), 0);

    // A changed right ear is another animal: the first stays as it was.
    Edit("1028")->setText(QStringLiteral("K13"));
    QVERIFY(m_pPage->OnSave());
    QCoreApplication::processEvents();
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT rechts FROM Vidovuzev WHERE id=10")), QStringLiteral("K12"));
    // The new right ear creates row 11 with status E, and K13 3012 repeats no stored tattoo, so no
    // dialog appears.
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT status FROM Vidovuzev WHERE id=11 AND rechts='K13'")), QStringLiteral("E"));
    QCOMPARE(m_nDialogs, 0);
}

void TestSheet::PagesLoadTheCurrentAnimal()
{
    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"));
    AddAnimal(11, QStringLiteral("A"), QStringLiteral("K7"), QStringLiteral("1015"));
    AddAnimal(20, QStringLiteral("J"), QStringLiteral("K12"), QStringLiteral("unbek."));
    Pick(QStringLiteral("K12"), QStringLiteral("3012"));
    // Switching to tab 1 loads the pedigree page for the animal shown on the master data page.
    m_pSheet->m_pTab->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QCOMPARE(m_pSheet->m_pTab->currentIndex(), 1);
    QCOMPARE(m_pSheet->m_pAbstammung->m_nTierId, 10);

    // An ancestor loaded from the pedigree is identified by its ears, not by a young
    // animal's id picked before.
    Pick(QStringLiteral("K12"), QStringLiteral("unbek."), 1, 20);
    // Emits the pedigree page's load request directly, naming the ancestor by its ears and breed.
    emit m_pSheet->m_pAbstammung->LoadAnimalRequested(QStringLiteral("K7"), QStringLiteral("1015"),
                                                       QStringLiteral("Alaska"));
    QCoreApplication::processEvents();
    QCOMPARE(m_pPage->CurrentAnimalId(), 11);
    QCOMPARE(Edit("1028")->text(), QStringLiteral("K7"));
    QCOMPARE(m_pSheet->m_pAbstammung->m_nTierId, 11);

    // While a new animal is entered the other tabs stay shut.
    m_pSheet->NewParentAnimal();
    m_pSheet->m_pTab->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QCOMPARE(m_pSheet->m_pTab->currentIndex(), 0);
    // The refused tab switch leaves the pedigree page on its previous animal.
    QCOMPARE(m_pSheet->m_pAbstammung->m_nTierId, 11);
}

void TestSheet::BadInput_data()
{
    QTest::addColumn<QString>("rechts");
    QTest::addColumn<QString>("links");
    QTest::addColumn<bool>("breed");
    QTest::addColumn<QString>("geburt");
    QTest::addColumn<QString>("message");

    QTest::newRow("no right ear") << "  " << "3012" << true << "" << "Bitte geben Sie die rechte Ohrnummer ein.";
    QTest::newRow("no left ear") << "K12" << "" << true << "" << "Bitte geben Sie die linke Ohrnummer ein.";
    // "unbek." counts as no left ear for a new parent animal.
    QTest::newRow("left ear unbek.") << "K12" << "unbek." << true << ""
                                     << "Bitte geben Sie die linke Ohrnummer ein.";
    QTest::newRow("no breed") << "K12" << "3012" << false << "" << QString::fromUtf8("Bitte wählen Sie die Rasse aus.");
    // NoDateMessage builds the expected text for a date that cannot be read; 31.02 is rejected as
    // well.
    QTest::newRow("wrong date") << "K12" << "3012" << true << "31.13.2020" << NoDateMessage("31.13.2020");
    QTest::newRow("day past the month's end") << "K12" << "3012" << true << "31.02.2025" << NoDateMessage("31.02.2025");
}

void TestSheet::BadInput()
{
    QFETCH(QString, rechts);
    QFETCH(QString, links);
    QFETCH(bool, breed);
    QFETCH(QString, geburt);
    QFETCH(QString, message);

    m_pSheet->NewParentAnimal();
    Edit("1028")->setText(rechts);
    Edit("1029")->setText(links);
    Edit("1207")->setText(geburt);
    // Index -1 leaves no breed selected.
    if (!breed)
        m_pPage->findChild<QComboBox*>(QStringLiteral("1027"))->setCurrentIndex(-1);
    QVERIFY(!m_pPage->OnSave());
    QCOMPARE(m_pMessages->shown, QStringList{message});
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Vidovuzev")), 0);
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Adressen")), 0);
    // The rejected input stays in the fields.
    QCOMPARE(Edit("1207")->text(), geburt);
}

void TestSheet::FailedSaveKeepsInput()
{
    // Every INSERT into Vidovuzev now aborts with 'voll', so the save fails after the checks have
    // passed.
    m_pDb->Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Vidovuzev "
                               "BEGIN SELECT RAISE(ABORT, 'voll'); END"));
    m_pSheet->NewParentAnimal();
    Edit("1029")->setText(QStringLiteral("3012"));
    Edit("1205")->setText(QStringLiteral("W1"));
    QSignalSpy inserted(m_pSheet.get(), &CEigenschaften::AnimalInserted);
    QVERIFY(!m_pPage->OnSave());

    QCOMPARE(inserted.count(), 0);
    QVERIFY(m_pMessages->shown.value(0).startsWith(QStringLiteral("Das Tier wurde nicht gespeichert.")));
    // One save, one transaction: the new breeder went with the animal.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Adressen")), 0);
    QCOMPARE(Edit("1029")->text(), QStringLiteral("3012"));
    QCOMPARE(Edit("1205")->text(), QStringLiteral("W1"));
    // The typed fields and the page mode 2 it had before the save are kept, so the entry can be
    // retried.
    QCOMPARE(m_pPage->m_nPageMode, 2);
}

void TestSheet::EnterMovesFieldByField()
{
    m_pSheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pSheet.get()));
    m_pSheet->NewParentAnimal();
    auto* pFirst = m_pPage->findChild<QWidget*>(QStringLiteral("1133"));
    // Twelve texts, one per field visited. "W" picks Widder and "15.3.24" becomes "15.03.2024", as
    // the checks below show.
    const QStringList visited = TypeFieldByField(
        pFirst, {QString(), QStringLiteral("K13"), QStringLiteral("3024"), QStringLiteral("W"), QStringLiteral("blau"),
                 QStringLiteral("15.3.24"), QStringLiteral("W7"), QStringLiteral("12"), QStringLiteral("Schulz"),
                 QStringLiteral("ruhig"), QString(), QStringLiteral("verkauft")});
    QCOMPARE(visited.join(' '), QStringLiteral("1133 1028 1029 1027 1030 1207 1205 1206 1032 1031 1104 1106"));

    auto combo = [this](const char* id) { return m_pPage->findChild<QComboBox*>(QString::fromLatin1(id))->currentText(); };
    QCOMPARE(Edit("1028")->text(), QStringLiteral("K13"));
    QCOMPARE(Edit("1029")->text(), QStringLiteral("3024"));
    QCOMPARE(combo("1027"), QStringLiteral("Widder"));
    QCOMPARE(combo("1030"), QStringLiteral("blau"));
    QCOMPARE(Edit("1207")->text(), QStringLiteral("15.03.2024"));
    QCOMPARE(Edit("1205")->text(), QStringLiteral("W7"));
    QCOMPARE(Edit("1206")->text(), QStringLiteral("12"));
    QCOMPARE(combo("1032"), QStringLiteral("Schulz"));
    QCOMPARE(m_pPage->findChild<QPlainTextEdit*>(QStringLiteral("1031"))->toPlainText(), QStringLiteral("ruhig"));
    QCOMPARE(combo("1106"), QStringLiteral("verkauft"));
}

void TestSheet::EnterLeavesComboWithSelectedText()
{
    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"));
    AddAnimal(11, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3013"));
    m_pDb->Exec(QStringLiteral("UPDATE Vidovuzev SET farbe='dunkel' WHERE id=11"));
    // Both breeder names already exist as addresses when the new animal is begun.
    m_pDb->Exec(QStringLiteral("INSERT INTO Adressen (name) VALUES ('Meier'), ('Schulz')"));
    m_pSheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pSheet.get()));
    m_pSheet->NewParentAnimal();
    auto combo = [this](const char* id) { return m_pPage->findChild<QComboBox*>(QString::fromLatin1(id)); };
    // The colour combo starts with dunkel, the colour set on animal 11, and the breeder combo with
    // Meier from the settings.
    QCOMPARE(combo("1030")->currentText(), QStringLiteral("dunkel"));
    QCOMPARE(combo("1032")->currentText(), QStringLiteral("Meier"));

    // Enter leads into "Farbe" and "Name" with their text selected and the completer on;
    // Enter there keeps the text and moves on, so the next typing lands in the next field.
    auto* pFirst = m_pPage->findChild<QWidget*>(QStringLiteral("1133"));
    // The empty texts go to the combos: Enter there must keep the prefilled text and move on.
    const QStringList visited = TypeFieldByField(
        pFirst, {QString(), QStringLiteral("K13"), QStringLiteral("3024"), QString(), QString(),
                 QStringLiteral("1.1.25"), QStringLiteral("W7"), QStringLiteral("12"), QString(), QStringLiteral("ruhig")});
    QCOMPARE(visited.join(' '), QStringLiteral("1133 1028 1029 1027 1030 1207 1205 1206 1032 1031"));
    QCOMPARE(combo("1030")->currentText(), QStringLiteral("dunkel"));
    QCOMPARE(Edit("1207")->text(), QStringLiteral("01.01.2025"));
    QCOMPARE(combo("1032")->currentText(), QStringLiteral("Meier"));
    QCOMPARE(m_pPage->findChild<QPlainTextEdit*>(QStringLiteral("1031"))->toPlainText(), QStringLiteral("ruhig"));
}

void TestSheet::EnterInEveryEditableCombo_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("master data") << 0;
    QTest::newRow("pedigree") << 1;
    QTest::newRow("evaluations") << 2;
    QTest::newRow("notes") << 3;
}

void TestSheet::EnterInEveryEditableCombo()
{
    QFETCH(int, tab);
    // Each of the four tabs must hold at least one editable combo in which Enter does not leave
    // the field.
    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"));
    m_pSheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pSheet.get()));
    Pick(QStringLiteral("K12"), QStringLiteral("3012"));
    m_pSheet->m_pTab->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    int nCombos = 0;
    QCOMPARE(CombosEnterDoesNotLeave(m_pSheet->m_pTab->currentWidget(), nCombos), QStringList());
    QVERIFY(nCombos > 0);
}

void TestSheet::UnsavedInputIsAskedFor_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("input");  // "field=text", typed in this order
    QTest::addColumn<QString>("stored");     // counts 1 once the input is stored
    QTest::addColumn<bool>("bOtherAnimal");  // leaving by picking another animal, else by tab 0 or 2
    QTest::addColumn<int>("answer");         // 1 Ja, 0 Nein, -1 Abbrechen

    // Each input is "object name=text" on the tab under test. The pedigree rows have no stored
    // query, so only the question and the page state are checked for them.
    const QStringList master{"1206=S7"};
    const QString masterStored = QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE id=10 AND stallnummer='S7'");
    const QStringList evaluation{"1207=01.05.2010", "1009=Kreisschau", "1004=95"};
    const QString evaluationStored = QStringLiteral("SELECT count(*) FROM Bewertungen WHERE id=10");
    const QStringList notes{"1041=geimpft"};
    const QString notesStored = QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE id=10 AND notiz='geimpft'");
    const QStringList pedigree{"1031=ruhig"};

    QTest::newRow("master data, tab, Ja") << 0 << master << masterStored << false << 1;
    QTest::newRow("master data, animal, Nein") << 0 << master << masterStored << true << 0;
    QTest::newRow("master data, animal, Abbrechen") << 0 << master << masterStored << true << -1;
    QTest::newRow("pedigree, tab, Nein") << 1 << pedigree << QString() << false << 0;
    QTest::newRow("pedigree, animal, Abbrechen") << 1 << pedigree << QString() << true << -1;
    QTest::newRow("evaluation, animal, Ja") << 2 << evaluation << evaluationStored << true << 1;
    QTest::newRow("evaluation, tab, Abbrechen") << 2 << evaluation << evaluationStored << false << -1;
    QTest::newRow("notes, tab, Ja") << 3 << notes << notesStored << false << 1;
    QTest::newRow("notes, animal, Nein") << 3 << notes << notesStored << true << 0;
}

void TestSheet::UnsavedInputIsAskedFor()
{
    QFETCH(int, tab);
    QFETCH(QStringList, input);
    QFETCH(QString, stored);
    QFETCH(bool, bOtherAnimal);
    QFETCH(int, answer);
    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"));
    AddAnimal(11, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3013"));
    Pick(QStringLiteral("K12"), QStringLiteral("3012"));
    m_pSheet->m_pTab->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    QWidget* pPage = m_pSheet->m_pTab->currentWidget();
    // A freshly picked animal has no unsaved input.
    QCOMPARE(m_pSheet->HasUnsavedInput(), false);

    QWidget* pLast = nullptr;
    for (const QString& item : input) {
        const QString id = item.section(QLatin1Char('='), 0, 0);
        const QString text = item.section(QLatin1Char('='), 1);
        pLast = pPage->findChild<QWidget*>(id);
        QVERIFY2(pLast, qPrintable(id));
        // Combos get edit text and plain text edits plain text; any other widget is taken to be a
        // line edit.
        if (auto* pCombo = qobject_cast<QComboBox*>(pLast))
            pCombo->setEditText(text);
        else if (auto* pPlain = qobject_cast<QPlainTextEdit*>(pLast))
            pPlain->setPlainText(text);
        else
            static_cast<QLineEdit*>(pLast)->setText(text);
    }
    QVERIFY(m_pSheet->HasUnsavedInput());

    m_pMessages->answers = {answer};
    if (bOtherAnimal) {
        Pick(QStringLiteral("K12"), QStringLiteral("3013"));
    } else {
        // Leaving by tab goes to tab 2 from the master data tab and to tab 0 from every other tab.
        m_pSheet->m_pTab->setCurrentIndex(tab == 0 ? 2 : 0);
        QCoreApplication::processEvents();
    }
    // Exactly one question, whichever way the page was left.
    QCOMPARE(m_pMessages->shown,
             QStringList{QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?")});
    if (!stored.isEmpty())
        QCOMPARE(m_pDb->Int(stored), answer == 1 ? 1 : 0);
    if (answer == -1) {
        // Abbrechen: the page, its animal and the input stay.
        QCOMPARE(m_pSheet->m_pTab->currentIndex(), tab);
        // The first two line edits still show animal 10's ears, K12 and 3012.
        QCOMPARE(Edit("1028")->text() + QLatin1Char(' ') + Edit("1029")->text(), QStringLiteral("K12 3012"));
        QVERIFY(m_pSheet->HasUnsavedInput());
    } else {
        QVERIFY(!m_pSheet->HasUnsavedInput());
    }
}

// However the page was left for the first tab, its input is asked for before another
// animal is loaded, and the page then starts empty for that animal.
void TestSheet::InputOfAPageNotShownIsAskedFor()
{
    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"));
    AddAnimal(11, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3013"));
    Pick(QStringLiteral("K12"), QStringLiteral("3012"));
    m_pSheet->m_pTab->setCurrentIndex(2);
    QCoreApplication::processEvents();
    auto* pDatum = m_pSheet->m_pBewertung->findChild<QLineEdit*>(QStringLiteral("1207"));
    pDatum->setText(QStringLiteral("01.05.2010"));
    // The evaluation input is left unsaved while the first tab is shown.
    m_pSheet->m_pTab->SelectFirstTab();
    QVERIFY(m_pSheet->HasUnsavedInput());

    // Nein discards the evaluation input.
    m_pMessages->answers = {0};
    Pick(QStringLiteral("K12"), QStringLiteral("3013"));
    QCOMPARE(m_pMessages->shown, QStringList{QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?")});
    m_pSheet->m_pTab->setCurrentIndex(2);
    QCoreApplication::processEvents();
    // The evaluation page is reloaded for animal 11 with an empty date, not the discarded one.
    QCOMPARE(m_pSheet->m_pBewertung->m_nTierId, 11);
    QCOMPARE(pDatum->text(), QString());
}

void TestSheet::LoadingAnAncestorAsksFirst_data()
{
    QTest::addColumn<int>("answer"); // 1 Ja, 0 Nein, -1 Abbrechen
    QTest::newRow("Ja") << 1;
    QTest::newRow("Nein") << 0;
    QTest::newRow("Abbrechen") << -1;
}

// "Laden" on the pedigree page leaves the animal shown: typed ancestors are asked for first.
void TestSheet::LoadingAnAncestorAsksFirst()
{
    QFETCH(int, answer);
    AddAnimal(12, QStringLiteral("A"), QStringLiteral("K7"), QStringLiteral("1015"));
    // Animal 12 is animal 10's father, so the pedigree shows it as an ancestor.
    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"), QString(), 12);
    Pick(QStringLiteral("K12"), QStringLiteral("3012"));
    m_pSheet->m_pTab->setCurrentIndex(1);
    QCoreApplication::processEvents();
    CAbstammung* pPedigree = m_pSheet->m_pAbstammung;
    // The note typed next goes to the ancestor at position 1, which is animal 12, as the query on
    // id 12 below shows.
    pPedigree->SelectPosition(1);
    pPedigree->findChild<QPlainTextEdit*>(QStringLiteral("1031"))->setPlainText(QStringLiteral("ruhig"));
    QVERIFY(m_pSheet->HasUnsavedInput());

    // The first answer, 1, is used by the message shown before the unsaved-input question, i.e.
    // shown[0]; the second is the answer under test.
    m_pMessages->answers = {1, answer};
    pPedigree->LoadIntoMasterData();
    QCoreApplication::processEvents();
    QCOMPARE(m_pMessages->shown.value(1), QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?"));
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT kurzbemerk FROM Vidovuzev WHERE id=12")),
             answer == 1 ? QStringLiteral("ruhig") : QString());
    QCOMPARE(Edit("1028")->text() + QLatin1Char(' ') + Edit("1029")->text(),
             answer == -1 ? QStringLiteral("K12 3012") : QStringLiteral("K7 1015"));
    // Ja and Nein both load animal 12 into the pages; only Abbrechen keeps animal 10 and its
    // unsaved note.
    QCOMPARE(pPedigree->m_nTierId, answer == -1 ? 10 : 12);
    QCOMPARE(m_pSheet->HasUnsavedInput(), answer == -1);
}

void TestSheet::Render()
{
    AddAnimal(10, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("01.03.2020"));
    m_pDb->Exec(QString::fromUtf8("UPDATE Vidovuzev SET züchter='Meier', kurzbemerk='ruhig', "
                                  "stammfarbe=255 WHERE id=10"));
    Pick(QStringLiteral("K12"), QStringLiteral("3012"), 2);
    m_pSheet->resize(640, 480);
    // A screenshot is saved only when VIDOVUZEV_SHEET_PNG names a file; otherwise the grab is
    // skipped.
    const QString out = qEnvironmentVariable("VIDOVUZEV_SHEET_PNG");
    if (!out.isEmpty())
        QVERIFY(m_pSheet->grab().save(out));
    QCOMPARE(Edit("1207")->text(), QStringLiteral("01.03.2020"));
    // List mode 2 shows the Elterntier button, and the Angora button stays hidden while the angora
    // setting is off.
    QVERIFY(!m_pPage->m_pBtnElterntier->isHidden());
    QVERIFY(m_pPage->m_pBtnAngora->isHidden());

    // Switching the Angora functions on shows the button after the next RefreshView.
    m_pDb->Exec(QStringLiteral("UPDATE Einstellungen SET angora=1 WHERE id=1"));
    m_pSheet->RefreshView();
    QVERIFY(!m_pPage->m_pBtnAngora->isHidden());
}

QTEST_MAIN(TestSheet)
#include "TestSheet.moc"
