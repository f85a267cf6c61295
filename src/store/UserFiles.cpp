/*
 * Manages the user database files in the program directory's "daten" folder, where a user's number
 * is taken from their file name. Whether a user exists is checked against the file system on every
 * call; no list is kept. Entries opens each existing file read-only to read the breeder name from
 * its settings. CreateFrom takes the lowest free number, opens the source, writes a copy into
 * "daten" and moves it onto the user's path, removing the copy if the move fails.
 */
#include "store/UserFiles.h"
#include "store/DatabaseFiles.h"
#include "store/SettingsStore.h"
#include "db/Database.h"

#include <QFileInfo>
#include <QTemporaryDir>

QString CUserEntry::Text() const
{
    // An unreadable file is shown by its number, since no name could be read.
    if (!error.isEmpty())
        return QStringLiteral("Benutzer %1 (Datei nicht lesbar)").arg(nNumber);
    return name.isEmpty() ? QStringLiteral("Benutzer %1").arg(nNumber) : name;
}

CUserFiles::CUserFiles(const QString& progDir, const QString& connect)
    : m_strProgDir(progDir), m_strConnect(connect)
{
}

QString CUserFiles::GetUserPath(int nNumber) const
{
    // Only number 1 has no digit in its name; 3 gives "daten/tovik3.mdb". The program directory is
    // joined without a separator, so it must end with one.
    if (nNumber == 1)
        return m_strProgDir + QStringLiteral("daten/tovik.mdb");
    return m_strProgDir + QStringLiteral("daten/tovik%1.mdb").arg(nNumber);
}

QString CUserFiles::TemplatePath() const
{
    return m_strProgDir + QStringLiteral("daten/neu.mdb");
}

int CUserFiles::NumberOf(const QString& path) const
{
    for (int n = 1; n <= kMaxUsers; ++n) {
        // The first user whose path names the same file wins.
        if (CDatabaseFiles::SameFile(path, GetUserPath(n)))
            return n;
    }
    return 0;
}

QString CUserFiles::GetUserName(const QString& path) const
{
    CDatabase file;
    // Errors from opening or from reading the settings go to the caller; Entries catches them.
    file.OpenReadOnly(path, m_strConnect);
    return CSettingsStore(file).Get().züchter;
}

QVector<CUserEntry> CUserFiles::Entries() const
{
    QVector<CUserEntry> entries;
    for (int n = 1; n <= kMaxUsers; ++n) {
        CUserEntry entry;
        entry.nNumber = n;
        entry.path = GetUserPath(n);
        // Missing numbers are skipped, so the list can have gaps, for example users 1 and 3 only.
        if (!QFileInfo::exists(entry.path))
            continue;
        try {
            entry.name = GetUserName(entry.path);
        } catch (const CDbError& e) {
            // The user is still listed, with the reason instead of the name.
            entry.error = e.Text();
        }
        entries << entry;
    }
    return entries;
}

int CUserFiles::Count() const
{
    int count = 0;
    for (int n = 1; n <= kMaxUsers; ++n)
        count += QFileInfo::exists(GetUserPath(n)) ? 1 : 0;
    return count;
}

int CUserFiles::FreeNumber() const
{
    for (int n = 1; n <= kMaxUsers; ++n) {
        if (!QFileInfo::exists(GetUserPath(n)))
            return n;
    }
    return 0;
}

int CUserFiles::CreateFromTemplate()
{
    return CreateFrom(TemplatePath());
}

int CUserFiles::TakeOver(const QString& source)
{
    return CreateFrom(source);
}

int CUserFiles::CreateFrom(const QString& source)
{
    // The number is taken before anything is copied, so a full installation fails without writing
    // a file.
    const int nNumber = FreeNumber();
    if (nNumber == 0)
        throw CDbError(QStringLiteral("Es bestehen schon %1 Benutzer.").arg(kMaxUsers));
    // The scratch directory lives until the method returns.
    const QTemporaryDir scratch;
    CDatabase file;
    CDatabaseFiles::OpenUserDatabase(file, source, m_strConnect, scratch);
    const QString copy = CDatabaseFiles::WriteCopy(file, m_strProgDir + QStringLiteral("daten"), m_strConnect);
    try {
        CDatabaseFiles::Move(copy, GetUserPath(nNumber), false);
    } catch (const CDbError&) {
        // The copy written into "daten" is removed again so that a failed move leaves no extra
        // file.
        CDatabaseFiles::Remove(copy);
        throw;
    }
    return nNumber;
}

void CUserFiles::Remove(int nNumber)
{
    // The main user is refused before any file is touched.
    if (nNumber == 1)
        throw CDbError(QStringLiteral("Der Hauptbenutzer kann nicht gelöscht werden!"));
    if (!CDatabaseFiles::Remove(GetUserPath(nNumber)))
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht gelöscht werden.").arg(GetUserPath(nNumber)));
}
