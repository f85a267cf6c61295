/*
 * Tests the notes page of an animal's property sheet: six picture slots per animal and user, file
 * choices that give no picture, and notes with a buyer saved and read back. init builds a fresh
 * database, message catcher and sheet for every test, and cleanup drops them in reverse order.
 * Open picks the animal and shows the page's tab before a test touches the page. Picture files are
 * checked on disk in the bilder folder under the program dir.
 */
#include "TestSupport.h"

#include "kit/VidovuzevDoc.h"
#include "controls/PzlButton.h"
#include "controls/XTabCtrl.h"
#include "register/Eigenschaften.h"
#include "register/Notizen.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestNotizen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void SixPicturesOfAUser_data();
    void SixPicturesOfAUser();
    void NoPictureChosen_data();
    void NoPictureChosen();
    void NotesAndBuyerSavedAndReadBack();
    void FailedSaveKeepsInput();

private:
    void AddAnimal(int id, const QString& links)
    {
        // Adds a parent animal with rechts K12 and the given links.
        m_pDb->AddAnimal(id, QStringLiteral("E"), QStringLiteral("K12"), links);
    }
    // Picks the animal as the overview does and shows the page's tab.
    void Open(int id, const QString& links);
    QString ProgDir() const { return m_pDb->Doc().m_strProgDir; }
    QString Picture(const QString& name) const { return ProgDir() + QStringLiteral("bilder/") + name; }
    QStringList PictureFolder() const
    {
        // Sorted names of the files only, so the comparisons ignore subfolders.
        return QDir(ProgDir() + QStringLiteral("bilder")).entryList(QDir::Files, QDir::Name);
    }

    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CEigenschaften> m_pSheet;
    CNotizen* m_pPage = nullptr;
};

// Everything is rebuilt for each test, so no pictures, notes or answers carry over.
void TestNotizen::init()
{
    m_pDb = std::make_unique<CTestDb>();
    m_pMessages = std::make_unique<CTestMessages>();
    m_pSheet = std::make_unique<CEigenschaften>(&m_pDb->Doc());
    m_pSheet->RefreshView();
    m_pPage = m_pSheet->m_pNotizen;
    // The breeders go in as Schulz, Ärmel, Bauer; the buyer list must show them sorted.
    for (const char* name : {"Schulz", "Ärmel", "Bauer"})
        m_pDb->AddBreeder(QString::fromUtf8(name));
}

void TestNotizen::cleanup()
{
    // The sheet works on the database's document, so it goes first and the database last.
    m_pSheet.reset();
    m_pMessages.reset();
    m_pDb.reset();
}

void TestNotizen::Open(int id, const QString& links)
{
    m_pSheet->SelectAnimal(id, QStringLiteral("K12"), links, QStringLiteral("Rex"), EListMode::Elterntiere);
    // Tab 3 is the notes page. processEvents lets the tab change be handled before the check that
    // the page took the animal's id.
    m_pSheet->m_pTab->setCurrentIndex(3);
    QCoreApplication::processEvents();
    QCOMPARE(m_pPage->m_nTierId, id);
}

void TestNotizen::SixPicturesOfAUser_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("otherUsersFile"); // same animal and slot, another user: never touched

    // A slot's file name is the user prefix, the animal id and the slot letter, then .jpg: user 1,
    // slot c of animal 57 gives "1-57c.jpg", and user 0 has no prefix. otherUsersFile is slot a
    // under another user's prefix.
    QTest::newRow("first user") << 0 << "" << "1-57a.jpg";
    QTest::newRow("second user") << 1 << "1-" << "57a.jpg";
    QTest::newRow("third user") << 2 << "2-" << "1-57a.jpg";
}

void TestNotizen::SixPicturesOfAUser()
{
    QFETCH(int, user);
    QFETCH(QString, prefix);
    QFETCH(QString, otherUsersFile);

    m_pDb->Doc().m_nUser = user;
    AddAnimal(57, QStringLiteral("3012"));
    QVERIFY(!WriteFile(Picture(otherUsersFile), "another user's picture").isEmpty());
    Open(57, QStringLiteral("3012"));
    for (CPzlButton* pButton : m_pPage->m_btnBild)
        QVERIFY(!pButton->HasPicture());

    // Six chosen files of several formats; each lands under the slot's ".jpg" name.
    QVERIFY(QDir(ProgDir()).mkdir(QStringLiteral("fotos")));
    const QString letters = QStringLiteral("abcdef");
    QMap<QString, QByteArray> stored;
    for (int slot = 0; slot < 6; ++slot) {
        // Slot 2 gets a GIF, and the other slots alternate JPG and PNG of different widths. Each
        // is copied byte for byte under its .jpg name, as ReadFile below compares.
        const QByteArray bytes = slot == 2 ? kTinyGif : EncodedImage(QSize(40 + slot, 30), slot % 2 ? "PNG" : "JPG", Qt::red);
        const QString source = ProgDir() + QStringLiteral("fotos/foto%1.dat").arg(slot);
        QVERIFY(!WriteFile(source, bytes).isEmpty());
        // The queued name answers the next file dialog the click opens.
        m_pMessages->fileNames << source;
        QTest::mouseClick(m_pPage->m_btnBild[slot], Qt::LeftButton);
        const QString name = prefix + QStringLiteral("57") + letters[slot] + QStringLiteral(".jpg");
        stored[name] = bytes;
        QCOMPARE(m_pPage->m_strBild[slot], Picture(name));
        QVERIFY(m_pPage->m_btnBild[slot]->HasPicture());
    }
    QCOMPARE(m_pMessages->shown, QStringList());
    QStringList expected = stored.keys();
    expected << otherUsersFile;
    expected.sort();
    // The folder holds exactly the six new files and the other user's file.
    QCOMPARE(PictureFolder(), expected);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QCOMPARE(ReadFile(Picture(it.key())), it.value());

    // A click on a picture opens the zoom; a right click there asks before deleting.
    int zooms = 0;
    // Stands in for exec of the zoom dialog: it shows the dialog, right-clicks it and returns its
    // result. The right click asks the question answered from answers.
    m_pMessages->onExec = [&zooms](QDialog& dialog) {
        ++zooms;
        dialog.show();
        QTest::mouseClick(&dialog, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        return dialog.result();
    };
    const QString third = Picture(prefix + QStringLiteral("57c.jpg"));
    // Answer 0 keeps the picture and its file.
    m_pMessages->answers << 0;
    QTest::mouseClick(m_pPage->m_btnBild[2], Qt::LeftButton);
    QCOMPARE(m_pPage->m_strBild[2], third);
    QVERIFY(m_pPage->m_btnBild[2]->HasPicture());

    // Answer 1 deletes the file and empties the slot; each click opened one zoom, so two in all.
    m_pMessages->answers << 1;
    QTest::mouseClick(m_pPage->m_btnBild[2], Qt::LeftButton);
    QCOMPARE(zooms, 2);
    QCOMPARE(m_pPage->m_strBild[2], QString());
    QVERIFY(!m_pPage->m_btnBild[2]->HasPicture());
    expected.removeOne(QFileInfo(third).fileName());
    QCOMPARE(PictureFolder(), expected);
    QCOMPARE(ReadFile(Picture(otherUsersFile)), QByteArray("another user's picture"));

    // Shown again, the animal has the five others.
    m_pSheet->m_pTab->setCurrentIndex(0);
    QCoreApplication::processEvents();
    Open(57, QStringLiteral("3012"));
    for (int slot = 0; slot < 6; ++slot) {
        QCOMPARE(m_pPage->m_btnBild[slot]->HasPicture(), slot != 2);
        QCOMPARE(m_pPage->m_strBild[slot].isEmpty(), slot == 2);
    }
}

void TestNotizen::NoPictureChosen_data()
{
    // A null array queues no file name, so the file dialog yields none.
    QTest::addColumn<QByteArray>("chosen"); // null: the dialog is cancelled
    QTest::addColumn<int>("messages");

    QTest::newRow("cancelled") << QByteArray() << 0;
    QTest::newRow("text file") << QByteArray("Stallkarte\n") << 1;
    // The first 30 bytes of a PNG, a file that cannot be read as a picture.
    QTest::newRow("damaged picture") << EncodedImage(QSize(40, 30), "PNG", Qt::red).left(30) << 1;
}

void TestNotizen::NoPictureChosen()
{
    QFETCH(QByteArray, chosen);
    QFETCH(int, messages);

    AddAnimal(57, QStringLiteral("3012"));
    Open(57, QStringLiteral("3012"));
    if (!chosen.isNull()) {
        const QString source = ProgDir() + QStringLiteral("foto.jpg");
        QVERIFY(!WriteFile(source, chosen).isEmpty());
        m_pMessages->fileNames << source;
    }
    // Slot 0's choice is called directly; in every row, nothing reaches the slot or the folder.
    m_pPage->OnPicture(0);
    QCOMPARE(m_pPage->m_strBild[0], QString());
    QVERIFY(!m_pPage->m_btnBild[0]->HasPicture());
    QCOMPARE(PictureFolder(), QStringList());
    QCOMPARE(m_pMessages->shown.size(), messages);
}

void TestNotizen::NotesAndBuyerSavedAndReadBack()
{
    AddAnimal(57, QStringLiteral("3012"));
    AddAnimal(58, QStringLiteral("3013"));
    Open(57, QStringLiteral("3012"));
    // Stored NULLs show as empty fields, never as "-1".
    QCOMPARE(m_pPage->m_pNotiz->toPlainText(), QString());
    QCOMPARE(m_pPage->m_cbVerkauf->currentText(), QString());
    QStringList buyers;
    for (int i = 0; i < m_pPage->m_cbVerkauf->count(); ++i)
        buyers << m_pPage->m_cbVerkauf->itemText(i);
    // The buyer list is sorted with Ärmel before Bauer, whatever the order the breeders were added
    // in.
    QCOMPARE(buyers, QStringList({QString::fromUtf8("Ärmel"), "Bauer", "Schulz"}));

    // The quotes, "%", "%1" and "%s" must be stored exactly as typed, not formatted.
    const QString notes = QStringLiteral("\"Siegertier\" 2025, 100 %\nZuchtbuch %1 %s");
    m_pPage->m_pNotiz->setPlainText(notes);
    // Neumann is not in the address book; the combo box takes any text.
    m_pPage->m_cbVerkauf->setEditText(QStringLiteral("Neumann"));
    QTest::mouseClick(m_pPage->m_pBtnSpeichern, Qt::LeftButton);
    QCOMPARE(m_pMessages->shown, QStringList());
    QCOMPARE(m_pDb->Scalar(QStringLiteral("SELECT notiz FROM Vidovuzev WHERE id=57")).toString(), notes);
    QCOMPARE(m_pDb->Scalar(QString::fromUtf8("SELECT verkaufzüchter FROM Vidovuzev WHERE id=57")).toString(),
             QStringLiteral("Neumann"));
    // The buyer is free text: the address book stays as it was.
    QCOMPARE(m_pDb->Count(QStringLiteral("Adressen")), 3);
    // The other animal's notes stay NULL.
    QVERIFY(m_pDb->Scalar(QStringLiteral("SELECT notiz FROM Vidovuzev WHERE id=58")).isNull());

    // Another animal shows its own empty notes; coming back shows what was saved.
    Open(58, QStringLiteral("3013"));
    QCOMPARE(m_pPage->m_pNotiz->toPlainText(), QString());
    QCOMPARE(m_pPage->m_cbVerkauf->currentText(), QString());
    Open(57, QStringLiteral("3012"));
    QCOMPARE(m_pPage->m_pNotiz->toPlainText(), notes);
    QCOMPARE(m_pPage->m_cbVerkauf->currentText(), QStringLiteral("Neumann"));
}

void TestNotizen::FailedSaveKeepsInput()
{
    AddAnimal(57, QStringLiteral("3012"));
    Open(57, QStringLiteral("3012"));
    m_pPage->m_pNotiz->setPlainText(QStringLiteral("verkauft"));
    m_pPage->m_cbVerkauf->setEditText(QStringLiteral("Schulz"));
    // Deleting the animal's row behind the open page makes the save fail.
    m_pDb->Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE id=57"));

    // OnSave returns false and shows one message with the reason after the fixed prefix.
    QVERIFY(!m_pPage->OnSave());
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY(m_pMessages->shown[0].startsWith(QStringLiteral("Die Notizen wurden nicht gespeichert: ")));
    QCOMPARE(m_pPage->m_pNotiz->toPlainText(), QStringLiteral("verkauft"));
    QCOMPARE(m_pPage->m_cbVerkauf->currentText(), QStringLiteral("Schulz"));
}

QTEST_MAIN(TestNotizen)
#include "TestNotizen.moc"
