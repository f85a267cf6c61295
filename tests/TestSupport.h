#pragma once

#include "controls/Messages.h"

#include <QVariant>
#include <QVariantMap>

class CDatabase;
class CVidovuzevDoc;
class QWidget;

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Answers every box and file dialog without a window and records what was said.
class CTestMessages : public CMessages
{
public:
    CTestMessages();
    ~CTestMessages() override;

    void Info(QWidget*, const QString& text) override;
    void Error(QWidget*, const QString& text) override;
    bool YesNo(QWidget*, const QString& text) override;
    int YesNoCancel(QWidget*, const QString& text) override;
    void Warning(QWidget*, const QString& caption, const QString& text) override;
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&, EOverwrite overwrite) override;
    int Exec(QDialog& dialog) override;
    QColor ChooseColor(QWidget*, const QColor& initial) override;

    QStringList shown;          // every text shown, in order
    QList<int> answers;         // answers to questions, taken from the front (default Yes)
    QStringList fileNames;      // answers to file dialogs, taken from the front (default cancel)
    QList<EOverwrite> saveDialogs; // how each save dialog was told to treat an existing file
    // Answers a modal dialog (default: rejected without showing it) and the colour dialog
    // (default: cancelled).
    std::function<int(QDialog&)> onExec;
    std::function<QColor(const QColor&)> onChooseColor;

private:
    int NextAnswer();
};

// Picture files for tests: the smallest GIF (Qt reads GIF but does not write it), an
// image of one colour encoded as format ("PNG", "JPG", "BMP"), and plain file access.
extern const QByteArray kTinyGif;
QByteArray EncodedImage(const QSize& size, const char* format, const QColor& colour = Qt::red);
// The path when the whole content was written, else empty.
QString WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// The standard output of a tool on the path (pdftotext, pdfinfo), empty when it fails.
QString RunTool(const QString& tool, const QStringList& args);

// A member of a zip archive (an xlsx file) unpacked, empty when it is not there.
QByteArray ZipMember(const QString& path, const QString& name);
// The first sheet of an xlsx file, row by row from row 1, as the cells' texts; a row
// or cell that holds nothing is empty.
QList<QStringList> XlsxRows(const QString& path);

// A program directory in a temporary folder, made by the installation code:
// daten/tovik.mdb, neu.mdb, export.mdb, vidovuzev.ini, listen, bilder, and a link to
// the picture library libtovik.so.
class CTestProgramDir
{
public:
    CTestProgramDir();
    QString Path() const; // ends with "/"
    QString File(const QString& relative) const { return Path() + relative; }
    bool IsValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};

// Stores 5,000 animals in the file's table Vidovuzev (id, rechts, links at least), then
// overwrites two pages in the middle of the file with zeros. Returns the damaged file's bytes.
QByteArray DamageTwoPages(const QString& path, const QString& connect);

// A test database in a temporary program directory, with builders for the rows a test
// needs, so tests say what they hold instead of repeating inserts.
class CTestDb
{
public:
    CTestDb();
    ~CTestDb();
    CVidovuzevDoc& Doc() const { return *m_pDoc; }
    CDatabase& Db() const;
    const CTestProgramDir& Dir() const { return m_dir; }
    // Puts the print project listen/<name> of the source tree into the program directory,
    // over an older copy; true when it is there.
    bool CopyProject(const QString& name);

    // An animal of breed "Rex" unless said otherwise; returns its id.
    qint64 AddAnimal(qint64 id, const QString& status, const QString& rechts, const QString& links,
                     const QString& rasse = QStringLiteral("Rex"), bool bHaesin = false,
                     const QString& geburt = QString(), qint64 vaterid = -1, qint64 mutterid = -1);
    // An animal row with exactly these columns (by name; a null QVariant stores NULL), for
    // tests that need more than the usual ones; returns its id.
    qint64 AddAnimal(const QVariantMap& columns);
    void AddBreed(const QString& rasse, const QString& kurz);
    void AddBreeder(const QString& name, const QString& straße = QString(), const QString& ort = QString());
    void Exec(const QString& sql, const QVariantList& params = {});
    QVariant Scalar(const QString& sql, const QVariantList& params = {});
    int Count(const QString& table, const QString& where = QString());
    // The first value as the program shows it (dates as dd.MM.yyyy), empty when there is none.
    QString Text(const QString& sql, const QVariantList& params = {});
    int Int(const QString& sql, const QVariantList& params = {}) { return Scalar(sql, params).toInt(); }

private:
    CTestProgramDir m_dir;
    std::unique_ptr<CVidovuzevDoc> m_pDoc;
};

// Goes through a form as a breeder does: from pFirst on, types each text into the field
// that has the focus and presses Enter (Tab in a multi-line field, where Enter is a new
// line). Returns the object names of the fields typed into, in order. The form's window
// must be shown.
QStringList TypeFieldByField(QWidget* pFirst, const QStringList& texts);

// Puts every shown editable combo box of pRoot into the state Enter or Tab leads into
// (a text of its list, all of it selected, the completer on) and presses Enter there.
// Returns the names of the boxes that kept the focus or changed their text; nCombos
// counts the boxes tried.
QStringList CombosEnterDoesNotLeave(QWidget* pRoot, int& nCombos);

// The message every date field gives for a typed text that is no date.
QString NoDateMessage(const QString& typed);

// Leaves pField for another field, as Tab or a click elsewhere does.
void LeaveByTab(QWidget* pField);

class CAnimalCollector;
class CVidovuzevUebersicht;

// Hands overview row nRow to a collecting screen as the shell does after a click:
// a separator row or a row out of range hands nothing.
void HandRow(const CVidovuzevUebersicht& overview, CAnimalCollector& screen, int nRow);
