/*
 * Turns SQLite result codes and system file errors into German sentences for the user, logging the
 * original code or text with qWarning first. Engine codes are mapped by their primary code,
 * extended constraint codes are told apart, and "no such table/column" texts keep the missing
 * name. File errors share one errno table: a text from Qt is matched back to its errno by
 * comparing it with strerror in the process locale and in the C locale, and that errno picks the
 * sentence. Anything unmatched gets a general sentence.
 */
#include "db/ErrorText.h"

#include <QDebug>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <locale.h>
#include <sqlite3.h>

namespace {

// "no such table: Angora" names what is missing; the name is worth keeping.
QString Missing(const QString& original)
{
    // Anchored at both ends, so the whole engine text must have this form; any other text yields
    // an empty string and the caller's general sentence.
    static const QRegularExpression missing(QStringLiteral("^no such (table|column): (.+)$"));
    const QRegularExpressionMatch match = missing.match(original);
    if (!match.hasMatch())
        return QString();
    // Example: "no such column: notiz" captures "column" and "notiz" and yields the sentence
    // naming the Spalte „notiz“.
    const QString what = match.captured(1) == QLatin1String("table") ? QStringLiteral("Tabelle")
                                                                    : QStringLiteral("Spalte");
    return QString::fromUtf8("Die %1 „%2“ fehlt in der Datenbank.").arg(what, match.captured(2));
}

QString PrimaryReason(int nCode, const QString& original)
{
    // The low byte of an extended code is its primary code, so SQLITE_CONSTRAINT_UNIQUE (2067)
    // lands on SQLITE_CONSTRAINT (19) here; a primary code passes through unchanged.
    switch (nCode & 0xff) {
    case SQLITE_ERROR: {
        const QString missing = Missing(original);
        return missing.isEmpty() ? QString::fromUtf8("Die Datenbank hat die Anweisung nicht ausgeführt.") : missing;
    }
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QString::fromUtf8("Der Zugriff auf die Datenbank wurde verweigert.");
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
        return QString::fromUtf8("Der Datenbankzugriff wurde abgebrochen.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QString::fromUtf8("Die Datenbank wird gerade von einem anderen Programm benutzt.");
    case SQLITE_NOMEM:
        return QString::fromUtf8("Der Arbeitsspeicher reicht nicht aus.");
    case SQLITE_READONLY:
        return QString::fromUtf8("Die Datenbank ist schreibgeschützt.");
    case SQLITE_IOERR:
        return QString::fromUtf8("Die Datenbankdatei konnte nicht gelesen oder geschrieben werden.");
    case SQLITE_CORRUPT:
        return QString::fromUtf8("Die Datenbankdatei ist beschädigt.");
    case SQLITE_FULL:
        return QString::fromUtf8("Der Datenträger ist voll.");
    case SQLITE_CANTOPEN:
        return QString::fromUtf8("Die Datenbankdatei kann nicht geöffnet werden.");
    case SQLITE_SCHEMA:
        return QString::fromUtf8("Der Aufbau der Datenbank hat sich während des Zugriffs geändert.");
    case SQLITE_TOOBIG:
        return QString::fromUtf8("Ein Wert ist zu groß für die Datenbank.");
    case SQLITE_CONSTRAINT:
        // The inner switch compares the full code, so only extended codes pick a specific
        // sentence; a bare primary SQLITE_CONSTRAINT takes the general default.
        switch (nCode) {
        case SQLITE_CONSTRAINT_TRIGGER:
            return original; // raised with its own text
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return QString::fromUtf8("Ein solcher Eintrag besteht schon.");
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            return QString::fromUtf8("Der Eintrag hängt mit anderen Daten zusammen.");
        case SQLITE_CONSTRAINT_NOTNULL:
            return QString::fromUtf8("Ein nötiger Wert fehlt.");
        default:
            return QString::fromUtf8("Die Daten verletzen eine Regel der Datenbank.");
        }
    case SQLITE_MISMATCH:
        return QString::fromUtf8("Ein Wert hat nicht die Art, die die Datenbank erwartet.");
    case SQLITE_NOTADB:
        return QString::fromUtf8("Die Datei ist keine Datenbank.");
    default:
        // Codes without a sentence show the number exactly as passed in, extended bits included.
        return QString::fromUtf8("Fehler der Datenbank (Nummer %1).").arg(nCode);
    }
}

} // namespace

QString EngineReason(int nCode, const QString& original)
{
    // The log keeps the exact code and the engine's text that the returned sentence hides.
    qWarning().noquote() << "SQLite" << nCode << original;
    return PrimaryReason(nCode, original);
}

namespace {

struct SFileReason
{
    int nErrno;
    const char* text;
};

// One row per errno; EACCES and EPERM share a sentence. FileReason(QString) walks this table in
// order and returns on the first errno whose text matches.
const SFileReason kFileReasons[] = {
    {EACCES, "Zugriff verweigert."},
    {EPERM, "Zugriff verweigert."},
    {ENOENT, "Die Datei oder der Ordner besteht nicht."},
    {EISDIR, "Das ist ein Ordner, keine Datei."},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
    {EEXIST, "Die Datei besteht schon."},
    {ENOTEMPTY, "Der Ordner ist nicht leer."},
    {ENOSPC, "Der Datenträger ist voll."},
    {EFBIG, "Die Datei ist zu groß."},
    {EDQUOT, "Der zugeteilte Speicherplatz ist aufgebraucht."},
    {EROFS, "Der Datenträger ist schreibgeschützt."},
    {ENAMETOOLONG, "Der Dateiname ist zu lang."},
    {EIO, "Ein- oder Ausgabefehler."},
    {EMFILE, "Zu viele offene Dateien."},
    {EBUSY, "Die Datei wird gerade benutzt."},
};

QString GermanFileReason(int nErrno)
{
    for (const SFileReason& reason : kFileReasons) {
        if (reason.nErrno == nErrno)
            return QString::fromUtf8(reason.text);
    }
    // Also reached for 0 and for any errno not listed in the table.
    return QString::fromUtf8("Die Datei konnte nicht gelesen oder geschrieben werden.");
}

} // namespace

QString FileReason(const QString& original)
{
    qWarning().noquote() << "file:" << original;
    // Qt refuses a folder itself; other texts come from the C library and tell the cause.
    if (original == QLatin1String("file to open is a directory"))
        return QString::fromUtf8("Das ist ein Ordner, keine Datei.");
    // Qt gives some reasons in English whatever the locale, as the C locale's texts.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    // Each errno's text is built in the process locale and in the C locale, so both a localized
    // system text and Qt's English one map back to the same errno; if newlocale failed, only the
    // process-locale text is tried.
    for (const SFileReason& reason : kFileReasons) {
        if (original == QString::fromLocal8Bit(std::strerror(reason.nErrno))
            || (cLocale && original == QString::fromLocal8Bit(strerror_l(reason.nErrno, cLocale))))
            return GermanFileReason(reason.nErrno);
    }
    // No text matched; 0 is not in the table, so this yields the general read-or-write sentence.
    return GermanFileReason(0);
}

QString FileReason(int nErrno)
{
    // The log shows the system text in the process locale; the user still sees the sentence from
    // the table.
    qWarning().noquote() << "file:" << QString::fromLocal8Bit(std::strerror(nErrno));
    return GermanFileReason(nErrno);
}
