/*
 * Tests the program-notes screen CProgNotizen against a test database. RefreshView fills its text
 * box m_pNotiz from the notiz column of the Einstellungen row with id 1. OnSave writes the text
 * back, and ConfirmLeave asks before typed text is lost. For each test, init builds a fresh
 * database, message catcher and screen, and cleanup drops them again. CTestMessages records every
 * message shown and hands out queued answers, so the tests can check both what was asked and what
 * was stored.
 */
#include "TestSupport.h"

#include "app/ProgNotizen.h"
#include "app/Rechts.h"
#include "register/VidovuzevUebersicht.h"
#include "kit/VidovuzevDoc.h"

#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

class TestProgNotizen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void SavedAndReadBack();
    void MissingSettingsRow();
    void LeavingWithoutSavingReloads();
    void FailedSaveKeepsText();
    void LeavingAsksForTypedText_data();
    void LeavingAsksForTypedText();
    void OverviewRefillAsksFirst();

private:
    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CProgNotizen> m_pScreen;
};

void TestProgNotizen::init()
{
    m_pDb = std::make_unique<CTestDb>();
    m_pMessages = std::make_unique<CTestMessages>();
    m_pScreen = std::make_unique<CProgNotizen>(&m_pDb->Doc());
    // Loads the stored note once, so every test starts from the saved state rather than from an
    // empty box.
    m_pScreen->RefreshView();
}

void TestProgNotizen::cleanup()
{
    // The screen was given the database's document, so it must go first; the database has to
    // outlive everything that points into it.
    m_pScreen.reset();
    m_pMessages.reset();
    m_pDb.reset();
}

void TestProgNotizen::SavedAndReadBack()
{
    // Umlauts, double quotes, a blank line and line breaks must all survive the round trip
    // unchanged.
    const QString text = QString::fromUtf8("Stall 3: \"Häsin\" säugt schlecht\nÖl kaufen\n\nÜbermorgen: Schau");
    m_pScreen->m_pNotiz->setPlainText(text);
    QVERIFY(m_pScreen->OnSave());
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT notiz FROM Einstellungen WHERE id=1")), text);

    // A second screen on the same document shows that the text came back from the database, not
    // from the first screen's widget.
    CProgNotizen other(&m_pDb->Doc());
    other.RefreshView();
    QCOMPARE(other.m_pNotiz->toPlainText(), text);
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestProgNotizen::MissingSettingsRow()
{
    m_pDb->Exec(QStringLiteral("DELETE FROM Einstellungen"));
    // Without the settings row RefreshView shows an empty note instead of failing.
    m_pScreen->RefreshView();
    QCOMPARE(m_pScreen->m_pNotiz->toPlainText(), QString());

    m_pScreen->m_pNotiz->setPlainText(QStringLiteral("erste Notiz"));
    QVERIFY(m_pScreen->OnSave());
    // Saving then creates the row: exactly one row, with id 1, holds the note.
    QCOMPARE(m_pDb->Count(QStringLiteral("Einstellungen")), 1);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT notiz FROM Einstellungen WHERE id=1")), QStringLiteral("erste Notiz"));
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestProgNotizen::LeavingWithoutSavingReloads()
{
    m_pDb->Exec(QStringLiteral("UPDATE Einstellungen SET notiz='gespeichert' WHERE id=1"));
    m_pScreen->RefreshView();
    m_pScreen->m_pNotiz->setPlainText(QStringLiteral("getippt"));
    // RefreshView on its own reloads from the database and drops the typed text without asking;
    // only ConfirmLeave asks.
    m_pScreen->RefreshView();
    QCOMPARE(m_pScreen->m_pNotiz->toPlainText(), QStringLiteral("gespeichert"));
}

void TestProgNotizen::FailedSaveKeepsText()
{
    // The trigger makes every UPDATE of Einstellungen abort, so OnSave fails inside the database.
    m_pDb->Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Einstellungen BEGIN SELECT RAISE(ABORT, 'kaputt'); END"));
    m_pScreen->m_pNotiz->setPlainText(QStringLiteral("wichtig"));
    QVERIFY(!m_pScreen->OnSave());
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY2(m_pMessages->shown[0].contains(QStringLiteral("nicht gespeichert")), qPrintable(m_pMessages->shown[0]));
    // A failed save returns false, reports once, and leaves the typed text in the box so nothing
    // typed is lost.
    QCOMPARE(m_pScreen->m_pNotiz->toPlainText(), QStringLiteral("wichtig"));
}

void TestProgNotizen::LeavingAsksForTypedText_data()
{
    // answer is the queued reply: 1 stores the typed text and leaves, 0 drops it and shows the
    // stored one, -1 stays with the typed text and stores nothing.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Ja saves") << 1 << true << "neu" << "neu";
    QTest::newRow("Nein discards") << 0 << true << "alt" << "alt";
    QTest::newRow("Abbrechen stays") << -1 << false << "alt" << "neu";
}

void TestProgNotizen::LeavingAsksForTypedText()
{
    QFETCH(int, answer);
    QFETCH(bool, leaves);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    m_pDb->Exec(QStringLiteral("UPDATE Einstellungen SET notiz='alt' WHERE id=1"));
    m_pScreen->RefreshView();
    QVERIFY(m_pScreen->ConfirmLeave()); // nothing typed: no question
    QCOMPARE(m_pMessages->shown, QStringList());

    m_pScreen->m_pNotiz->setPlainText(QStringLiteral("neu"));
    // One queued answer for the single question the typed text must cause.
    m_pMessages->answers = {answer};
    QCOMPARE(m_pScreen->ConfirmLeave(), leaves);
    QCOMPARE(m_pMessages->shown.size(), 1);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT notiz FROM Einstellungen WHERE id=1")), stored);
    QCOMPARE(m_pScreen->m_pNotiz->toPlainText(), shown);
}

// Another breed or list in the overview refreshes the screen on show; typed notes are
// asked about first, never reloaded away.
void TestProgNotizen::OverviewRefillAsksFirst()
{
    CVidovuzevUebersicht overview(&m_pDb->Doc());
    // CRechts is given the overview, so a new list in the overview refreshes the screen CRechts
    // shows.
    CRechts rechts(&m_pDb->Doc(), &overview);
    overview.RefreshView();
    rechts.ShowView(EScreen::Notizen);
    auto* pNotes = qobject_cast<CProgNotizen*>(rechts.View(EScreen::Notizen));
    QVERIFY(pNotes);
    pNotes->m_pNotiz->setPlainText(QStringLiteral("neu"));
    // -1 cancels, so the typed note must stay and exactly one question is shown.
    m_pMessages->answers = {-1};
    overview.ShowList(EListMode::Jungtiere, QString());
    QCOMPARE(m_pMessages->shown.size(), 1);
    QCOMPARE(pNotes->m_pNotiz->toPlainText(), QStringLiteral("neu"));
}

QTEST_MAIN(TestProgNotizen)
#include "TestProgNotizen.moc"
