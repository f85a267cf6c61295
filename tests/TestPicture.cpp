/*
 * Qt Test cases for picture handling: fitting a picture's size into bounds, naming and finding the
 * per-user picture files, loading pictures by their content rather than their extension, refusing
 * unreadable files, the file dialog's filter, choosing and copying a picture into the picture
 * folder, and drawing a picture on a button and in the zoom window with its right-click delete.
 * Before each test, init provides a new message collector and a new temporary folder. The tests
 * write their input files into that folder through WriteFile and queue dialog choices and question
 * answers in the collector. They then call the code and compare what it shows, returns and leaves
 * on disk.
 */
#include "TestSupport.h"

#include "controls/BildZoom.h"
#include "controls/Picture.h"
#include "controls/PzlButton.h"
#include "store/PictureFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void FitSize_data();
    void FitSize();
    void FileNames_data();
    void FileNames();
    void FindsTheUsersFilesWithoutRegardToCase();

    void FormatFromContent_data();
    void FormatFromContent();
    void RefusedFiles_data();
    void RefusedFiles();
    void UnknownResource();
    void FilterTakesImagesInAnyCase_data();
    void FilterTakesImagesInAnyCase();
    void ChooseAndCopy_data();
    void ChooseAndCopy();
    void FailedCopyIsReported();
    void LargePhotoIsTaken();

    void ButtonDrawsAtTopLeftNeverEnlarged();
    void ZoomShowsTheWholePicture();
    void ZoomDelete_data();
    void ZoomDelete();

private:
    // Collector from TestSupport: shown gathers the message texts the code displays, fileNames
    // holds paths to hand back as file-dialog choices and answers holds replies to questions; the
    // queues are filled before the call that uses them.
    std::unique_ptr<CTestMessages> m_pMessages;
    // A new temporary folder for each test, so files written earlier are not seen again; File
    // builds paths inside it.
    std::unique_ptr<QTemporaryDir> m_pDir;
    QString File(const QString& name) const { return m_pDir->filePath(name); }
};

// Runs before each test, so the message counts that the tests compare start from a new collector
// and an empty folder.
void TestPicture::init()
{
    m_pMessages.reset(); // its destructor takes the seam back
    m_pMessages = std::make_unique<CTestMessages>();
    m_pDir = std::make_unique<QTemporaryDir>();
    // A folder that could not be made stops the test here, rather than letting every path below
    // point nowhere.
    QVERIFY(m_pDir->isValid());
}

void TestPicture::FitSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("bounds");
    QTest::addColumn<QSize>("fitted");

    // The smaller of the two scale factors wins: 300/1900 ≈ 0.158 against 150/1200 = 0.125, so the
    // height limits, and 1900 × 0.125 = 237.5 is cut to 237, not rounded to 238.
    QTest::newRow("wide bounds, height limits") << QSize(1900, 1200) << QSize(300, 150) << QSize(237, 150);
    QTest::newRow("small picture not enlarged") << QSize(100, 80) << QSize(300, 150) << QSize(100, 80);
    QTest::newRow("fits the zoom as it is") << QSize(950, 600) << QSize(1230, 974) << QSize(950, 600);
    // 1230/4000 = 0.3075 is below 974/3000 ≈ 0.325, so the width limits, and 3000 × 0.3075 = 922.5
    // gives 922.
    QTest::newRow("width limits the zoom") << QSize(4000, 3000) << QSize(1230, 974) << QSize(1230, 922);
    // Turned on end, the height limits: 974/4000 = 0.2435, and 3000 × 0.2435 = 730.5 gives 730.
    QTest::newRow("upright photo") << QSize(3000, 4000) << QSize(1230, 974) << QSize(730, 974);
    QTest::newRow("same aspect") << QSize(600, 300) << QSize(300, 150) << QSize(300, 150);
    QTest::newRow("one pixel") << QSize(1, 1) << QSize(300, 150) << QSize(1, 1);
    // Products such as 60000 × 50000 lie beyond a 32-bit int; the expected width is 60000 × 3 /
    // 50000 = 3.6, cut to 3.
    QTest::newRow("huge picture, no overflow") << QSize(60000, 50000) << QSize(60000, 3) << QSize(3, 3);
    // Either side empty gives 0 × 0, whichever side it is.
    QTest::newRow("no picture") << QSize(0, 0) << QSize(300, 150) << QSize(0, 0);
    QTest::newRow("no room") << QSize(100, 80) << QSize(0, 0) << QSize(0, 0);
}

void TestPicture::FitSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, bounds);
    QFETCH(QSize, fitted);
    QCOMPARE(CPicture::FitSize(picture, bounds), fitted);
}

void TestPicture::FileNames_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");

    // The rows fix the pattern: the user number and a hyphen come first except for user 0, then
    // the id, then the slot as a letter from a for 0 to f for 5, then .jpg.
    QTest::newRow("first user") << 0 << qint64(123) << 1 << "123b.jpg";
    QTest::newRow("second user") << 1 << qint64(123) << 1 << "1-123b.jpg";
    QTest::newRow("fourth user, last slot") << 3 << qint64(57) << 5 << "3-57f.jpg";
    QTest::newRow("first slot") << 0 << qint64(57) << 0 << "57a.jpg";
}

void TestPicture::FileNames()
{
    QFETCH(int, user);
    QFETCH(qint64, id);
    QFETCH(int, slot);
    QFETCH(QString, name);
    QCOMPARE(PictureFileName(user, id, slot), name);
}

void TestPicture::FindsTheUsersFilesWithoutRegardToCase()
{
    const QString progDir = m_pDir->path() + QLatin1Char('/');
    QVERIFY(QDir(progDir).mkdir(QStringLiteral("Bilder"))); // spelt as an older installation did
    // Decoys around user 1 and id 57: 57a.jpg belongs to user 0, 1-570a.jpg to id 570, 1-57C.JPG
    // differs only in case, and 1-57f.jpg and 1-57F.jpg compete for the same slot.
    for (const char* name : {"57a.jpg", "1-570a.jpg", "1-57b.jpg", "1-57C.JPG", "1-57f.jpg", "1-57F.jpg"})
        QVERIFY(!WriteFile(progDir + QStringLiteral("Bilder/") + QLatin1String(name), "x").isEmpty());

    const QString folder = progDir + QStringLiteral("Bilder/");
    // Six entries, one per slot a to f, empty where no file exists; the upper-case 1-57C.JPG comes
    // back spelt as it is on disk, and of the two slot-f files the lower-case one is expected.
    QCOMPARE(FindPictureFiles(progDir, 1, 57),
             QStringList({QString(), folder + "1-57b.jpg", folder + "1-57C.JPG", QString(), QString(),
                          folder + "1-57f.jpg"}));
    // User 0 takes only the unprefixed name; QString() and "" compare equal, so both spellings of
    // an empty slot serve.
    QCOMPARE(FindPictureFiles(progDir, 0, 57), QStringList({folder + "57a.jpg", "", "", "", "", ""}));
    // A user with no files still gets six empty entries, not an empty list.
    QCOMPARE(FindPictureFiles(progDir, 2, 57), QStringList({"", "", "", "", "", ""}));
}

void TestPicture::FormatFromContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");

    // Each row holds a real encoded image of a known size; kTinyGif comes ready-made at 1 × 1.
    QTest::newRow("jpeg") << EncodedImage(QSize(40, 30), "JPG") << QSize(40, 30);
    QTest::newRow("png") << EncodedImage(QSize(17, 9), "PNG") << QSize(17, 9);
    QTest::newRow("bmp") << EncodedImage(QSize(8, 12), "BMP") << QSize(8, 12);
    QTest::newRow("gif") << kTinyGif << QSize(1, 1);
}

void TestPicture::FormatFromContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);

    // Every file is named ".jpg", as the picture folder names them.
    CPicture picture;
    // WriteFile hands back the path it wrote, which goes straight into the load.
    QVERIFY(picture.LoadFromFile(WriteFile(File(QStringLiteral("bild.jpg")), bytes)));
    QCOMPARE(QSize(picture.m_nWidth, picture.m_nHeight), size);
    // m_nSize is the file's length in bytes, not the decoded image's.
    QCOMPARE(picture.m_nSize, int(bytes.size()));
    QVERIFY(m_pMessages->shown.isEmpty());

    // The same bytes from memory must give the same size, so the buffer load also finds the format
    // from the content.
    QVERIFY(picture.LoadFromBuffer(bytes));
    QCOMPARE(QSize(picture.m_nWidth, picture.m_nHeight), size);

    // A thumbnail is decoded no larger than it is drawn; the picture's own size stays known.
    QVERIFY(picture.LoadFromFile(File(QStringLiteral("bild.jpg")), QSize(10, 10)));
    QCOMPARE(QSize(picture.m_nWidth, picture.m_nHeight), size);
    // The decoded image equals FitSize of the true size into 10 × 10, which leaves the 1 × 1 GIF
    // as it is and shrinks the others.
    QCOMPARE(picture.m_image.size(), CPicture::FitSize(size, QSize(10, 10)));
}

void TestPicture::RefusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file at all
    QTest::addColumn<QString>("message");

    // A real JPEG whose first 20 bytes make the cut-off row.
    const QByteArray jpeg = EncodedImage(QSize(40, 30), "JPG");
    QTest::newRow("text") << QByteArray("Hasen\n") << QString::fromUtf8("„bild.jpg“ ist kein lesbares Bild.");
    QTest::newRow("empty file") << QByteArray("") << QString::fromUtf8("„bild.jpg“ ist kein lesbares Bild.");
    QTest::newRow("cut-off jpeg") << jpeg.left(20) << QString::fromUtf8("„bild.jpg“ ist kein lesbares Bild.");
    QTest::newRow("missing") << QByteArray() << QString();
}

void TestPicture::RefusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    CPicture picture;
    // A picture is loaded first, so the failed load below has something to clear; the checks after
    // it show that the earlier 5 × 5 picture does not survive.
    QVERIFY(picture.LoadFromBuffer(EncodedImage(QSize(5, 5), "PNG")));
    const QString path = File(QStringLiteral("bild.jpg"));
    // The missing row writes nothing, so the load meets a path with no file.
    if (!bytes.isNull())
        QVERIFY(!WriteFile(path, bytes).isEmpty());

    QVERIFY(!picture.LoadFromFile(path));
    QVERIFY(!picture.HasPicture());
    QCOMPARE(picture.m_nWidth + picture.m_nHeight + picture.m_nSize, 0);
    // Each refused file shows exactly one message, the missing one included; its text is compared
    // only where the row gives one.
    QCOMPARE(m_pMessages->shown.size(), 1);
    if (!message.isEmpty())
        QCOMPARE(m_pMessages->shown[0], message);
    QImage target(10, 10, QImage::Format_RGB32);
    QPainter painter(&target);
    // With the picture cleared, Render has nothing to draw and returns false.
    QVERIFY(!picture.Render(painter, target.rect()));
}

void TestPicture::UnknownResource()
{
    CPicture picture;
    // The test expects nothing under id 9999, so the load fails with the single message below and
    // the sizes stay zero.
    QVERIFY(!picture.LoadFromResource(9999));
    QCOMPARE(m_pMessages->shown, QStringList{"FindResource() Failed"});
    QCOMPARE(picture.m_nWidth + picture.m_nHeight + picture.m_nSize, 0);
}

void TestPicture::FilterTakesImagesInAnyCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");

    // Each of these names must pass, in lower, upper and mixed case, over the jpg, jpeg, gif, bmp,
    // png, jif and dib extensions.
    for (const char* name : {"rammler.jpg", "RAMMLER.JPG", "Haesin.Jpeg", "wurf.GIF", "stall.bmp", "foto.PNG",
                             "alt.jif", "scan.dib"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("text") << "notiz.txt" << false;
    // A name that only contains .jpg in its middle must fail, so the patterns have to match up to
    // the end of the name.
    QTest::newRow("jpg inside the name") << "bild.jpg.txt" << false;
}

void TestPicture::FilterTakesImagesInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);

    // The first group of the filter, as the file dialog reads it: "caption (patterns)".
    const QString first = CPicture::FileFilter().section(QStringLiteral(";;"), 0, 0);
    QVERIFY2(first.startsWith(QString::fromUtf8("Alle unterstützten Bilddateien (")), qPrintable(first));
    // Captures the text between the first pair of parentheses, the space-separated wildcard
    // patterns.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\(([^)]*)\\)")).match(first);
    QVERIFY(match.hasMatch());
    // QDir::match takes the name if any one pattern matches it.
    QCOMPARE(QDir::match(match.captured(1).split(QLatin1Char(' ')), name), taken);
}

void TestPicture::ChooseAndCopy_data()
{
    QTest::addColumn<QByteArray>("chosen"); // null: the dialog is cancelled
    QTest::addColumn<bool>("copied");

    // With nothing queued in fileNames the dialog comes back with no choice, which counts as
    // cancelled.
    QTest::newRow("cancelled") << QByteArray() << false;
    QTest::newRow("gif") << kTinyGif << true;
    QTest::newRow("png") << EncodedImage(QSize(30, 20), "PNG") << true;
    // Bytes that decode as no picture: the copy is refused and reported.
    QTest::newRow("text file") << QByteArray("keine Bilddaten") << false;
}

void TestPicture::ChooseAndCopy()
{
    QFETCH(QByteArray, chosen);
    QFETCH(bool, copied);

    QVERIFY(QDir(m_pDir->path()).mkpath(QStringLiteral("quelle")));
    QVERIFY(QDir(m_pDir->path()).mkpath(QStringLiteral("bilder")));
    // The slot already holds a file; its content below shows whether the choice replaced it.
    const QString older = File(QStringLiteral("bilder/57c.jpg"));
    QVERIFY(!WriteFile(older, "older picture").isEmpty());
    // Named .gif whatever the row holds, so the PNG row also checks that content, not the
    // extension, decides.
    const QString source = File(QStringLiteral("quelle/Wurf.gif"));
    if (!chosen.isNull()) {
        QVERIFY(!WriteFile(source, chosen).isEmpty());
        m_pMessages->fileNames << source;
    }
    const QString workingDir = QDir::currentPath();

    CPicture picture;
    // The folder and the target name are passed separately; the result is the target name on
    // success and empty otherwise.
    const QString result = picture.ChooseAndCopyFile(nullptr, File(QStringLiteral("bilder")),
                                                     QStringLiteral("57c.jpg"));
    QCOMPARE(result, copied ? QStringLiteral("57c.jpg") : QString());
    // On success the target holds the chosen bytes unchanged, not a re-encoded image; otherwise
    // the older file is untouched.
    QCOMPARE(ReadFile(older), copied ? chosen : QByteArray("older picture"));
    QCOMPARE(picture.HasPicture(), copied);
    // The source folder is remembered only after a copy succeeded.
    QCOMPARE(picture.m_szLastDir, copied ? File(QStringLiteral("quelle")) : QString());
    // A cancel is silent; only a refused file shows a message.
    QCOMPARE(m_pMessages->shown.size(), (chosen.isNull() || copied) ? 0 : 1);
    // Afterwards the folder holds the target alone, so no temporary or second copy is left behind,
    // whether or not the copy went through.
    QCOMPARE(QDir(File(QStringLiteral("bilder"))).entryList(QDir::Files), QStringList{"57c.jpg"});
    // Choosing a file must not change the process's working directory.
    QCOMPARE(QDir::currentPath(), workingDir);
}

void TestPicture::FailedCopyIsReported()
{
    const QString source = WriteFile(File(QStringLiteral("wurf.png")), EncodedImage(QSize(30, 20), "PNG"));
    m_pMessages->fileNames << source;
    CPicture picture;
    // The picture folder is gone.
    QCOMPARE(picture.ChooseAndCopyFile(nullptr, File(QStringLiteral("bilder")), QStringLiteral("57a.jpg")),
             QString());
    // Exactly one message, the copy failure, and no other.
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY(m_pMessages->shown[0].startsWith(QString::fromUtf8("Das Bild wurde nicht nach „")));
    // A failed copy leaves the last folder unset, as a cancelled one does.
    QVERIFY(picture.m_szLastDir.isEmpty());
}

void TestPicture::LargePhotoIsTaken()
{
    // A photo over Qt's allocation limit; the limit is lowered so the photo can stay small.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1); // megabytes
    // The guard puts the old limit back even when a failing QCOMPARE returns early, so later tests
    // decode under the usual limit.
    const auto restore = qScopeGuard([limit] { QImageReader::setAllocationLimit(limit); });
    // A 32-bit image of 1200 × 900 takes 4,320,000 bytes, over the 1 MB set above, so a full-size
    // decode would be refused.
    const QByteArray photo = EncodedImage(QSize(1200, 900), "JPG");
    const QString source = WriteFile(File(QStringLiteral("IMG_0001.JPG")), photo);
    QVERIFY(QDir(m_pDir->path()).mkpath(QStringLiteral("bilder")));
    m_pMessages->fileNames << source;

    CPicture picture;
    QCOMPARE(picture.ChooseAndCopyFile(nullptr, File(QStringLiteral("bilder")), QStringLiteral("57a.jpg")),
             QStringLiteral("57a.jpg"));
    QCOMPARE(m_pMessages->shown, QStringList());
    // The copied file is the photo byte for byte, although it could not be decoded whole.
    QCOMPARE(ReadFile(File(QStringLiteral("bilder/57a.jpg"))), photo);
    // The full size is still known from the file.
    QCOMPARE(QSize(picture.m_nWidth, picture.m_nHeight), QSize(1200, 900));
    QVERIFY(picture.m_image.sizeInBytes() <= 1024 * 1024);
    // |w × 900 − h × 1200| ≤ 1200 lets the height differ from w × 3/4 by at most one pixel of
    // rounding.
    QVERIFY(qAbs(picture.m_image.width() * 900 - picture.m_image.height() * 1200) <= 1200); // shape kept
}

void TestPicture::ButtonDrawsAtTopLeftNeverEnlarged()
{
    struct Case
    {
        QSize picture;
        QRect drawn;
    };
    // A picture larger than the 300 × 150 button shrinks to the 237 × 150 that FitSize gives; the
    // smaller one keeps its 100 × 80; both sit at the top left.
    const Case cases[] = {{QSize(1900, 1200), QRect(0, 0, 237, 150)}, {QSize(100, 80), QRect(0, 0, 100, 80)}};
    for (const Case& c : cases) {
        CPzlButton button(QStringLiteral("Bild 1"));
        button.resize(300, 150);
        button.SetPicture(WriteFile(File(QStringLiteral("bild.jpg")), EncodedImage(c.picture, "PNG", Qt::red)));
        QVERIFY(button.HasPicture());
        QCOMPARE(button.PictureRect(), c.drawn);

        // The picture fills its rectangle and nothing else: the rest of the button stays as it was.
        const QImage shown = button.grab().toImage();
        // Red at both corners of the rectangle shows the picture covers all of it.
        QCOMPARE(QColor(shown.pixel(c.drawn.topLeft())), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(c.drawn.bottomRight())), QColor(Qt::red));
        // Two pixels right of the rectangle, on the top row, the button shows no red.
        QVERIFY(QColor(shown.pixel(c.drawn.right() + 2, 0)) != QColor(Qt::red));
        // Checked only where there is room below: for 237 × 150 the rectangle ends at row 149 of a
        // 150-high button, so this is skipped.
        if (c.drawn.bottom() + 2 < button.height())
            QVERIFY(QColor(shown.pixel(0, c.drawn.bottom() + 2)) != QColor(Qt::red));
    }

    // An empty path, or a file that is no picture, leaves the plain button.
    CPzlButton button(QStringLiteral("Bild 2"));
    button.resize(300, 150);
    button.SetPicture(WriteFile(File(QStringLiteral("bild.jpg")), EncodedImage(QSize(50, 50), "PNG")));
    // An empty path after a loaded picture removes it again.
    button.SetPicture(QString());
    QVERIFY(!button.HasPicture());
    QCOMPARE(button.PictureRect(), QRect());
    // A .jpg holding text loads as no picture.
    button.SetPicture(WriteFile(File(QStringLiteral("text.jpg")), "Hasen"));
    QVERIFY(!button.HasPicture());
    QCOMPARE(button.m_nPicWidth + button.m_nPicHeight, 0);
}

void TestPicture::ZoomShowsTheWholePicture()
{
    // The zoom may use the screen's free area less 50 pixels each way; three times that forces the
    // large picture to shrink, while 120 × 90 normally stays as it is.
    const QSize limit = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(50, 50);
    const QSize huge = limit * 3;
    for (const QSize& size : {QSize(120, 90), huge}) {
        CBildZoom zoom(WriteFile(File(QStringLiteral("bild.jpg")), EncodedImage(size, "PNG", Qt::blue)));
        QVERIFY(zoom.m_bLoaded);
        const QSize fitted = CPicture::FitSize(size, limit);
        QCOMPARE(QSize(zoom.m_nZoomWidth, zoom.m_nZoomHeight), fitted);
        // The client area holds the whole fitted picture: no frame cuts it off.
        QCOMPARE(zoom.size(), fitted);
        const QImage shown = zoom.grab().toImage();
        QCOMPARE(QColor(shown.pixel(fitted.width() - 1, fitted.height() - 1)), QColor(Qt::blue));
    }

    // A file that does not load still opens, visibly without a picture, so it can be deleted.
    CBildZoom broken(WriteFile(File(QStringLiteral("kaputt.jpg")), "Hasen"));
    // The broken file leaves m_bLoaded false, yet the window gets a size and exactly one message
    // is shown.
    QVERIFY(!broken.m_bLoaded);
    QVERIFY(!broken.size().isEmpty());
    QCOMPARE(m_pMessages->shown.size(), 1);
}

void TestPicture::ZoomDelete_data()
{
    QTest::addColumn<bool>("missing"); // the file went before the click
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer"); // to the delete question; -1 none asked
    QTest::addColumn<bool>("fileGone");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("deleted");

    // A left click just closes; a right click asks first, and only Yes deletes and closes.
    QTest::newRow("left click closes") << false << int(Qt::LeftButton) << -1 << false << true << false;
    QTest::newRow("right click, No") << false << int(Qt::RightButton) << 0 << false << false << false;
    QTest::newRow("right click, Yes") << false << int(Qt::RightButton) << 1 << true << true << true;
    // The file is removed before the click: Yes is answered and the window closes, but m_bDeleted
    // stays false and a failure message follows the question.
    QTest::newRow("file already gone") << true << int(Qt::RightButton) << 1 << true << true << false;
}

void TestPicture::ZoomDelete()
{
    QFETCH(bool, missing);
    QFETCH(int, button);
    QFETCH(int, answer);
    QFETCH(bool, fileGone);
    QFETCH(bool, closed);
    QFETCH(bool, deleted);

    const QString path = WriteFile(File(QStringLiteral("57a.jpg")), EncodedImage(QSize(60, 40), "PNG"));
    CBildZoom zoom(path);
    zoom.show();
    // Waiting until the window is exposed lets the click reach a shown dialog.
    QVERIFY(QTest::qWaitForWindowExposed(&zoom));
    if (missing)
        QVERIFY(QFile::remove(path));
    // Rows with -1 queue nothing, and then no question may be shown.
    if (answer >= 0)
        m_pMessages->answers << answer;

    QTest::mouseClick(&zoom, Qt::MouseButton(button), Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(QFile::exists(path), !fileGone);
    QCOMPARE(zoom.isVisible(), !closed);
    if (closed)
        QCOMPARE(zoom.result(), int(QDialog::Accepted));
    QCOMPARE(zoom.m_bDeleted, deleted);
    // A delete that failed is reported, never taken as done.
    QStringList shown = m_pMessages->shown;
    // With the file gone, the question is followed by the delete-failure message; it is taken off
    // so that the rest compares as in the other rows.
    if (missing) {
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.takeLast().startsWith(QString::fromUtf8("Das Bild wurde nicht gelöscht: ")));
    }
    QCOMPARE(shown, answer >= 0 ? QStringList{QString::fromUtf8("Möchten Sie die dieses Bild wirklich löschen?")}
                                : QStringList());
}

QTEST_MAIN(TestPicture)
#include "TestPicture.moc"
