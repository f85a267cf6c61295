/*
 * Tests the start picture from the stored choice to the screen. CStartPictureChoice turns the
 * profile text into a kind and number, and CPicturePages splits 121 pictures into pages of nine.
 * CStartbild::PictureRect places a picture under the title band, and CPictureLibrary loads, checks
 * and frees the picture resources. CStartbild and the chooser CStartbildAuswahl are built on a
 * fresh CTestDb document in each test. The choice lives in a QSettings profile: initTestCase
 * points it at a temporary folder and SetProfile resets it. CTestMessages collects the texts the
 * program tells in shown, answers dialogs through onExec and supplies chosen file names.
 */
#include "TestSupport.h"

#include "app/Startbild.h"
#include "app/StartbildAuswahl.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Picture.h"
#include "controls/PictureLibrary.h"
#include "store/PicturePages.h"
#include "store/StartPictureChoice.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The library as the build made it. DamagedLibraryIsRefused_data cuts its bytes,
// LibraryExportsNothing inspects it with nm, and MissingLibraryIsToldOnceAndTheScreenStaysUsable
// links it back into the program folder.
const QString kLibraryPath = QStringLiteral(VIDOVUZEV_BUILD_DIR "/piclib/libtovik.so");

// Empties the whole Vidovuzev profile and, for a non-null value, stores it as the start picture
// choice. A null QString leaves no entry at all, which "no entry: picture 1" relies on; an empty
// but non-null text would store an empty entry.
void SetProfile(const QString& value)
{
    QSettings profile(QStringLiteral("Brantel"), QStringLiteral("Vidovuzev"));
    profile.clear();
    if (!value.isNull())
        profile.setValue(QStringLiteral("Tovik 5/Startbild"), value);
}

// The library picture with that id, decoded as the program decodes it.
QImage LibraryImage(int nId)
{
    // The library stays loaded until this function returns, so the picture is decoded while its
    // resources exist. A failed load of either gives a null image, which never equals a loaded
    // picture.
    CPictureLibrary library;
    CPicture picture;
    if (!library.Load(QStringLiteral(VIDOVUZEV_BUILD_DIR "/piclib/")) || !picture.LoadFromResource(nId))
        return QImage();
    return picture.m_image;
}

// The texts of all list items in row order, so a chooser page can be compared with a QStringList.
QStringList ItemTexts(const QListWidget* pList)
{
    QStringList texts;
    for (int i = 0; i < pList->count(); ++i)
        texts << pList->item(i)->text();
    return texts;
}

} // namespace

class TestStartbild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void Choice_data();
    void Choice();
    void Paging_data();
    void Paging();
    void PictureRect_data();
    void PictureRect();

    void LibraryHoldsItsPicturesOnlyWhileLoaded();
    void LibraryExportsNothing();
    void DamagedLibraryIsRefused_data();
    void DamagedLibraryIsRefused();

    void StartScreenShows_data();
    void StartScreenShows();
    void StartScreenPaintsTitleAndPicture();
    void MissingLibraryIsToldOnceAndTheScreenStaysUsable();

    void ChooserOpensOnThePageOfTheChoice();
    void ChooserPagesToTheLastPage();
    void ChooserStores_data();
    void ChooserStores();
    void ChooserFileButtonOnlyForTheOwnPicture();

private:
    // Holds the settings folder for the whole run; it must outlive every test because QSettings is
    // pointed at its path only once, in initTestCase.
    QTemporaryDir m_profileDir;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CTestDb> m_pDb;
};

void TestStartbild::initTestCase()
{
    // The profile goes to a folder of this run, never the user's own nor one that another
    // test run writes at the same time.
    QVERIFY(m_profileDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_profileDir.path());
}

void TestStartbild::init()
{
    // The old CTestMessages is destroyed before the new one is made, so two of them never exist at
    // the same time.
    m_pMessages.reset();
    m_pMessages = std::make_unique<CTestMessages>();
    m_pDb = std::make_unique<CTestDb>();
    // Every test starts with no stored choice unless it sets one itself.
    SetProfile(QString());
}

void TestStartbild::Choice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("stored");

    // The kinds go into int columns, so they are converted here and compared as ints.
    const int eigen = int(CStartPictureChoice::EKind::Eigen);
    const int zufall = int(CStartPictureChoice::EKind::Zufall);
    const int number = int(CStartPictureChoice::EKind::Number);
    QTest::newRow("own picture") << "eigen" << eigen << 1 << "eigen";
    QTest::newRow("random") << "zufall" << zufall << 1 << "zufall";
    QTest::newRow("first") << "1" << number << 1 << "1";
    QTest::newRow("middle") << "23" << number << 23 << "23";
    QTest::newRow("last") << "121" << number << 121 << "121";
    // Parse's second argument is the picture count. Anything that is not a whole number from 1 to
    // 121 falls back to picture 1, and Text() then gives "1", so a bad profile entry is stored
    // back as the first picture.
    QTest::newRow("one past the last") << "122" << number << 1 << "1";
    QTest::newRow("far past the last") << "130" << number << 1 << "1";
    QTest::newRow("zero") << "0" << number << 1 << "1";
    QTest::newRow("negative") << "-3" << number << 1 << "1";
    QTest::newRow("text") << "abc" << number << 1 << "1";
    QTest::newRow("number with text") << "12abc" << number << 1 << "1";
    QTest::newRow("empty") << "" << number << 1 << "1";
}

void TestStartbild::Choice()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, stored);

    const CStartPictureChoice choice = CStartPictureChoice::Parse(text, 121);
    QCOMPARE(int(choice.kind), kind);
    // The number is checked only for EKind::Number; the own and random rows carry 1 in the data,
    // but that value is not compared.
    if (choice.kind == CStartPictureChoice::EKind::Number)
        QCOMPARE(choice.nNumber, number);
    QCOMPARE(choice.Text(), stored);
}

void TestStartbild::Paging_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("onPage");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");

    // Nine pictures make a page. Picture n lies on page (n-1)/9 at position (n-1)%9, both counted
    // from zero: 23 gives page 2, position 4 and the label "Seite 3/14". 121 pictures fill 13
    // pages with 117 and leave 4 for the 14th.
    QTest::newRow("first picture") << 121 << 1 << 0 << 0 << "Seite 1/14" << 9 << false << true;
    QTest::newRow("end of the first page") << 121 << 9 << 0 << 8 << "Seite 1/14" << 9 << false << true;
    QTest::newRow("start of the second page") << 121 << 10 << 1 << 0 << "Seite 2/14" << 9 << true << true;
    QTest::newRow("picture 23") << 121 << 23 << 2 << 4 << "Seite 3/14" << 9 << true << true;
    QTest::newRow("first of the last page") << 121 << 118 << 13 << 0 << "Seite 14/14" << 4 << true << false;
    QTest::newRow("last picture") << 121 << 121 << 13 << 3 << "Seite 14/14" << 4 << true << false;
    // 18 pictures fill two pages exactly, so the last page counts 9 and not 0.
    QTest::newRow("full last page") << 18 << 18 << 1 << 8 << "Seite 2/2" << 9 << true << false;
    QTest::newRow("one short page") << 5 << 5 << 0 << 4 << "Seite 1/1" << 5 << false << false;
}

void TestStartbild::Paging()
{
    QFETCH(int, count);
    QFETCH(int, picture);
    QFETCH(int, page);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(int, onPage);
    QFETCH(bool, previous);
    QFETCH(bool, next);

    const CPicturePages pages(count);
    QCOMPARE(pages.PageOf(picture), page);
    QCOMPARE(pages.PositionOf(picture), position);
    // NumberAt must give back the picture from the page and position that PageOf and PositionOf
    // computed.
    QCOMPARE(pages.NumberAt(page, position), picture);
    QCOMPARE(pages.Label(page), label);
    QCOMPARE(pages.CountOnPage(page), onPage);
    QCOMPARE(pages.HasPrevious(page), previous);
    QCOMPARE(pages.HasNext(page), next);
}

void TestStartbild::PictureRect_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("rect");

    // The title takes the top 80 pixels. A picture that fits keeps its size and starts at x 0 when
    // the view is wider. When the view is narrower, the picture is centred: (500 - 950) / 2 =
    // -225.
    QTest::newRow("room to spare, starts at the left") << QSize(1000, 680) << QSize(950, 600) << QRect(0, 80, 950, 600);
    QTest::newRow("narrow view, cut at both sides") << QSize(500, 680) << QSize(950, 600) << QRect(-225, 80, 950, 600);
    // Under the title 380 - 80 = 300 pixels remain. The picture's 600 shrinks to 300 at half
    // scale, so its width becomes 475.
    QTest::newRow("low view, shrunk to the height") << QSize(800, 380) << QSize(950, 600) << QRect(0, 80, 475, 300);
    QTest::newRow("upright picture") << QSize(800, 632) << QSize(556, 552) << QRect(0, 80, 556, 552);
    // With no height left under the title, or with no picture, the result is an empty QRect.
    QTest::newRow("no room under the title") << QSize(800, 80) << QSize(950, 600) << QRect();
    QTest::newRow("no picture") << QSize(800, 600) << QSize(0, 0) << QRect();
}

void TestStartbild::PictureRect()
{
    QFETCH(QSize, view);
    QFETCH(QSize, picture);
    QFETCH(QRect, rect);
    QCOMPARE(CStartbild::PictureRect(view, picture), rect);
}

void TestStartbild::LibraryHoldsItsPicturesOnlyWhileLoaded()
{
    // The picture resources can be found only while a library object is loaded, neither before nor
    // after.
    QVERIFY(!QFile::exists(QStringLiteral(":/BILD/101")));
    QSet<QByteArray> digests;
    {
        CPictureLibrary library;
        QVERIFY(library.Load(m_pDb->Dir().Path()));
        CPicture picture;
        // Ids 101 to 221 are the 121 pictures. Each must decode to at least 500 by 500 and be
        // stored as the raw JPEG bytes, starting with the JPEG start-of-image marker.
        for (int id = 101; id <= 221; ++id) {
            QVERIFY2(picture.LoadFromResource(id), qPrintable(QString::number(id)));
            QVERIFY(picture.m_nWidth >= 500 && picture.m_nHeight >= 500);
            QFile resource(QStringLiteral(":/BILD/%1").arg(id));
            QVERIFY(resource.open(QIODevice::ReadOnly));
            const QByteArray bytes = resource.readAll();
            QVERIFY(bytes.startsWith("\xff\xd8\xff")); // a JPEG file as it is
            digests.insert(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
        }
        QCOMPARE(m_pMessages->shown, QStringList());
        // The ids just outside the range fail, and each failure tells "FindResource() Failed"
        // once.
        QVERIFY(!picture.LoadFromResource(100));
        QVERIFY(!picture.LoadFromResource(222));
        QCOMPARE(m_pMessages->shown, QStringList({"FindResource() Failed", "FindResource() Failed"}));
    }
    // 121 distinct SHA-1 digests mean that no two ids hold the same bytes.
    QCOMPARE(digests.size(), 121); // no picture drawn twice
    QVERIFY(!QFile::exists(QStringLiteral(":/BILD/101")));
}

void TestStartbild::LibraryExportsNothing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("nm")).isEmpty())
        QSKIP("nm is not installed");
    // nm reads the library: it needs Qt's resource registration and defines nothing.
    QVERIFY(RunTool(QStringLiteral("nm"), {QStringLiteral("-D"), kLibraryPath}).contains(QLatin1String("registerResource")));
    // With --defined-only, nm lists the symbols the library defines for others, so empty output
    // means it exports none. The first call shows it still imports Qt's resource registration.
    QCOMPARE(RunTool(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), kLibraryPath}),
             QString());
}

void TestStartbild::DamagedLibraryIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");
    const QByteArray library = ReadFile(kLibraryPath);
    // The cuts below include half the file and all but one byte, so the file must be larger than
    // the fixed cut lengths.
    QVERIFY(library.size() > 200000);
    QTest::newRow("as built") << library << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("text") << QByteArray("Dies ist keine Bibliothek.\n") << false;
    // Cut in the file header, in the segment table, in a segment and in the section headers.
    for (int length : {20, 100, 4096, 100000, int(library.size()) / 2, int(library.size()) - 1})
        QTest::addRow("cut after %d bytes", length) << library.left(length) << false;
}

void TestStartbild::DamagedLibraryIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    const QString path = m_pDb->Dir().File(CPictureLibrary::FileName());
    QVERIFY(QFile::remove(path));
    QVERIFY(!WriteFile(path, bytes).isNull());
    // The ELF check and Load must agree: only the untouched file counts as whole and loads.
    QCOMPARE(CPictureLibrary::IsWholeElfFile(path), whole);
    CPictureLibrary library;
    QCOMPARE(library.Load(m_pDb->Dir().Path()), whole);
}

void TestStartbild::StartScreenShows_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("ownFile");
    QTest::addColumn<int>("id"); // 0 no picture, -1 the own picture, -2 any library picture

    // Profile entry n maps to resource id 100 + n, so "23" expects 123 and "121" expects 221.
    // Entries that are past the end, zero or not a number fall back to 101, as Parse does.
    QTest::newRow("no entry: picture 1") << QString() << false << 101;
    QTest::newRow("a number") << "23" << false << 123;
    QTest::newRow("the last") << "121" << false << 221;
    QTest::newRow("past the last") << "130" << false << 101;
    QTest::newRow("not a number") << "abc" << false << 101;
    QTest::newRow("zero") << "0" << false << 101;
    QTest::newRow("own picture") << "eigen" << true << -1;
    // "eigen" without a daten/startbild.jpg shows no picture and tells nothing.
    QTest::newRow("own picture missing") << "eigen" << false << 0;
    QTest::newRow("random") << "zufall" << false << -2;
}

void TestStartbild::StartScreenShows()
{
    QFETCH(QString, profile);
    QFETCH(bool, ownFile);
    QFETCH(int, id);

    SetProfile(profile);
    if (ownFile) // a PNG under the JPEG name: the content decides
        QVERIFY(!WriteFile(m_pDb->Dir().File(QStringLiteral("daten/startbild.jpg")),
                           EncodedImage(QSize(320, 200), "PNG", Qt::darkGreen)).isEmpty());
    CStartbild screen(&m_pDb->Doc());
    // RefreshView loads the picture; the checks below require that it told nothing while doing so.
    screen.RefreshView();

    QCOMPARE(m_pMessages->shown, QStringList());
    // m_bPictureLoaded is false only for the row that expects no picture.
    QCOMPARE(screen.m_bPictureLoaded, id != 0);
    QVERIFY(!QFile::exists(QStringLiteral(":/BILD/101"))); // the library was freed again
    if (id > 0)
        QCOMPARE(screen.m_picture.m_image, LibraryImage(id));
    if (id == -1)
        QCOMPARE(screen.m_picture.m_image.pixelColor(10, 10), QColor(Qt::darkGreen));
    if (id == -2)
        QVERIFY(screen.m_picture.m_nWidth >= 500);
}

void TestStartbild::StartScreenPaintsTitleAndPicture()
{
    SetProfile(QStringLiteral("1"));
    CStartbild screen(&m_pDb->Doc());
    // 1200 by 680 leaves 600 pixels under the 80-pixel title, so picture 1 at 950 by 600 keeps its
    // size at x 0. x 1100 lies to the right of it and must stay black, while the centre point
    // 475,380 must be drawn.
    screen.resize(1200, 680);
    screen.RefreshView();
    const QImage shot = screen.grab().toImage();

    const QRect picture = CStartbild::PictureRect(screen.size(), QSize(950, 600));
    QCOMPARE(picture, QRect(0, 80, 950, 600));
    QCOMPARE(shot.pixelColor(1100, 400), QColor(Qt::black)); // right of the picture
    QVERIFY(shot.pixelColor(475, 380) != QColor(Qt::black));
    bool bTitle = false;
    // Scans row 25, inside the title band, for any white pixel of the title text.
    for (int x = 300; x < 900 && !bTitle; ++x)
        bTitle = shot.pixelColor(x, 25) == QColor(Qt::white);
    QVERIFY(bTitle);
}

void TestStartbild::MissingLibraryIsToldOnceAndTheScreenStaysUsable()
{
    // Removing the library file makes every load fail from here on.
    QVERIFY(QFile::remove(m_pDb->Dir().File(QStringLiteral("libtovik.so"))));
    SetProfile(QStringLiteral("5"));
    const QString error = QStringLiteral("Fehler beim Laden der libtovik.so");

    // Loaded before the window is on screen, as at start: told once it is shown.
    CStartbild screen(&m_pDb->Doc());
    screen.resize(800, 600);
    screen.RefreshView();
    // Nothing is told while the window is not yet shown.
    QCOMPARE(m_pMessages->shown, QStringList());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // QTRY_COMPARE keeps waiting until the deferred message arrives after the window is exposed.
    QTRY_COMPARE(m_pMessages->shown, QStringList({error}));
    // Further refreshes must not tell the error again.
    screen.RefreshView();
    screen.RefreshView();
    QCOMPARE(m_pMessages->shown, QStringList({error}));
    QVERIFY(!screen.m_bPictureLoaded);
    const QImage shot = screen.grab().toImage();
    // With no picture, the area under the title stays black.
    QCOMPARE(shot.pixelColor(400, 400), QColor(Qt::black));

    // The chooser opens and says why it is empty; the load after it does not say it again.
    int nThumbnails = -1;
    // onExec stands in for the dialog's exec. It records how many thumbnails the chooser holds and
    // then rejects the dialog.
    m_pMessages->onExec = [&](QDialog& dialog) {
        nThumbnails = static_cast<CStartbildAuswahl&>(dialog).m_list->count();
        return int(QDialog::Rejected);
    };
    // A right click on the screen opens the chooser.
    QTest::mouseClick(&screen, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(nThumbnails, 0);
    // The chooser tells the error itself, so it appears a second time. The load after the rejected
    // dialog adds no third one.
    QCOMPARE(m_pMessages->shown, QStringList({error, error}));

    // Once the library is back, the picture shows.
    QVERIFY(QFile::link(kLibraryPath, m_pDb->Dir().File(QStringLiteral("libtovik.so"))));
    screen.RefreshView();
    // With the library linked back, the load succeeds, and shown still holds only the two earlier
    // entries.
    QVERIFY(screen.m_bPictureLoaded);
    QCOMPARE(m_pMessages->shown.size(), 2);
}

void TestStartbild::ChooserOpensOnThePageOfTheChoice()
{
    SetProfile(QStringLiteral("23"));
    CStartbildAuswahl chooser(&m_pDb->Doc(), 121);

    // Choice 23 opens page 3, which starts with picture 19 and shows nine pictures, with 23
    // selected and the library option checked.
    QCOMPARE(chooser.m_pPage->text(), QStringLiteral("Seite 3/14"));
    QCOMPARE(ItemTexts(chooser.m_list).first(), QStringLiteral("Bild 19"));
    QCOMPARE(chooser.m_list->count(), 9);
    QCOMPARE(chooser.m_list->selectedItems().size(), 1);
    QCOMPARE(chooser.m_list->selectedItems().first()->text(), QStringLiteral("Bild 23"));
    QVERIFY(chooser.m_pBildauswahl->isChecked());
    QVERIFY(!chooser.m_list->item(0)->icon().isNull());
    QCOMPARE(chooser.m_list->iconSize(), QSize(160, 101));
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestStartbild::ChooserPagesToTheLastPage()
{
    CStartbildAuswahl chooser(&m_pDb->Doc(), 121);
    QCOMPARE(chooser.m_pPage->text(), QStringLiteral("Seite 1/14"));
    QVERIFY(!chooser.m_pZurueck->isEnabled());
    int nClicks = 0;
    // The loop stops after 20 clicks, so a Weiter button that never becomes disabled ends the loop
    // instead of hanging the test. 14 pages need 13 clicks.
    while (chooser.m_pWeiter->isEnabled() && nClicks < 20) {
        chooser.m_pWeiter->click();
        ++nClicks;
    }
    QCOMPARE(nClicks, 13);
    QCOMPARE(chooser.m_pPage->text(), QStringLiteral("Seite 14/14"));
    QCOMPARE(ItemTexts(chooser.m_list), QStringList({"Bild 118", "Bild 119", "Bild 120", "Bild 121"}));
    QVERIFY(chooser.m_pZurueck->isEnabled());
    chooser.m_pZurueck->click();
    QCOMPARE(chooser.m_pPage->text(), QStringLiteral("Seite 13/14"));
    QCOMPARE(ItemTexts(chooser.m_list).last(), QStringLiteral("Bild 117"));
}

void TestStartbild::ChooserStores_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after");

    // "thumbnail n" selects row n of the current page. On page 3 (pictures 19 to 27) row 0 is
    // picture 19; after Weiter, row 8 of page 4 is picture 36.
    QTest::newRow("a thumbnail") << "23" << "thumbnail 0" << true << "19";
    QTest::newRow("a thumbnail on the next page") << "23" << "next, thumbnail 8" << true << "36";
    QTest::newRow("random") << "23" << "zufall" << true << "zufall";
    QTest::newRow("own picture") << "23" << "eigen" << true << "eigen";
    QTest::newRow("back to the library") << "eigen" << "thumbnail 2" << true << "3";
    // Checking the library option without picking a thumbnail, or only paging, leaves the stored
    // choice as it was.
    QTest::newRow("no thumbnail picked keeps the choice") << "eigen" << "bildauswahl" << true << "eigen";
    QTest::newRow("paged away keeps the choice") << "23" << "next" << true << "23";
    // Abbrechen stores nothing, even after random was chosen.
    QTest::newRow("cancelled") << "23" << "zufall" << false << "23";
}

void TestStartbild::ChooserStores()
{
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(bool, ok);
    QFETCH(QString, after);

    SetProfile(before);
    CStartbildAuswahl chooser(&m_pDb->Doc(), 121);
    // Steps are separated by ", ". Any step that is not a named button is a thumbnail step, and
    // its second word is the row.
    for (const QString& step : action.split(QStringLiteral(", "))) {
        if (step == QLatin1String("next"))
            chooser.m_pWeiter->click();
        else if (step == QLatin1String("zufall"))
            chooser.m_pZufallbild->click();
        else if (step == QLatin1String("eigen"))
            chooser.m_pEigenesBild->click();
        else if (step == QLatin1String("bildauswahl"))
            chooser.m_pBildauswahl->click();
        else
            chooser.m_list->setCurrentRow(step.section(QLatin1Char(' '), 1).toInt());
    }
    const QString button = ok ? QStringLiteral("OK") : QStringLiteral("Abbrechen");
    // Buttons are found by their German texts, OK or Abbrechen.
    for (QPushButton* pButton : chooser.findChildren<QPushButton*>()) {
        if (pButton->text() == button)
            pButton->click();
    }
    QCOMPARE(chooser.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(CStartPictureChoice::ReadProfile(), after);
}

void TestStartbild::ChooserFileButtonOnlyForTheOwnPicture()
{
    SetProfile(QStringLiteral("23"));
    CStartbildAuswahl chooser(&m_pDb->Doc(), 121);
    // The file button is enabled only while the own picture option is checked.
    QVERIFY(!chooser.m_pDatei->isEnabled());
    chooser.m_pEigenesBild->click();
    QVERIFY(chooser.m_pDatei->isEnabled());
    chooser.m_pZufallbild->click();
    QVERIFY(!chooser.m_pDatei->isEnabled());
    chooser.m_pEigenesBild->click();

    // The chosen file becomes the own picture; the choice is only stored by OK.
    const QString source = WriteFile(m_pDb->Dir().File(QStringLiteral("garten.png")),
                                     EncodedImage(QSize(64, 48), "PNG", Qt::blue));
    QVERIFY(!source.isEmpty());
    // fileNames supplies the name that the file dialog returns.
    m_pMessages->fileNames << source;
    chooser.m_pDatei->click();
    // The chosen file is copied byte for byte to daten/startbild.jpg at once, even though it is a
    // PNG. The profile keeps 23 until OK is pressed.
    QCOMPARE(ReadFile(m_pDb->Dir().File(QStringLiteral("daten/startbild.jpg"))), ReadFile(source));
    QCOMPARE(CStartPictureChoice::ReadProfile(), QStringLiteral("23"));

    // A thumbnail picked means the library again.
    chooser.m_list->setCurrentRow(1);
    // Selecting a thumbnail switches the option back to the library and disables the file button
    // again.
    QVERIFY(chooser.m_pBildauswahl->isChecked());
    QVERIFY(!chooser.m_pDatei->isEnabled());
}

QTEST_MAIN(TestStartbild)
#include "TestStartbild.moc"
