// Start-up of the program: the document opens the first user's database or nothing starts.
#include "TestSupport.h"
#include "app/MainFrame.h"
#include "app/Rechts.h"
#include "app/VidovuzevApp.h"
#include "kit/Screen.h"
#include "kit/VidovuzevDoc.h"
#include "controls/PictureLibrary.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>
#include <QtTest>

#include <memory>

#include <unistd.h>

class TestStart : public QObject
{
    Q_OBJECT

private slots:
    void DatabaseMustOpen_data();
    void DatabaseMustOpen();
    void FailedUpgradeEndsStart();
    void StateBeforeOffered_data();
    void StateBeforeOffered();
    void StartsMaximisedWithTitle();
    void QtTextsAreGerman();
    void DamagedPictureLibraryIsTold();
};

namespace {

const char kStartIn[] = "--start-in";

// The child of DamagedPictureLibraryIsTold: starts the program in progDir as main does and
// prints the texts shown and the class of the screen on show, one a line.
int StartIn(CVidovuzevApp& app, const QString& progDir)
{
    QTemporaryDir profile;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
    CTestMessages messages;
    if (!app.InitInstance(progDir))
        return 2;
    // The start screen tells of the library once it is painted; the parent sees what came.
    static_cast<void>(QTest::qWaitFor([&] { return !messages.shown.isEmpty(); }, 10000));
    const CScreen* pScreen = app.MainFrame()->Rechts()->CurrentScreen();
    QTextStream out(stdout);
    for (const QString& text : messages.shown)
        out << text << '\n';
    out << (pScreen && pScreen->isVisible() ? pScreen->metaObject()->className() : "") << '\n';
    return 0;
}

} // namespace

void TestStart::DatabaseMustOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("damaged") << "damaged";
    QTest::newRow("other password") << "password";
    QTest::newRow("two damaged pages") << "pages";
}

void TestStart::DatabaseMustOpen()
{
    QFETCH(QString, kind);
    CTestProgramDir dir;
    CTestMessages messages;
    const QString db = dir.File(QStringLiteral("daten/tovik.mdb"));
    QByteArray before;
    if (kind == QLatin1String("pages"))
        before = DamageTwoPages(db, QStringLiteral(";PWD=") + QStringLiteral(VIDOVUZEV_DB_PASSWORD));
    else
        QVERIFY(QFile::remove(db));
    if (kind == QLatin1String("damaged")) {
        QFile file(db);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Dies ist eine Textdatei.\n");
    } else if (kind == QLatin1String("password")) {
        CDatabase::Create(db, QStringLiteral(";PWD=fremd"));
    }
    QDir(dir.Path()).rmdir(QStringLiteral("bilder"));

    auto* app = static_cast<CVidovuzevApp*>(qApp);
    QVERIFY(!app->InitInstance(dir.Path()));
    QCOMPARE(messages.shown, QStringList{QStringLiteral("Failed to create empty document.")});
    QVERIFY(!app->MainFrame());
    QVERIFY(!app->Document());
    QVERIFY(!QFileInfo::exists(dir.File(QStringLiteral("bilder")))); // nothing done after the failed open
    if (kind == QLatin1String("missing"))
        QVERIFY(!QFile::exists(db)); // the program never creates the database
    if (!before.isEmpty())
        QVERIFY(ReadFile(db) == before); // a refused file is never changed
}

void TestStart::FailedUpgradeEndsStart()
{
    // The installed file lacks Bilanz and Herdbuch, which the upgrade adds: it cannot on a
    // write-protected file. Write protection must hold for root too, so the file is made immutable.
    CTestProgramDir dir;
    CTestMessages messages;
    const QString db = dir.File(QStringLiteral("daten/tovik.mdb"));
    const QByteArray before = ReadFile(db);
    QVERIFY(QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const bool immutable = geteuid() == 0;
    if (immutable && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), db}) != 0)
        QSKIP("chattr cannot protect the file from root");
    auto* app = static_cast<CVidovuzevApp*>(qApp);
    const bool started = app->InitInstance(dir.Path());
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), db});

    QVERIFY(!started);
    QVERIFY(!app->MainFrame());
    QVERIFY(!app->Document());
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.shown[0].contains(QString::fromUtf8("kann nicht auf den aktuellen Stand gebracht werden"))
                 && messages.shown[0].contains(QString::fromUtf8("schreibgeschützt")),
             qPrintable(messages.shown[0]));
    QVERIFY(ReadFile(db) == before);
}

void TestStart::StateBeforeOffered_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("answer");
    // The program does not start after "Nein"; afterwards it starts once, as it does.
    QTest::newRow("state before a compaction, Nein") << "daten/alt.mdb" << 0;
    QTest::newRow("state before a restore, Ja") << "daten/tovik-vorher.mdb" << 1;
}

void TestStart::StateBeforeOffered()
{
    QFETCH(QString, before);
    QFETCH(int, answer);
    CTestProgramDir dir;
    CTestMessages messages;
    const QString db = dir.File(QStringLiteral("daten/tovik.mdb"));
    {
        CDatabase file;
        file.Open(db, QStringLiteral(";PWD=") + QStringLiteral(VIDOVUZEV_DB_PASSWORD));
        file.Execute(QStringLiteral("INSERT INTO Adressen (name) VALUES ('Meier')"));
    }
    // What a program killed between moving the database aside and the new copy in left.
    QVERIFY(QFile::rename(db, dir.File(before)));
    const QString halfCopy = WriteFile(dir.File(QStringLiteral("daten/.vidovuzev-a1b2c3.tmp")), "halb");
    const QString date = QFileInfo(dir.File(before)).lastModified().toString(QStringLiteral("dd.MM.yyyy"));
    messages.answers = {answer};

    auto* app = static_cast<CVidovuzevApp*>(qApp);
    QCOMPARE(app->InitInstance(dir.Path()), answer == 1);
    QVERIFY(!messages.shown.isEmpty());
    QVERIFY2(messages.shown[0].contains(dir.File(before)) && messages.shown[0].contains(date),
             qPrintable(messages.shown[0]));
    QVERIFY(!QFile::exists(halfCopy));
    if (answer == 1) {
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(app->Document());
        QCOMPARE(app->Document()->QueryScalar(app->Document()->m_db, QStringLiteral("SELECT name FROM Adressen")),
                 QStringLiteral("Meier"));
        QVERIFY(!QFile::exists(dir.File(before)));
    } else {
        QCOMPARE(messages.shown.size(), 2);
        QVERIFY2(messages.shown[1].contains(QStringLiteral("kann das Programm nicht starten")), qPrintable(messages.shown[1]));
        QVERIFY(!app->Document());
        QVERIFY(!app->MainFrame());
        QVERIFY(QFile::exists(dir.File(before)));
        QVERIFY(!QFile::exists(db));
    }
}

void TestStart::StartsMaximisedWithTitle()
{
    CTestProgramDir dir;
    CTestMessages messages;
    auto* app = static_cast<CVidovuzevApp*>(qApp);
    QVERIFY(app->InitInstance(dir.Path()));
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(app->MainFrame());
    QCOMPARE(app->MainFrame()->windowTitle(), QStringLiteral("Vidovuzev"));
    QVERIFY(app->MainFrame()->windowState() & Qt::WindowMaximized);
    QVERIFY(app->Document()->m_db.IsOpen());
}

void TestStart::QtTextsAreGerman()
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Vidovuzev"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));

    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* pAction : menu->actions())
        texts << pAction->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(texts.contains(QString::fromUtf8("Einf&ügen")), qPrintable(texts.join('|')));
}

void TestStart::DamagedPictureLibraryIsTold()
{
    // Cut as a broken copy is: the loader would map the pictures beyond the file's end.
    CTestProgramDir dir;
    const QString library = dir.File(CPictureLibrary::FileName());
    const QByteArray whole = ReadFile(library);
    QVERIFY(whole.size() > 100000);
    QVERIFY(QFile::remove(library));
    QVERIFY(!WriteFile(library, whole.left(100000)).isNull());

    // In a child process, so that a crash fails this test instead of ending the run.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kStartIn), dir.Path()});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, QStringList({CPictureLibrary::LoadError(), QStringLiteral("CStartbild")}));
}

// The application object is the program's own, so the test builds it instead of QTEST_MAIN.
int main(int argc, char* argv[])
{
    CVidovuzevApp app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kStartIn) == 0)
        return StartIn(app, QString::fromLocal8Bit(argv[2]));
    TestStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestStart.moc"
