#pragma once

#include "store/TierDaten.h"
#include "db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QComboBox;
class QTreeWidget;

// The document: the one open connection to the current user's database, the paths
// every other part builds on, and the SQL helper layer. The helpers never throw:
// an engine error gives the default result ("-1", false, an empty list) and is kept
// in LastError() and written to the diagnostic output.
class CVidovuzevDoc
{
public:
    // Opens progDir + "daten/tovik.mdb" (progDir defaults to the working directory).
    // Throws CDbError when the database cannot be opened, CUpgradeError when it cannot be
    // brought up to date; then no document exists.
    explicit CVidovuzevDoc(const QString& progDir = QString());
    ~CVidovuzevDoc();
    CVidovuzevDoc(const CVidovuzevDoc&) = delete;
    CVidovuzevDoc& operator=(const CVidovuzevDoc&) = delete;

    // What creation takes from progDir (empty: the working directory): the program
    // directory ending with "/", the database opened at start, and the connect string.
    static QString ProgDirOf(const QString& progDir);
    static QString StartDbPath(const QString& progDir);
    static QString ConnectOf(const QString& progDir);

    // Closes and opens m_strDbPath with m_strConnect, then upgrades the schema. Throws CDbError;
    // a failed upgrade closes the file again.
    void OpenDatabase();
    void UpgradeSchema();
    // Compacts the open file; the state before stays in "daten/alt.mdb". On failure the
    // original file stays in place and open, and CDbError carries the reason; the file in
    // place is whole whatever moment the program dies.
    void CompactAndReopen();

    // --- SQL helper layer; values are bound in the order of the "?" in sql ---
    QString QueryScalar(CDatabase& db, const QString& sql, const QVariantList& params = {});
    // True when the statement ran; callers that must report a failed write check it.
    bool ExecuteSql(CDatabase& db, const QString& sql, const QVariantList& params = {});
    // True when rows came back; they are then in m_pResult (column c, row r: m_pResult[c][r]).
    bool QueryTable(CDatabase& db, const QString& sql, const QVariantList& params = {});
    void QueryColumn(CDatabase& db, QStringList& out, const QString& sql, const QVariantList& params = {});
    void FillComboBox(CDatabase& db, QComboBox* pBox, const QString& sql, const QVariantList& params = {});
    qint64 FindAnimalId(const QString& rechts, const QString& links, const QString& rasse);
    qint64 MaxAnimalId();
    TIERDATEN GetAnimal(qint64 id);
    // Adds a bare address for a breeder's name not yet in the address book; empty names are
    // no breeder. False when the insert failed (LastError() says why).
    bool AddBreederIfNew(const QString& name);
    int ResultRows() const { return m_pResult.isEmpty() ? 0 : m_pResult[0].size(); }

    // The engine error discarded by the last helper call, empty when it succeeded.
    const QString& LastError() const { return m_strLastError; }

    static QString VariantToString(const QVariant& value);
    // A "%d.%m.%Y" text as a value for a date column: empty or invalid text gives NULL.
    static QVariant DateParam(const QString& text);
    static void DeleteAllColumns(QTreeWidget* pList);
    static QString JoinInList(const QStringList& entries);
    static void SplitTwo(const QString& text, QString& first, QString& second);
    static void SplitThree(const QString& text, QString& first, QString& second, QString& third);
    static void SplitTwoLines(const QString& text, QString& first, QString& rest);

    CDatabase m_db;
    QString m_strDbPath;
    QString m_strVersion;
    int m_nUser = 0;
    QString m_strProgDir; // always ends with "/"
    QString m_strConnect;
    QVector<QStringList> m_pResult;

private:
    void Discard(const CDbError& error, const QString& sql);

    QString m_strLastError;
};
