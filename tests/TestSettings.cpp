// The settings screen, the personal breed list and renaming breeds and breeders.
#include "TestSupport.h"
#include "app/Einstellungen.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Umbenennen.h"
#include "db/Transaction.h"
#include "store/BreedStore.h"
#include "store/BreederStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Builds on CTestDb so every test gets its own database, with one CEinstellungen screen over its
// document that has already loaded the stored settings once. Tests that add breeds or rows after
// construction must call RefreshView again before the screen shows them.
struct SSettingsFixture : CTestDb
{
    // Members are built before this body runs, so messages already exists when the screen is made;
    // screen is declared after messages and is therefore destroyed before it.
    SSettingsFixture()
    {
        screen = std::make_unique<CEinstellungen>(&Doc());
        screen->RefreshView();
    }
    // Reads the personal list's top-level rows in display order as "name/abbreviation", e.g.
    // "Alaska/Al", so one comparison checks both columns and the order.
    QStringList PersonalBreeds()
    {
        QStringList out;
        for (int i = 0; i < screen->m_pBreeds->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* pItem = screen->m_pBreeds->topLevelItem(i);
            out << pItem->text(0) + QLatin1Char('/') + pItem->text(1);
        }
        return out;
    }
    // findItems searches column 0 only, so the breed name must match exactly. A failed QVERIFY
    // here returns from this helper, not from the calling test.
    void SelectPersonal(const QString& breed)
    {
        const QList<QTreeWidgetItem*> found = screen->m_pBreeds->findItems(breed, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        screen->m_pBreeds->setCurrentItem(found.first());
    }

    // Records every shown message text in shown and hands out the queued answers in order; onExec
    // replaces a dialog's exec.
    CTestMessages messages;
    std::unique_ptr<CEinstellungen> screen;
};

// Answers the rename dialog: types the new name and presses the button.
void AnswerRename(CTestMessages& messages, const QString& newName, const QString& shortName = QString())
{
    // Captures by value because the lambda is called later, after this function has returned. Any
    // dialog other than CUmbenennen is rejected at once. ShowMembers runs before the texts are
    // typed so they are not overwritten. An empty shortName keeps whatever the short field already
    // shows. The returned code is the dialog's result after the click, so a name the dialog
    // refuses does not come back as Accepted.
    messages.onExec = [=](QDialog& dialog) {
        auto* pDialog = qobject_cast<CUmbenennen*>(&dialog);
        if (!pDialog)
            return int(QDialog::Rejected);
        pDialog->ShowMembers();
        pDialog->m_pNew->setText(newName);
        if (!shortName.isEmpty())
            pDialog->m_pShort->setText(shortName);
        pDialog->findChild<QPushButton*>(QStringLiteral("1059"))->click();
        return pDialog->result();
    };
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void SettingsSavedAndReadBack();
    void EnterMovesFieldByField();
    void BreedList();
    void DefaultBreedKeptWhenNotListed();
    void RenameDialog_data();
    void RenameDialog();
    void RenameBreedEverywhere();
    void RenameBreeder();
    void RenameRefusedOrUndone_data();
    void RenameRefusedOrUndone();
};

// The Angora-dependent fields start disabled on a fresh screen; clicking m_pAngora is what enables
// m_pHbNr, which the next check confirms.
void TestSettings::SettingsSavedAndReadBack()
{
    SSettingsFixture f;
    CEinstellungen* s = f.screen.get();
    QVERIFY(!s->m_pHbNr->isEnabled());
    QVERIFY(!s->m_pFarbig->isEnabled());

    // The leading spaces are expected to be trimmed: "  XY" is read back as "XY".
    s->m_pRechts->setText(QStringLiteral("  XY"));
    // Quotes and non-ASCII letters in the breeder name must survive the round trip through the
    // database unchanged.
    s->m_pZuechter->setEditText(QString::fromUtf8("Jürgen \"Jo\" Weiß"));
    s->m_pAngora->click();
    QVERIFY(s->m_pHbNr->isEnabled());
    s->m_pFarbig->click();
    s->m_pHbNr->setText(QStringLiteral("HB-17"));
    s->m_pLandesv->setText(QStringLiteral("Württemberg"));
    s->m_pSave->click();
    QVERIFY(f.messages.shown.isEmpty());
    s->m_pSave->click(); // a second save adds no second address

    // A fresh screen reads the stored row.
    CEinstellungen other(&f.Doc());
    other.RefreshView();
    QCOMPARE(other.m_strRechts, QStringLiteral("XY"));
    QCOMPARE(other.m_pZuechter->currentText(), QString::fromUtf8("Jürgen \"Jo\" Weiß"));
    QVERIFY(other.m_bAngora);
    QCOMPARE(other.m_nAngoraFarbe, 1);
    QVERIFY(other.m_pFarbig->isChecked());
    QVERIFY(other.m_pHbNr->isEnabled());
    QCOMPARE(other.m_strHbNr, QStringLiteral("HB-17"));
    QCOMPARE(other.m_strLandesv, QStringLiteral("Württemberg"));
    // A count of exactly one shows that the second save did not insert the same breeder address
    // again.
    QCOMPARE(f.Text(QStringLiteral("SELECT count(*) FROM Adressen WHERE name=?"), {QString::fromUtf8("Jürgen \"Jo\" Weiß")}),
             QStringLiteral("1"));
    // The saved breeder is also offered in the combo's list, not only shown as its current text.
    QVERIFY(other.m_pZuechter->findText(QString::fromUtf8("Jürgen \"Jo\" Weiß")) >= 0);

    // A failed update says so.
    f.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Einstellungen BEGIN SELECT RAISE(ABORT, 'kaputt'); END"));
    other.m_pZuechter->setEditText(QStringLiteral("Noch einer"));
    other.m_pSave->click();
    // Exactly one message is expected, and the new breeder's address must not be left behind in
    // Adressen once the settings update fails.
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].startsWith(QStringLiteral("Die Einstellungen wurden nicht gespeichert")));
    QCOMPARE(f.Text(QStringLiteral("SELECT count(*) FROM Adressen WHERE name='Noch einer'")), QStringLiteral("0"));
}

void TestSettings::EnterMovesFieldByField()
{
    SSettingsFixture f;
    f.AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    f.AddBreed(QStringLiteral("Widder"), QStringLiteral("Wi"));
    CEinstellungen* s = f.screen.get();
    // The two breeds were added after the fixture refreshed the screen, so without this refresh
    // "W" could not pick Widder in the breed combo.
    s->RefreshView();
    // A shown, exposed window is needed for focus, key presses and laid-out widths to be real.
    s->resize(1000, 800);
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    // Fields for a few characters do not stretch over the form.
    QVERIFY(s->m_pRechts->width() < s->m_pLandesv->width() / 3);
    QVERIFY(s->m_pKurz->width() < s->m_pNeueRasse->width() / 3);

    // Space ticks "Angora Funktionen", which opens the Angora fields to the walk.
    QStringList visited = TypeFieldByField(
        s->m_pRechts, {QStringLiteral("K12"), QStringLiteral("Meier"), QStringLiteral("W"), QStringLiteral(" "),
                       QString(), QStringLiteral("HB-17"), QStringLiteral("Baden")});
    // Seven texts and seven visited names. The space ticks the check box, the empty text leaves
    // its field as it is, and "W" picks Widder, as the checks below confirm.
    QCOMPARE(visited.join(' '), QStringLiteral("1126 1029 1027 1016 1050 1074 1013"));
    // ReadControls copies the widget contents into the m_str and m_b members that the following
    // checks read.
    s->ReadControls();
    QCOMPARE(s->m_strRechts, QStringLiteral("K12"));
    QCOMPARE(s->m_pZuechter->currentText(), QStringLiteral("Meier"));
    QCOMPARE(s->m_pRasse->currentText(), QStringLiteral("Widder"));
    QVERIFY(s->m_bAngora);
    QCOMPARE(s->m_strHbNr, QStringLiteral("HB-17"));
    QCOMPARE(s->m_strLandesv, QStringLiteral("Baden"));

    // A second walk, starting at the new-breed field, ends after the abbreviation field.
    visited = TypeFieldByField(s->m_pNeueRasse, {QStringLiteral("Satin-Lux"), QStringLiteral("Sa-lux")});
    QCOMPARE(visited.join(' '), QStringLiteral("1028 1300"));
    QCOMPARE(s->m_pNeueRasse->text(), QStringLiteral("Satin-Lux"));
    QCOMPARE(s->m_pKurz->text(), QStringLiteral("Sa-lux"));

    // Enter leaves a combo box whose text is selected, keeping the text.
    int nCombos = 0;
    // The returned list names the combos where Enter failed; nCombos > 0 makes sure at least one
    // combo was actually tried.
    QCOMPARE(CombosEnterDoesNotLeave(s, nCombos), QStringList());
    QVERIFY(nCombos > 0);
}

void TestSettings::BreedList()
{
    SSettingsFixture f;
    CEinstellungen* s = f.screen.get();
    // The standard list comes prefilled, while a fresh database has no personal breeds.
    QVERIFY(s->m_pStandard->count() > 10);
    QCOMPARE(s->m_pBreeds->topLevelItemCount(), 0);

    // Picking a standard breed fills both fields; adding takes it into both lists.
    s->m_pStandard->setCurrentItem(s->m_pStandard->findItems(QStringLiteral("Alaska"), Qt::MatchExactly).first());
    QCOMPARE(s->m_pNeueRasse->text(), QStringLiteral("Alaska"));
    QCOMPARE(s->m_pKurz->text(), QStringLiteral("Al"));
    s->m_pAdd->click();
    s->m_pNeueRasse->setText(QStringLiteral("Satin-Lux"));
    s->m_pKurz->setText(QStringLiteral("Sa-lux"));
    s->m_pAdd->click();
    QCOMPARE(f.PersonalBreeds(), QStringList({"Alaska/Al", "Satin-Lux/Sa-lux"}));
    QVERIFY(s->m_pRasse->findText(QStringLiteral("Satin-Lux")) >= 0);

    // The same breed again changes only its abbreviation.
    s->m_pNeueRasse->setText(QStringLiteral("alaska"));
    s->m_pKurz->setText(QStringLiteral("Ala"));
    s->m_pAdd->click();
    QCOMPARE(f.PersonalBreeds(), QStringList({"Alaska/Ala", "Satin-Lux/Sa-lux"}));

    // With the abbreviation empty, adding is refused with a message instead of storing a row.
    s->m_pKurz->clear();
    s->m_pAdd->click();
    QCOMPARE(f.messages.shown, QStringList{QStringLiteral("Bitte geben Sie die Rasse und Kurzbezeichnung ein.")});

    // Deleting asks first; the name is the one last picked, not what was typed since.
    f.SelectPersonal(QStringLiteral("Satin-Lux"));
    QCOMPARE(s->m_pKurz->text(), QStringLiteral("Sa-lux"));
    s->m_pNeueRasse->setText(QStringLiteral("Alaska"));
    f.messages.shown.clear();
    // Answers are used in order: 0 declines the first delete, so both rows stay; 1 confirms the
    // second.
    f.messages.answers = {0, 1};
    s->m_pDelete->click();
    QCOMPARE(f.PersonalBreeds().size(), 2);
    f.SelectPersonal(QStringLiteral("Satin-Lux"));
    s->m_pNeueRasse->setText(QStringLiteral("Alaska"));
    s->m_pDelete->click();
    QCOMPARE(f.messages.shown.last(),
             QStringLiteral("Möchten Sie die Rasse \"Satin-Lux\" mit allen erfassten Tieren wirklich löschen?"));
    QCOMPARE(f.PersonalBreeds(), QStringList{"Alaska/Ala"});

    // A breed last picked in the standard list is not in the personal list: nothing is
    // deleted, and the breeder is told so instead of being asked.
    f.SelectPersonal(QStringLiteral("Alaska"));
    // Picking Hermelin in the standard list after the personal selection makes Hermelin the last
    // pick, so the delete uses that name.
    s->m_pStandard->setCurrentItem(s->m_pStandard->findItems(QStringLiteral("Hermelin"), Qt::MatchExactly).first());
    s->m_pDelete->click();
    QCOMPARE(f.messages.shown.last(),
             QStringLiteral("Die Rasse \"Hermelin\" steht nicht in Ihrer Rassenliste. Es wurde nichts gelöscht."));
    QCOMPARE(f.PersonalBreeds(), QStringList{"Alaska/Ala"});
}

void TestSettings::DefaultBreedKeptWhenNotListed()
{
    SSettingsFixture f;
    f.AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    // Hermelin is stored as the default breed even though the personal list holds only Alaska.
    f.Exec(QStringLiteral("UPDATE Einstellungen SET rasse='Hermelin' WHERE id=1"));
    CEinstellungen* s = f.screen.get();
    s->RefreshView();
    // The combo still shows the stored default breed, and saving must write it back unchanged
    // rather than switch to a listed breed.
    QCOMPARE(s->m_pRasse->currentText(), QStringLiteral("Hermelin"));
    s->m_pSave->click();
    QCOMPARE(f.Text(QStringLiteral("SELECT rasse FROM Einstellungen WHERE id=1")), QStringLiteral("Hermelin"));
}

void TestSettings::RenameDialog_data()
{
    // shortName decides whether the abbreviation field is shown. A change of case alone is
    // accepted, while an unchanged or empty name keeps the dialog from being accepted.
    QTest::addColumn<bool>("shortName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("new name") << true << "Rex klein" << true;
    QTest::newRow("case only") << false << "rex" << true;
    QTest::newRow("unchanged") << true << "Rex" << false;
    QTest::newRow("empty") << false << "" << false;
}

void TestSettings::RenameDialog()
{
    QFETCH(bool, shortName);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // The dialog runs its real exec here, not through the messages hook.
    CUmbenennen dialog;
    dialog.m_bShortName = shortName;
    dialog.m_strOld = dialog.m_strNew = QStringLiteral("Rex");
    dialog.m_strShort = QStringLiteral("R");
    bool bShortShown = false;
    // A zero-delay timer fires inside exec's event loop, once the dialog is shown, so the
    // visibility check is meaningful. If the click did not close the dialog, reject ends exec so
    // the test cannot hang.
    QTimer::singleShot(0, [&] {
        bShortShown = dialog.m_pShort->isVisible();
        dialog.m_pNew->setText(typed);
        dialog.findChild<QPushButton*>(QStringLiteral("1059"))->click();
        if (dialog.isVisible())
            dialog.reject();
    });
    QCOMPARE(dialog.exec() == QDialog::Accepted, accepted);
    QCOMPARE(bShortShown, shortName);
    // m_strNew is checked only on acceptance, where it must hold the typed text exactly.
    if (accepted)
        QCOMPARE(dialog.m_strNew, typed);
}

void TestSettings::RenameBreedEverywhere()
{
    SSettingsFixture f;
    f.AddBreed(QStringLiteral("Rex"), QStringLiteral("R"));
    f.AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    f.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A1"), QStringLiteral("11"));
    f.AddAnimal(2, QStringLiteral("E"), QStringLiteral("A1"), QStringLiteral("12"), QStringLiteral("Rex"), true);
    f.AddAnimal(3, QStringLiteral("E"), QStringLiteral("A1"), QStringLiteral("13"), QStringLiteral("Alaska"));
    // Rex also appears in a mating-list row and, on the next line, as the default breed in the
    // settings, so the rename must reach both tables.
    f.Exec(QStringLiteral("INSERT INTO Deckliste (ramid, hasid, datum, rasse) VALUES (1, 2, '2012-01-05', 'Rex')"));
    f.Exec(QStringLiteral("UPDATE Einstellungen SET rasse='Rex' WHERE id=1"));
    CEinstellungen* s = f.screen.get();
    s->RefreshView();

    // Through the screen: a double click on the breed opens the dialog.
    f.SelectPersonal(QStringLiteral("Rex"));
    AnswerRename(f.messages, QStringLiteral("Castor-Rex"), QStringLiteral("CR"));
    // Calls the handler directly; it renames the personal row that SelectPersonal made current.
    s->OnRenameBreed();
    QVERIFY(f.messages.shown.isEmpty());
    // Alaska, added after Rex, is listed before Castor-Rex, and the abbreviation changed to CR
    // together with the name.
    QCOMPARE(f.PersonalBreeds(), QStringList({"Alaska/Al", "Castor-Rex/CR"}));
    QCOMPARE(f.Text(QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE rasse='Castor-Rex'")), QStringLiteral("2"));
    QCOMPARE(f.Text(QStringLiteral("SELECT rasse FROM Deckliste")), QStringLiteral("Castor-Rex"));
    QCOMPARE(f.Text(QStringLiteral("SELECT rasse FROM Einstellungen WHERE id=1")), QStringLiteral("Castor-Rex"));
    QCOMPARE(s->m_pRasse->currentText(), QStringLiteral("Castor-Rex"));
    // Animal 3 has a different breed and must keep it.
    QCOMPARE(f.Text(QStringLiteral("SELECT rasse FROM Vidovuzev WHERE id=3")), QStringLiteral("Alaska"));

    // Onto a name that exists: refused with a message, nothing changed.
    f.SelectPersonal(QStringLiteral("Castor-Rex"));
    // "alaska" collides with the existing Alaska regardless of case.
    AnswerRename(f.messages, QStringLiteral("alaska"));
    s->OnRenameBreed();
    // No message was shown before this, so this single entry is the refusal.
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].contains(QStringLiteral("gibt es bereits")));
    QCOMPARE(f.Text(QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE rasse='Castor-Rex'")), QStringLiteral("2"));
    QCOMPARE(f.PersonalBreeds(), QStringList({"Alaska/Al", "Castor-Rex/CR"}));
}

void TestSettings::RenameBreeder()
{
    SSettingsFixture f;
    f.AddBreeder(QStringLiteral("Hans Muster"), QString(), QStringLiteral("Ulm"));
    f.AddBreeder(QStringLiteral("Eva Beispiel"), QString(), QStringLiteral("Bonn"));
    // Each of the two breeders appears once as züchter and once as verkaufzüchter, so the rename
    // has to cover both columns.
    f.AddAnimal({{QStringLiteral("id"), 1}, {QStringLiteral("status"), QStringLiteral("E")}, {QStringLiteral("geschlecht"), 0},
                 {QStringLiteral("rechts"), QStringLiteral("A1")}, {QStringLiteral("links"), QStringLiteral("11")},
                 {QStringLiteral("rasse"), QStringLiteral("Rex")}, {QString::fromUtf8("züchter"), QStringLiteral("Hans Muster")},
                 {QString::fromUtf8("verkaufzüchter"), QStringLiteral("Eva Beispiel")}});
    f.AddAnimal({{QStringLiteral("id"), 2}, {QStringLiteral("status"), QStringLiteral("E")}, {QStringLiteral("geschlecht"), 1},
                 {QStringLiteral("rechts"), QStringLiteral("A1")}, {QStringLiteral("links"), QStringLiteral("12")},
                 {QStringLiteral("rasse"), QStringLiteral("Rex")}, {QString::fromUtf8("züchter"), QStringLiteral("Eva Beispiel")},
                 {QString::fromUtf8("verkaufzüchter"), QStringLiteral("Hans Muster")}});
    f.Exec(QStringLiteral("INSERT INTO Angora (id, besitzer) VALUES (1, 'Hans Muster')"));
    f.Exec(QString::fromUtf8("UPDATE Einstellungen SET züchter='Hans Muster' WHERE id=1"));

    // Works on the store directly, without the screen or a dialog.
    CBreederStore breeders(f.Doc().m_db);
    // NameTaken takes the new name first and the current name second; a name nobody uses is free.
    QVERIFY(!breeders.NameTaken(QStringLiteral("Hans Mustermann"), QStringLiteral("Hans Muster")));
    breeders.Rename(QStringLiteral("Hans Muster"), QStringLiteral("Hans Mustermann"));
    // The address row keeps its other data: the town stays Ulm under the new name.
    QCOMPARE(f.Text(QStringLiteral("SELECT ort FROM Adressen WHERE name='Hans Mustermann'")), QStringLiteral("Ulm"));
    QCOMPARE(f.Text(QString::fromUtf8("SELECT züchter FROM Vidovuzev WHERE id=1")), QStringLiteral("Hans Mustermann"));
    QCOMPARE(f.Text(QString::fromUtf8("SELECT verkaufzüchter FROM Vidovuzev WHERE id=2")), QStringLiteral("Hans Mustermann"));
    QCOMPARE(f.Text(QStringLiteral("SELECT besitzer FROM Angora WHERE id=1")), QStringLiteral("Hans Mustermann"));
    QCOMPARE(f.Text(QString::fromUtf8("SELECT züchter FROM Einstellungen WHERE id=1")), QStringLiteral("Hans Mustermann"));
    // Eva Beispiel's rows are not touched by renaming the other breeder.
    QCOMPARE(f.Text(QString::fromUtf8("SELECT züchter FROM Vidovuzev WHERE id=2")), QStringLiteral("Eva Beispiel"));

    // Names compare without regard to case: another breeder's name is taken, a change of case is not.
    QVERIFY(breeders.NameTaken(QStringLiteral("EVA BEISPIEL"), QStringLiteral("Hans Mustermann")));
    QVERIFY(!breeders.NameTaken(QStringLiteral("HANS MUSTERMANN"), QStringLiteral("Hans Mustermann")));
}

void TestSettings::RenameRefusedOrUndone_data()
{
    QTest::addColumn<bool>("breed");
    QTest::newRow("breed") << true;
    QTest::newRow("breeder") << false;
}

void TestSettings::RenameRefusedOrUndone()
{
    // The last statement of a rename fails: the ones before it are undone.
    QFETCH(bool, breed);
    SSettingsFixture f;
    f.AddBreed(QStringLiteral("Rex"), QStringLiteral("R"));
    f.AddBreeder(QStringLiteral("Hans"));
    f.AddAnimal({{QStringLiteral("id"), 1}, {QStringLiteral("status"), QStringLiteral("E")}, {QStringLiteral("geschlecht"), 0},
                 {QStringLiteral("rechts"), QStringLiteral("A1")}, {QStringLiteral("links"), QStringLiteral("11")},
                 {QStringLiteral("rasse"), QStringLiteral("Rex")}, {QString::fromUtf8("züchter"), QStringLiteral("Hans")}});
    f.Exec(QString::fromUtf8("UPDATE Einstellungen SET rasse='Rex', züchter='Hans' WHERE id=1"));
    // Every UPDATE of Einstellungen now aborts with 'kaputt'. Both stores update the settings row,
    // and the assertions below expect that failure to take back their other changes too.
    f.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Einstellungen BEGIN SELECT RAISE(ABORT, 'kaputt'); END"));

    QString error;
    try {
        // The CDbError leaves this block before Commit, so the transaction object is destroyed
        // during unwinding, ahead of the catch.
        CTransaction transaction(f.Doc().m_db);
        if (breed)
            CBreedStore(f.Doc().m_db).Rename(QStringLiteral("Rex"), QStringLiteral("Rex-Zwerg"), QStringLiteral("RZ"));
        else
            CBreederStore(f.Doc().m_db).Rename(QStringLiteral("Hans"), QStringLiteral("Hans Neu"));
        transaction.Commit();
    } catch (const CDbError& e) {
        error = e.Text();
    }
    QVERIFY(error.contains(QStringLiteral("kaputt")));
    // Concatenating both columns checks breed and breeder in one query: "RexHans" means neither
    // was changed.
    QCOMPARE(f.Text(QString::fromUtf8("SELECT rasse || züchter FROM Vidovuzev")), QStringLiteral("RexHans"));
    QCOMPARE(f.Text(QString::fromUtf8("SELECT rasse FROM Rassen_Persönlich")), QStringLiteral("Rex"));
    QCOMPARE(f.Text(QStringLiteral("SELECT name FROM Adressen")), QStringLiteral("Hans"));
}

QTEST_MAIN(TestSettings)
#include "TestSettings.moc"
