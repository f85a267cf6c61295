#include "TestSupport.h"
#include "kit/AnimalCollector.h"
#include "register/VidovuzevUebersicht.h"

#include "app/Installation.h"
#include "kit/VidovuzevDoc.h"
#include "db/Database.h"
#include "db/Transaction.h"

#include <QApplication>
#include <QLineEdit>
#include <QComboBox>
#include <QBuffer>
#include <QDialog>
#include <QFocusEvent>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

#include <zlib.h>

CTestMessages::CTestMessages() { SetMessages(this); }
CTestMessages::~CTestMessages() { SetMessages(nullptr); }

void CTestMessages::Info(QWidget*, const QString& text) { shown << text; }
void CTestMessages::Error(QWidget*, const QString& text) { shown << text; }
void CTestMessages::Warning(QWidget*, const QString&, const QString& text) { shown << text; }

int CTestMessages::NextAnswer()
{
    // Queued answers are used in order; once the queue is empty every question gets 1, so YesNo
    // returns true.
    return answers.isEmpty() ? 1 : answers.takeFirst();
}

bool CTestMessages::YesNo(QWidget*, const QString& text)
{
    shown << text;
    return NextAnswer() == 1;
}

int CTestMessages::YesNoCancel(QWidget*, const QString& text)
{
    shown << text;
    return NextAnswer();
}

QString CTestMessages::OpenFileName(QWidget*, const QString&, const QString&, const QString&)
{
    // File names are shared by open and save dialogs and used in order; with none left the dialog
    // acts as if cancelled and returns an empty string.
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString CTestMessages::SaveFileName(QWidget*, const QString&, const QString&, const QString&, EOverwrite overwrite)
{
    // Each save dialog records its overwrite mode, even when no file name is queued.
    saveDialogs << overwrite;
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

CTestProgramDir::CTestProgramDir()
{
    CInstallation::MakeProgramDir(m_dir.path(), QStringLiteral(VIDOVUZEV_DB_PASSWORD),
                                  QStringLiteral(VIDOVUZEV_EXPORT_PASSWORD));
    // The picture library of the build, as an installation has it beside the program.
    QFile::link(QStringLiteral(VIDOVUZEV_BUILD_DIR "/piclib/libtovik.so"), File(QStringLiteral("libtovik.so")));
}

QString CTestProgramDir::Path() const
{
    // The trailing slash lets callers append a file name directly.
    return m_dir.path() + QLatin1Char('/');
}

int CTestMessages::Exec(QDialog& dialog)
{
    // Without a handler every dialog counts as rejected.
    return onExec ? onExec(dialog) : int(QDialog::Rejected);
}

QColor CTestMessages::ChooseColor(QWidget*, const QColor& initial)
{
    // Without a handler the returned colour is invalid, as if the choice were cancelled.
    return onChooseColor ? onChooseColor(initial) : QColor();
}

CTestDb::CTestDb() : m_pDoc(std::make_unique<CVidovuzevDoc>(m_dir.Path())) {}
CTestDb::~CTestDb() = default;

CDatabase& CTestDb::Db() const
{
    return m_pDoc->m_db;
}

bool CTestDb::CopyProject(const QString& name)
{
    const QString target = m_dir.File(QStringLiteral("listen/") + name);
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(target);
    return QFile::copy(QStringLiteral(VIDOVUZEV_SOURCE_DIR "/listen/") + name, target);
}

qint64 CTestDb::AddAnimal(qint64 id, const QString& status, const QString& rechts, const QString& links,
                          const QString& rasse, bool bHaesin, const QString& geburt, qint64 vaterid, qint64 mutterid)
{
    // bHaesin fills the geschlecht column, and the birth date passes through DateParam so it is
    // stored the way the document stores dates.
    Exec(QStringLiteral("INSERT INTO Vidovuzev (id, status, geschlecht, rechts, links, rasse, geburt, vaterid, "
                        "mutterid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {id, status, bHaesin, rechts, links, rasse, CVidovuzevDoc::DateParam(geburt), vaterid, mutterid});
    return id;
}

qint64 CTestDb::AddAnimal(const QVariantMap& columns)
{
    // Column names are the test's own text, never data.
    const QStringList marks(columns.size(), QStringLiteral("?"));
    // QVariantMap keeps its keys sorted, and keys() and values() use the same order, so each
    // placeholder lines up with its column.
    Exec(QStringLiteral("INSERT INTO Vidovuzev (%1) VALUES (%2)")
             .arg(columns.keys().join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
         columns.values());
    // Without an "id" entry this returns 0.
    return columns.value(QStringLiteral("id")).toLongLong();
}

void CTestDb::AddBreed(const QString& rasse, const QString& kurz)
{
    Exec(QString::fromUtf8("INSERT INTO Rassen_Persönlich (rasse, kurz) VALUES (?, ?)"), {rasse, kurz});
}

void CTestDb::AddBreeder(const QString& name, const QString& straße, const QString& ort)
{
    Exec(QString::fromUtf8("INSERT INTO Adressen (name, straße, ort) VALUES (?, ?, ?)"), {name, straße, ort});
}

void CTestDb::Exec(const QString& sql, const QVariantList& params)
{
    Db().Execute(sql, params);
}

QVariant CTestDb::Scalar(const QString& sql, const QVariantList& params)
{
    const CDbRows rows = Db().Query(sql, params);
    // Gives the first column of the first row, or a null QVariant when the query finds nothing.
    return rows.IsEmpty() ? QVariant() : rows.rows[0].value(0);
}

int CTestDb::Count(const QString& table, const QString& where)
{
    // Table names and conditions are the test's own text, never data.
    return Scalar(QStringLiteral("SELECT count(*) FROM ") + table
                  + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        .toInt();
}

QString CTestDb::Text(const QString& sql, const QVariantList& params)
{
    return CVidovuzevDoc::VariantToString(Scalar(sql, params));
}

QStringList TypeFieldByField(QWidget* pFirst, const QStringList& texts)
{
    QStringList visited;
    // Each text goes into whatever widget holds focus after the previous key, so the returned
    // names show the real focus order. An empty text only moves on, and the loop stops once no
    // widget has focus.
    pFirst->setFocus(Qt::TabFocusReason);
    for (const QString& text : texts) {
        QWidget* pField = QApplication::focusWidget();
        if (!pField)
            break;
        visited << pField->objectName();
        if (!text.isEmpty())
            QTest::keyClicks(pField, text);
        // Return would add a line in a plain text edit, so those fields are left with Tab.
        QTest::keyClick(pField, qobject_cast<QPlainTextEdit*>(pField) ? Qt::Key_Tab : Qt::Key_Return);
    }
    return visited;
}

QStringList CombosEnterDoesNotLeave(QWidget* pRoot, int& nCombos)
{
    QStringList failed;
    nCombos = 0;
    for (QComboBox* pCombo : pRoot->findChildren<QComboBox*>()) {
        // Only combos a user could type into are checked, and nCombos counts just these.
        if (!pCombo->isEditable() || !pCombo->isVisible() || !pCombo->isEnabled())
            continue;
        ++nCombos;
        // "dunkel" is added when missing so that Return matches an item and cannot replace the
        // typed text.
        if (pCombo->findText(QStringLiteral("dunkel")) < 0)
            pCombo->addItems({QStringLiteral("dunkel"), QStringLiteral("hell")});
        pCombo->setEditText(QStringLiteral("dunkel"));
        pCombo->setFocus(Qt::TabFocusReason);
        pCombo->lineEdit()->selectAll();
        QTest::keyClick(pCombo, Qt::Key_Return);
        // A combo fails if focus stays on it or the text changes, and it is reported as
        // "name=text".
        if (QApplication::focusWidget() == pCombo || pCombo->currentText() != QLatin1String("dunkel"))
            failed << pCombo->objectName() + QLatin1Char('=') + pCombo->currentText();
    }
    return failed;
}

QString RunTool(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), args);
    // A tool that runs longer than 30 seconds yields an empty string; only standard output is
    // returned.
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

// Reads size bytes at at as a little-endian number, e.g. bytes 34 12 with size 2 give 0x1234.
quint32 Le(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

} // namespace

QByteArray ZipMember(const QString& path, const QString& name)
{
    const QByteArray zip = ReadFile(path);
    // The end record names the central directory, which names every member.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    // The end-of-central-directory record is at least 22 bytes; its offset 10 holds the entry
    // count and offset 16 the start of the directory.
    if (end < 0 || end + 22 > zip.size())
        return QByteArray();
    qsizetype entry = Le(zip, end + 16, 4);
    // Each central directory header has 46 fixed bytes: method at 10, packed and full sizes at 20
    // and 24, name length at 28, local header offset at 42.
    for (quint32 i = 0, n = Le(zip, end + 10, 2); i < n && entry + 46 <= zip.size(); ++i) {
        const quint32 method = Le(zip, entry + 10, 2);
        const quint32 packed = Le(zip, entry + 20, 4);
        const quint32 size = Le(zip, entry + 24, 4);
        const quint32 nameLength = Le(zip, entry + 28, 2);
        const qsizetype local = Le(zip, entry + 42, 4);
        if (zip.mid(entry + 46, nameLength) == name.toUtf8() && local + 30 <= zip.size()) {
            // Data starts after the 30-byte local header and its own name and extra fields, whose
            // lengths are at 26 and 28 and may differ from the directory's.
            const QByteArray data = zip.mid(local + 30 + Le(zip, local + 26, 2) + Le(zip, local + 28, 2), packed);
            if (method == 0)
                return data;
            QByteArray out(qsizetype(size), '\0');
            z_stream stream{};
            // Only stored (0) and deflated (8) members are read; a negative window size makes zlib
            // expect raw deflate data with no header.
            if (method != 8 || inflateInit2(&stream, -MAX_WBITS) != Z_OK)
                return QByteArray();
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
            stream.avail_in = uInt(data.size());
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            const int result = inflate(&stream, Z_FINISH);
            inflateEnd(&stream);
            // The output buffer is the recorded full size, so a member that does not finish
            // inflating in it yields an empty array.
            return result == Z_STREAM_END ? out : QByteArray();
        }
        // The next header follows this one's name, extra field and comment, whose lengths are at
        // 28, 30 and 32.
        entry += 46 + nameLength + Le(zip, entry + 30, 2) + Le(zip, entry + 32, 2);
    }
    return QByteArray();
}

QList<QStringList> XlsxRows(const QString& path)
{
    QStringList shared;
    QXmlStreamReader strings(ZipMember(path, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        strings.readNext();
        if (!strings.isStartElement())
            continue;
        // Every si starts a new shared string, and every t inside it is appended, so rich-text
        // runs join into one string.
        if (strings.name() == QLatin1String("si"))
            shared << QString();
        else if (strings.name() == QLatin1String("t") && !shared.isEmpty())
            shared.last() += strings.readElementText();
    }

    QList<QStringList> rows;
    QXmlStreamReader sheet(ZipMember(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    int row = -1;
    int col = -1;
    QString type;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement())
            continue;
        if (sheet.name() == QLatin1String("row")) {
            // Row numbers in the file start at 1; rows are padded so that row r lands at index
            // r-1.
            row = sheet.attributes().value(QLatin1String("r")).toInt() - 1;
            while (rows.size() <= row)
                rows << QStringList();
        } else if (sheet.name() == QLatin1String("c") && row >= 0) {
            // "C12" is column 2 from 0.
            const QString ref = sheet.attributes().value(QLatin1String("r")).toString();
            col = 0;
            for (const QChar ch : ref) {
                if (!ch.isLetter())
                    break;
                // Letters count in base 26 with A as 1, e.g. "AB12" gives 1*26+2 = 28, so column
                // 27 after the decrement.
                col = col * 26 + (ch.unicode() - 'A' + 1);
            }
            --col;
            type = sheet.attributes().value(QLatin1String("t")).toString();
        } else if ((sheet.name() == QLatin1String("v") || sheet.name() == QLatin1String("t")) && row >= 0 && col >= 0) {
            const QString text = sheet.readElementText();
            while (rows[row].size() <= col)
                rows[row] << QString();
            // Type "s" means the value is an index into the shared strings; other values and
            // inline t text are taken as they are.
            rows[row][col] = type == QLatin1String("s") ? shared.value(text.toInt()) : text;
        }
    }
    return rows;
}

const QByteArray kTinyGif = QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c000000000100"
                                                "01000002024401003b");

QByteArray EncodedImage(const QSize& size, const char* format, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Gives an empty array if the format cannot be written.
    image.save(&buffer, format);
    return bytes;
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Returns the path on success so calls can be nested, or an empty string if the file cannot be
    // written in full.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray DamageTwoPages(const QString& path, const QString& connect)
{
    qint64 pageSize = 0;
    {
        // The block ends the database object before the file is opened for writing.
        CDatabase db;
        db.Open(path, connect);
        CTransaction transaction(db);
        // 5000 rows in one transaction make the file span many pages, so the middle pages are
        // ordinary data.
        for (int id = 1; id <= 5000; ++id)
            db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, rechts, links) VALUES (?, 'K12', ?)"),
                       {id, QString::number(1000 + id)});
        transaction.Commit();
        pageSize = db.Query(QStringLiteral("PRAGMA page_size")).rows[0][0].toLongLong();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return {};
    // With a file of 1000 pages, the writes clear pages 500 and 501, which begin at 500 times the
    // page size.
    const qint64 middle = file.size() / pageSize / 2;
    file.seek(middle * pageSize);
    file.write(QByteArray(int(2 * pageSize), '\0'));
    file.close();
    return ReadFile(path);
}

QString NoDateMessage(const QString& typed)
{
    // Builds the exact text the program shows for an invalid date, so tests can compare the shown
    // messages.
    return QString::fromUtf8("„%1“ ist kein gültiges Datum. Bitte geben Sie Tag, Monat und Jahr eines Tages von 1970 "
                             "bis 3000 ein, z. B. 1.3.25 oder 01.03.2025.")
        .arg(typed);
}

void LeaveByTab(QWidget* pField)
{
    // Sends only the focus-out event, with the tab reason, so the field reacts as if left while
    // focus stays where it is.
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(pField, &event);
}

void HandRow(const CVidovuzevUebersicht& overview, CAnimalCollector& screen, int nRow)
{
    // Rows that give no pick are ignored.
    if (const std::optional<CAnimalPick> pick = overview.PickOfRow(nRow))
        screen.TakeAnimal(*pick);
}
