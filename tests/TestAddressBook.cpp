/*
 * Qt Test suite for the breeder address book: the German order and case-blind matching of names,
 * CBreederStore's errors on a damaged file, the CZuechter screen's save, leave, select, delete and
 * rename flows, and the sales list report. init gives each test a new test database, a recorder
 * for messages and a screen on that database, and cleanup drops them in reverse order. Message
 * boxes are answered from m_pMessages->answers and their texts collected in shown; dialogs run
 * through onExec. Reports run through CTestReportUi, which keeps the preview document instead of
 * showing it.
 */
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "kit/VidovuzevDoc.h"
#include "app/Zuechter.h"
#include "controls/Umbenennen.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "store/BreederStore.h"
#include "store/GermanText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Built from UTF-8 so that the capital umlaut survives; it serves as a name whose first letter is
// an umlaut.
const QString kAermel = QString::fromUtf8("Ärmel");

int Sign(int value)
{
    // Reduces a comparison result of any size to -1, 0 or 1: 5 gives 1.
    return (value > 0) - (value < 0);
}

} // namespace

class TestAddressBook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void GermanOrder_data();
    void GermanOrder();
    void NamesEqualIgnoringCase_data();
    void NamesEqualIgnoringCase();
    void ListSortedGerman();
    void StoreFailures_data();
    void StoreFailures();

    void AddedChangedAndLoaded();
    void SaveRefusedOrFailedKeepsInput();
    void LeavingAsksForTypedAddress();
    void ClickingAnotherBreederAsksFirst_data();
    void ClickingAnotherBreederAsksFirst();
    void DeleteRefusedForBreederOfAnimals();
    void DeleteNamesWhatGoesWithIt();
    void DeleteFindsTheAddressOrSaysSo_data();
    void DeleteFindsTheAddressOrSaysSo();
    void RenameReachesEveryTable();
    void RenameToATakenNameRefused();

    void SalesListNewestFirst();
    void SalesListOfNobodyPrintsNothing();
    void SalesListAsPdf();

private:
    void Select(const QString& name);
    QStringList ListNames() const;
    void AddAnimal(int id, const QString& zuechter, const QString& verkauf, const QString& geburt = QString(),
                   const QVariant& geschlecht = false, const QString& rasse = QStringLiteral("Rex"));
    void AnswerRename(const QString& newName);

    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CZuechter> m_pScreen;
};

void TestAddressBook::init()
{
    m_pDb = std::make_unique<CTestDb>();
    m_pMessages = std::make_unique<CTestMessages>();
    // The screen works on the test database's document, so the database must exist first.
    m_pScreen = std::make_unique<CZuechter>(&m_pDb->Doc());
    m_pScreen->RefreshView();
}

void TestAddressBook::cleanup()
{
    // The screen goes before the database it refers to.
    m_pScreen.reset();
    m_pMessages.reset();
    m_pDb.reset();
}

void TestAddressBook::Select(const QString& name)
{
    // findItems compares column 0, the name, exactly.
    const QList<QTreeWidgetItem*> found = m_pScreen->m_pList->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    m_pScreen->m_pList->setCurrentItem(found.first());
}

QStringList TestAddressBook::ListNames() const
{
    QStringList names;
    for (int i = 0; i < m_pScreen->m_pList->topLevelItemCount(); ++i)
        names << m_pScreen->m_pList->topLevelItem(i)->text(0);
    return names;
}

void TestAddressBook::AddAnimal(int id, const QString& zuechter, const QString& verkauf, const QString& geburt,
                                const QVariant& geschlecht, const QString& rasse)
{
    // The left ear is the id as text and the right ear always "K12", so the animal's text reads
    // "K12  <id>" as in the sales list rows; empty names are stored as NULL.
    m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("E")},
                      {QStringLiteral("geschlecht"), geschlecht}, {QStringLiteral("rechts"), QStringLiteral("K12")},
                      {QStringLiteral("links"), QString::number(id)}, {QStringLiteral("rasse"), rasse},
                      {QString::fromUtf8("züchter"), zuechter.isEmpty() ? QVariant() : QVariant(zuechter)},
                      {QString::fromUtf8("verkaufzüchter"), verkauf.isEmpty() ? QVariant() : QVariant(verkauf)},
                      {QStringLiteral("geburt"), geburt.isEmpty() ? QVariant() : QVariant(geburt)}});
}

void TestAddressBook::AnswerRename(const QString& newName)
{
    // Replaces the run of the rename dialog; any other dialog is rejected.
    m_pMessages->onExec = [=](QDialog& dialog) {
        auto* pDialog = qobject_cast<CUmbenennen*>(&dialog);
        if (!pDialog)
            return int(QDialog::Rejected);
        pDialog->ShowMembers();
        pDialog->m_pNew->setText(newName);
        pDialog->findChild<QPushButton*>(QStringLiteral("1059"))->click();
        // Returns the result the click left in the dialog, so the screen sees the same outcome as
        // from a real run.
        return pDialog->result();
    };
}

void TestAddressBook::GermanOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    // An order of -1 means a comes before b: Ä sorts with A, so Ärmel comes before Bauer.
    QTest::newRow("umlaut beside its letter") << kAermel << QStringLiteral("Bauer") << -1;
    QTest::newRow("umlaut before a later letter") << QStringLiteral("Zander") << kAermel << 1;
    // The umlaut counts as its vowel, so "Armel" against "Armin" is decided by e before i.
    QTest::newRow("umlaut as its vowel") << kAermel << QStringLiteral("Armin") << -1;
    // Lower-case "bauer" still comes before "Christ".
    QTest::newRow("case does not lead") << QStringLiteral("bauer") << QStringLiteral("Christ") << -1;
    QTest::newRow("sharp s") << QString::fromUtf8("Strauß") << QStringLiteral("Strobel") << -1;
    // Numbers compare by value: 9 before 10, although "1" is before "9" as text.
    QTest::newRow("numbers by value") << QStringLiteral("Verein 9") << QStringLiteral("Verein 10") << -1;
}

void TestAddressBook::GermanOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(Sign(CompareGerman(a, b)), order);
    // Both directions are checked, so the order has to be symmetric.
    QCOMPARE(Sign(CompareGerman(b, a)), -order);
}

void TestAddressBook::NamesEqualIgnoringCase_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("umlaut in upper and lower case") << kAermel << QString::fromUtf8("ärmel") << true;
    QTest::newRow("umlaut inside") << QString::fromUtf8("MÜLLER") << QString::fromUtf8("müller") << true;
    QTest::newRow("ascii") << QStringLiteral("HANS") << QStringLiteral("hans") << true;
    QTest::newRow("umlaut is not its vowel") << QString::fromUtf8("Müller") << QStringLiteral("Muller") << false;
    QTest::newRow("longer") << kAermel << kAermel + QStringLiteral("s") << false;
    QTest::newRow("after an umlaut") << QString::fromUtf8("Öhler A") << QString::fromUtf8("öhler B") << false;
}

void TestAddressBook::NamesEqualIgnoringCase()
{
    // The key of the address book and every column that stores a breeder's name.
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    // Asserts that NOCASE in this database treats upper- and lower-case umlauts alike; the rows
    // with "Muller" and "Öhler A"/"öhler B" show that the umlaut is not folded to its vowel and
    // that the comparison goes on past it.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT ? = ? COLLATE NOCASE"), {a, b}) == 1, equal);
    m_pDb->AddBreeder(a);
    QCOMPARE(CBreederStore(m_pDb->Db()).Get(b).has_value(), equal);
    // Animal 1 is bred by a and sold to a, so a match on b finds one of each.
    AddAnimal(1, a, a);
    QCOMPARE(CBreederStore(m_pDb->Db()).AnimalsBred(b), equal ? 1 : 0);
    QCOMPARE(CBreederStore(m_pDb->Db()).SoldTo(b).size(), equal ? 1 : 0);
}

void TestAddressBook::ListSortedGerman()
{
    // Each town is "Ort " plus the name; row 0's town is checked below.
    for (const char* name : {"Zander", "Bauer", "Ärmel", "armin", "Öhler", "Ober"})
        m_pDb->AddBreeder(QString::fromUtf8(name), QString(), QStringLiteral("Ort ") + QString::fromUtf8(name));
    m_pScreen->RefreshView();
    // Ärmel comes before armin because "armel" has e before i, and Ober before Öhler because
    // "ober" has b before h.
    const QStringList expected = {kAermel, QStringLiteral("armin"), QStringLiteral("Bauer"), QStringLiteral("Ober"),
                                  QString::fromUtf8("Öhler"), QStringLiteral("Zander")};
    QCOMPARE(ListNames(), expected);
    QCOMPARE(m_pScreen->m_pList->topLevelItem(0)->text(1), QString::fromUtf8("Ort Ärmel"));
    // The store's names come in the same order as the list.
    QCOMPARE(CBreederStore(m_pDb->Db()).Names(), expected);
}

void TestAddressBook::StoreFailures_data()
{
    QTest::addColumn<QString>("call");
    for (const char* call : {"List", "Names", "Get", "Save", "Delete", "AnimalsBred", "AngoraRecords", "SoldTo", "Rename"})
        QTest::newRow(call) << QString::fromLatin1(call);
}

void TestAddressBook::StoreFailures()
{
    // A damaged file: the address book and the animals are gone. Every call says so.
    QFETCH(QString, call);
    // Foreign keys are switched off so that dropping tables other tables refer to is not stopped.
    m_pDb->Exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    // All three tables go, so every call meets a missing table whichever one it reads.
    for (const char* table : {"Angora", "Adressen", "Vidovuzev"})
        m_pDb->Exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    CBreederStore store(m_pDb->Db());
    const QString name = QStringLiteral("Hans");
    QString error;
    try {
        if (call == QLatin1String("List"))
            store.List();
        else if (call == QLatin1String("Names"))
            store.Names();
        else if (call == QLatin1String("Get"))
            store.Get(name);
        else if (call == QLatin1String("Save"))
            store.Save({name});
        else if (call == QLatin1String("Delete"))
            store.Delete(name);
        else if (call == QLatin1String("AnimalsBred"))
            store.AnimalsBred(name);
        else if (call == QLatin1String("AngoraRecords"))
            store.AngoraRecords(name);
        else if (call == QLatin1String("SoldTo"))
            store.SoldTo(name);
        else
            store.Rename(name, QStringLiteral("Hans Neu"));
    } catch (const CDbError& e) {
        error = e.Text();
    }
    // A call that throws nothing leaves error empty and fails here as well.
    QVERIFY2(error.contains(QStringLiteral("fehlt in der Datenbank")), qPrintable(error));
}

void TestAddressBook::AddedChangedAndLoaded()
{
    auto type = [this](const QString& name, const QString& ort, const QString& notiz) {
        m_pScreen->m_pName->setText(name);
        m_pScreen->m_pOrt->setText(ort);
        m_pScreen->m_pVerein->setText(QStringLiteral("KZV H 123"));
        m_pScreen->m_pNotiz->setPlainText(notiz);
    };
    type(kAermel, QStringLiteral("12345 Adorf"), QString::fromUtf8("kauft Häsinnen\nzahlt bar"));
    QVERIFY(m_pScreen->OnSave());
    QCOMPARE(ListNames(), QStringList{kAermel});
    // After a successful save the fields are emptied.
    QCOMPARE(m_pScreen->m_pName->text(), QString()); // saved: the fields are empty again

    // The same name in other case is the same breeder: its address changes, no second row.
    type(QString::fromUtf8("ärmel"), QStringLiteral("54321 Bdorf"), QStringLiteral("neu"));
    QVERIFY(m_pScreen->OnSave());
    // Still one row: the save under the other case changed the existing breeder.
    QCOMPARE(m_pDb->Count(QStringLiteral("Adressen")), 1);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT ort FROM Adressen")), QStringLiteral("54321 Bdorf"));

    // Another name is another breeder.
    type(QStringLiteral("Bauer"), QStringLiteral("Cdorf"), QString());
    QVERIFY(m_pScreen->OnSave());
    QCOMPARE(ListNames(), (QStringList{kAermel, QStringLiteral("Bauer")}));

    // Choosing a row loads every field of the address.
    Select(kAermel);
    QCOMPARE(m_pScreen->m_pName->text(), kAermel);
    QCOMPARE(m_pScreen->m_pOrt->text(), QStringLiteral("54321 Bdorf"));
    QCOMPARE(m_pScreen->m_pVerein->text(), QStringLiteral("KZV H 123"));
    QCOMPARE(m_pScreen->m_pNotiz->toPlainText(), QStringLiteral("neu"));
    // The whole flow shows no message.
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestAddressBook::SaveRefusedOrFailedKeepsInput()
{
    m_pScreen->m_pOrt->setText(QStringLiteral("Adorf"));
    // A town without a name is refused with a message.
    QVERIFY(!m_pScreen->OnSave());
    QCOMPARE(m_pMessages->shown, QStringList{QStringLiteral("Bitte geben Sie den Namen ein.")});

    // The trigger makes every insert fail with "voll"; the message must carry both the screen's
    // text and the engine's text.
    m_pDb->Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Adressen BEGIN SELECT RAISE(ABORT, 'voll'); END"));
    m_pScreen->m_pName->setText(QStringLiteral("Bauer"));
    QVERIFY(!m_pScreen->OnSave());
    QCOMPARE(m_pMessages->shown.size(), 2);
    QVERIFY2(m_pMessages->shown[1].contains(QStringLiteral("nicht gespeichert")) && m_pMessages->shown[1].contains(QStringLiteral("voll")),
             qPrintable(m_pMessages->shown[1]));
    QCOMPARE(m_pScreen->m_pName->text(), QStringLiteral("Bauer"));
    QCOMPARE(m_pScreen->m_pOrt->text(), QStringLiteral("Adorf"));
    // The input stays on the screen and nothing is stored.
    QCOMPARE(m_pDb->Count(QStringLiteral("Adressen")), 0);
}

void TestAddressBook::LeavingAsksForTypedAddress()
{
    m_pDb->AddBreeder(QStringLiteral("Bauer"), QString(), QStringLiteral("Adorf"));
    m_pScreen->RefreshView();
    Select(QStringLiteral("Bauer"));
    // Values loaded from the list do not count as unsaved input.
    QVERIFY(!m_pScreen->HasUnsavedInput()); // loaded, not typed

    m_pScreen->m_pOrt->setText(QStringLiteral("Bdorf"));
    // Answer 1 is Ja: the changed town is saved and leaving is allowed.
    m_pMessages->answers = {1};
    QVERIFY(m_pScreen->ConfirmLeave());
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT ort FROM Adressen WHERE name='Bauer'")), QStringLiteral("Bdorf"));

    // Saving what cannot be saved keeps the breeder on the screen with the input.
    m_pScreen->m_pTelefon->setText(QStringLiteral("0123"));
    m_pMessages->answers = {1};
    QVERIFY(!m_pScreen->ConfirmLeave());
    QCOMPARE(m_pMessages->shown.last(), QStringLiteral("Bitte geben Sie den Namen ein."));
    QCOMPARE(m_pScreen->m_pTelefon->text(), QStringLiteral("0123"));

    // Nein leaves without saving: the fields empty and the book keeps its one address.
    m_pMessages->answers = {0};
    QVERIFY(m_pScreen->ConfirmLeave());
    QCOMPARE(m_pScreen->m_pTelefon->text(), QString());
    QCOMPARE(m_pDb->Count(QStringLiteral("Adressen")), 1);
}

void TestAddressBook::ClickingAnotherBreederAsksFirst_data()
{
    QTest::addColumn<QString>("typedName"); // empty: the address of "Bauer" is changed
    QTest::addColumn<int>("answer");        // 1 Ja, 0 Nein, -1 Abbrechen
    QTest::addColumn<QString>("stored");    // the towns in the book afterwards
    QTest::addColumn<QString>("shown");     // name and town in the fields afterwards
    QTest::addColumn<QString>("current");   // the list's current and selected row
    // Example: Bauer is loaded, its town changed to Bdorf, then Meier clicked. Ja saves Bdorf and
    // loads Meier, Nein drops the change and loads Meier, and Abbrechen keeps Bauer with Bdorf on
    // the screen.
    QTest::newRow("changed, Ja") << "" << 1 << "Bdorf Cdorf" << "Meier Cdorf" << "Meier";
    QTest::newRow("changed, Nein") << "" << 0 << "Adorf Cdorf" << "Meier Cdorf" << "Meier";
    QTest::newRow("changed, Abbrechen") << "" << -1 << "Adorf Cdorf" << "Bauer Bdorf" << "Bauer";
    // A new name typed with no row chosen: Ja stores Abel, which sorts first, so the towns read
    // "Bdorf Adorf Cdorf"; Abbrechen keeps the input with no row current.
    QTest::newRow("new address, Ja") << "Abel" << 1 << "Bdorf Adorf Cdorf" << "Meier Cdorf" << "Meier";
    QTest::newRow("new address, Abbrechen") << "Abel" << -1 << "Adorf Cdorf" << "Abel Bdorf" << "";
}

// A click on another breeder would load it over typed input: the input is asked for first.
void TestAddressBook::ClickingAnotherBreederAsksFirst()
{
    QFETCH(QString, typedName);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, current);
    m_pDb->AddBreeder(QStringLiteral("Bauer"), QString(), QStringLiteral("Adorf"));
    m_pDb->AddBreeder(QStringLiteral("Meier"), QString(), QStringLiteral("Cdorf"));
    m_pScreen->RefreshView();
    m_pScreen->resize(800, 500);
    // The window must be shown and exposed for real clicks to reach the viewport at the item's
    // place.
    m_pScreen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pScreen.get()));
    QTreeWidget* pList = m_pScreen->m_pList;
    auto click = [pList](const QString& name) {
        QTreeWidgetItem* pItem = pList->findItems(name, Qt::MatchExactly).value(0);
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pItem).center());
        // Lets the handlers of the click run before anything is checked.
        QCoreApplication::processEvents();
    };
    // An empty typed name means Bauer is loaded by a click and then changed; otherwise a new name
    // is typed with nothing chosen.
    if (typedName.isEmpty())
        click(QStringLiteral("Bauer"));
    else
        m_pScreen->m_pName->setText(typedName);
    m_pScreen->m_pOrt->setText(QStringLiteral("Bdorf"));

    m_pMessages->answers = {answer};
    click(QStringLiteral("Meier"));
    // Exactly one question per data row.
    QCOMPARE(m_pMessages->shown, QStringList{QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?")});
    QStringList towns;
    // Towns are read in list order, so a new "Abel" comes first.
    for (const QString& name : ListNames())
        towns << m_pDb->Text(QStringLiteral("SELECT ort FROM Adressen WHERE name=?"), {name});
    QCOMPARE(towns.join(' '), stored);
    QCOMPARE(m_pScreen->m_pName->text() + QLatin1Char(' ') + m_pScreen->m_pOrt->text(), shown);
    const QTreeWidgetItem* pCurrent = pList->currentItem();
    QCOMPARE(pCurrent ? pCurrent->text(0) : QString(), current);
    QStringList selected;
    for (const QTreeWidgetItem* pItem : pList->selectedItems())
        selected << pItem->text(0);
    // The selection must match the current row; after Abbrechen Meier must not be selected.
    QCOMPARE(selected.join(' '), current);
}

void TestAddressBook::DeleteRefusedForBreederOfAnimals()
{
    m_pDb->AddBreeder(QStringLiteral("Bauer"));
    // The lower-case "bauer" still counts for "Bauer", so three animals block the delete and their
    // count appears in the message.
    for (int id : {2, 3, 4})
        AddAnimal(id, QStringLiteral("bauer"), QString());
    m_pScreen->RefreshView();
    Select(QStringLiteral("Bauer"));
    m_pScreen->OnDelete();
    QCOMPARE(m_pMessages->shown,
             QStringList{QString::fromUtf8("Der Züchter kann nicht gelöscht werden, da er für die Abstammungsdaten "
                                           "von 3 Vidovuzev gebraucht wird.")});
    QCOMPARE(m_pDb->Count(QStringLiteral("Adressen")), 1);
}

void TestAddressBook::DeleteNamesWhatGoesWithIt()
{
    // Only the buyer of animals and the owner of Angora records: may go, after a question
    // that says the Angora records go with the address.
    m_pDb->AddBreeder(kAermel);
    m_pDb->AddBreeder(QStringLiteral("Bauer"));
    // Animal 2 is bred by Bauer and sold to "ärmel", and Ärmel owns two Angora records.
    AddAnimal(2, QStringLiteral("Bauer"), QString::fromUtf8("ärmel"));
    for (int id : {2, 3})
        m_pDb->Exec(QStringLiteral("INSERT INTO Angora (id, besitzer) VALUES (?, ?)"), {id, kAermel});
    m_pScreen->RefreshView();
    Select(kAermel);

    // Nein: nothing is deleted.
    m_pMessages->answers = {0};
    m_pScreen->OnDelete();
    QCOMPARE(m_pMessages->shown.size(), 1);
    const QString question = m_pMessages->shown[0];
    QVERIFY2(question.startsWith(QString::fromUtf8("Möchten Sie die Adresse von \"Ärmel\" wirklich löschen?")),
             qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("2 Angora")), qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("1 an diesen Züchter verkaufte")), qPrintable(question));
    QCOMPARE(m_pDb->Count(QStringLiteral("Adressen")), 2);
    QCOMPARE(m_pDb->Count(QStringLiteral("Angora")), 2);

    // Ja deletes the address and its Angora records, but the animal's sales name stays as stored.
    m_pMessages->answers = {1};
    m_pScreen->OnDelete();
    QCOMPARE(ListNames(), QStringList{QStringLiteral("Bauer")});
    QCOMPARE(m_pDb->Count(QStringLiteral("Angora")), 0);
    QCOMPARE(m_pDb->Text(QString::fromUtf8("SELECT verkaufzüchter FROM Vidovuzev")), QString::fromUtf8("ärmel"));
}

void TestAddressBook::DeleteFindsTheAddressOrSaysSo_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // over the name shown; empty = nothing typed
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("left");

    const QString longName = QString::fromUtf8("Zuchtgemeinschaft Müller-Schmidt, Oberhausen");
    // The whole long name has to appear in the question, and the address is gone afterwards.
    QTest::newRow("name longer than the field")
        << longName << QString() << QString::fromUtf8("Möchten Sie die Adresse von \"%1\" wirklich löschen?").arg(longName)
        << 0;
    // The delete goes by the name in the field, "Schulze", finds no address and deletes nothing.
    QTest::newRow("name typed over")
        << "Schulz" << "Schulze" << QString::fromUtf8("Eine Adresse \"Schulze\" gibt es nicht. Es wurde nichts gelöscht.")
        << 1;
}

void TestAddressBook::DeleteFindsTheAddressOrSaysSo()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, left);

    m_pDb->AddBreeder(stored);
    m_pScreen->RefreshView();
    Select(stored);
    if (!typed.isEmpty())
        m_pScreen->m_pName->setText(typed);
    m_pScreen->OnDelete();
    QCOMPARE(m_pMessages->shown, QStringList{message});
    QCOMPARE(m_pDb->Count(QStringLiteral("Adressen")), left);
}

void TestAddressBook::RenameReachesEveryTable()
{
    m_pDb->AddBreeder(kAermel, QStringLiteral("Weg 1"), QStringLiteral("Adorf"));
    m_pDb->AddBreeder(QStringLiteral("Bauer"));
    // Animal 2 is bred by Ärmel and sold to Bauer, animal 3 is bred by Bauer and sold to "ärmel",
    // so the lower-case form has to be renamed too.
    AddAnimal(2, kAermel, QStringLiteral("Bauer"));
    AddAnimal(3, QStringLiteral("Bauer"), QString::fromUtf8("ärmel"));
    m_pDb->Exec(QStringLiteral("INSERT INTO Angora (id, besitzer) VALUES (2, ?)"), {kAermel});
    m_pScreen->RefreshView();
    Select(kAermel);
    AnswerRename(QStringLiteral("Anna Ermel"));
    m_pScreen->OnRename();

    QCOMPARE(m_pMessages->shown, QStringList());
    QCOMPARE(ListNames(), (QStringList{QStringLiteral("Anna Ermel"), QStringLiteral("Bauer")}));
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT ort FROM Adressen WHERE name='Anna Ermel'")), QStringLiteral("Adorf"));
    QCOMPARE(m_pDb->Text(QString::fromUtf8("SELECT züchter FROM Vidovuzev WHERE id=2")), QStringLiteral("Anna Ermel"));
    QCOMPARE(m_pDb->Text(QString::fromUtf8("SELECT verkaufzüchter FROM Vidovuzev WHERE id=3")), QStringLiteral("Anna Ermel"));
    // Names of other breeders stay untouched.
    QCOMPARE(m_pDb->Text(QString::fromUtf8("SELECT verkaufzüchter FROM Vidovuzev WHERE id=2")), QStringLiteral("Bauer"));
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT besitzer FROM Angora")), QStringLiteral("Anna Ermel"));

    // A change of case only is the same breeder under a new spelling.
    Select(QStringLiteral("Anna Ermel"));
    // A change of case only is not refused as a name already taken.
    AnswerRename(QStringLiteral("ANNA ERMEL"));
    m_pScreen->OnRename();
    QCOMPARE(ListNames(), (QStringList{QStringLiteral("ANNA ERMEL"), QStringLiteral("Bauer")}));
    QCOMPARE(m_pDb->Text(QString::fromUtf8("SELECT züchter FROM Vidovuzev WHERE id=2")), QStringLiteral("ANNA ERMEL"));
}

void TestAddressBook::RenameToATakenNameRefused()
{
    m_pDb->AddBreeder(kAermel);
    m_pDb->AddBreeder(QStringLiteral("Bauer"));
    AddAnimal(2, QStringLiteral("Bauer"), QString());
    m_pScreen->RefreshView();
    Select(QStringLiteral("Bauer"));
    // "ÄRMEL" matches Ärmel without regard to case, so the rename is refused and nothing changes.
    AnswerRename(QString::fromUtf8("ÄRMEL"));
    m_pScreen->OnRename();
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY2(m_pMessages->shown[0].contains(QStringLiteral("gibt es bereits")), qPrintable(m_pMessages->shown[0]));
    QCOMPARE(ListNames(), (QStringList{kAermel, QStringLiteral("Bauer")}));
    QCOMPARE(m_pDb->Text(QString::fromUtf8("SELECT züchter FROM Vidovuzev")), QStringLiteral("Bauer"));
}

void TestAddressBook::SalesListNewestFirst()
{
    // The report layout has to be copied into the project first.
    QVERIFY(m_pDb->CopyProject(QStringLiteral("tierverkauflistezuchter.lst")));
    m_pDb->AddBreeder(kAermel);
    // Animal 6 is bred by Ärmel but sold to Bauer, so it is not listed. The sex true prints "0,1",
    // false "1,0" and NULL nothing; the ISO birth dates print as "%d.%m.%Y", newest first.
    AddAnimal(2, QString(), kAermel, QStringLiteral("2020-04-01"), true);
    AddAnimal(3, QString(), QString::fromUtf8("ärmel"), QStringLiteral("2023-05-02"), false);
    AddAnimal(4, QString(), kAermel, QStringLiteral("2023-05-02"), false, QStringLiteral("Alaska"));
    AddAnimal(5, QString(), kAermel, QStringLiteral("2021-01-10"), QVariant());
    AddAnimal(6, kAermel, QStringLiteral("Bauer"), QStringLiteral("2024-01-01"));
    m_pScreen->RefreshView();
    Select(kAermel);

    CTestReportUi ui;
    m_pScreen->PrintSalesList();
    QCOMPARE(m_pMessages->shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);
    QCOMPARE(ui.preview.TableRows(), (QList<QStringList>{{"02.05.2023", "Alaska", "1,0", "K12  4"},
                                                          {"02.05.2023", "Rex", "1,0", "K12  3"},
                                                          {"10.01.2021", "Rex", "", "K12  5"},
                                                          {"01.04.2020", "Rex", "0,1", "K12  2"}}));
    // The first page names the buyer.
    QVERIFY(ui.preview.Pages().at(0).Texts().contains(QString::fromUtf8("an: Ärmel")));
}

void TestAddressBook::SalesListOfNobodyPrintsNothing()
{
    QVERIFY(m_pDb->CopyProject(QStringLiteral("tierverkauflistezuchter.lst")));
    m_pDb->AddBreeder(QStringLiteral("Bauer"));
    AddAnimal(2, QStringLiteral("Bauer"), QString(), QStringLiteral("2020-04-01"));
    m_pScreen->RefreshView();
    Select(QStringLiteral("Bauer"));
    CTestReportUi ui;
    m_pScreen->PrintSalesList();
    // A breeder who bought no animals gets no dialog and no message.
    QCOMPARE(ui.nDialogs, 0);
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestAddressBook::SalesListAsPdf()
{
    // The test needs pdftotext to read the PDF back.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    QVERIFY(m_pDb->CopyProject(QStringLiteral("tierverkauflistezuchter.lst")));
    m_pDb->AddBreeder(kAermel);
    AddAnimal(2, QString(), kAermel, QStringLiteral("2020-04-01"), true, QStringLiteral("Marburger Feh"));
    AddAnimal(3, QString(), kAermel, QStringLiteral("2023-05-02"), false, QStringLiteral("Deutsche Riesen"));
    m_pScreen->RefreshView();
    Select(kAermel);

    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("verkauf.pdf"));
    m_pScreen->PrintSalesList();
    // -layout keeps the columns in their order on the page, and "-" writes the text to standard
    // output.
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ui.strFile, QStringLiteral("-")});
    const int newer = text.indexOf(QStringLiteral("02.05.2023"));
    const int older = text.indexOf(QStringLiteral("01.04.2020"));
    // The newer sale must come before the older one in the PDF.
    QVERIFY2(newer >= 0 && older > newer, qPrintable(text));
    for (const QString& expected : {QString::fromUtf8("an: Ärmel"), QStringLiteral("Deutsche Riesen"),
                                    QStringLiteral("Marburger Feh"), QStringLiteral("0,1"), QStringLiteral("K12 3"),
                                    QStringLiteral("Vidovuzev 5.7")})
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
}

QTEST_MAIN(TestAddressBook)
#include "TestAddressBook.moc"
