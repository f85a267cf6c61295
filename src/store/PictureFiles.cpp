/*
 * Builds the per-user picture file names of an animal and finds which of them lie in the picture
 * folder, accepting differently cased names on disk.
 */
#include "store/PictureFiles.h"

#include <QDir>

QString PictureFileName(int nUser, qint64 id, int slot)
{
    // Slot 1 gives 'b', so user 1's id 123 becomes "1-123b.jpg".
    const QString letter(QChar(u'a' + slot));
    if (nUser >= 1)
        return QStringLiteral("%1-%2%3.jpg").arg(nUser).arg(id).arg(letter);
    return QStringLiteral("%1%2.jpg").arg(id).arg(letter);
}

QString PictureFolder(const QString& progDir)
{
    const QDir dir(progDir);
    // The upper-case folder is taken only when no lower-case one exists.
    if (!dir.exists(QStringLiteral("bilder")) && dir.exists(QStringLiteral("Bilder")))
        return progDir + QStringLiteral("Bilder");
    return progDir + QStringLiteral("bilder");
}

QStringList FindPictureFiles(const QString& progDir, int nUser, qint64 id)
{
    QStringList names;
    for (int slot = 0; slot < kPictureSlots; ++slot)
        names << PictureFileName(nUser, id, slot);

    // One pass over the folder for all six names; the name filters ignore case.
    const QDir folder(PictureFolder(progDir));
    const QStringList found = folder.entryList(names, QDir::Files);
    QStringList paths;
    for (const QString& name : names) {
        QString match;
        for (const QString& candidate : found) {
            // An exact name ends the search; until one appears, the first case-insensitive match
            // is kept.
            if (candidate == name) {
                match = candidate;
                break;
            }
            if (match.isEmpty() && candidate.compare(name, Qt::CaseInsensitive) == 0)
                match = candidate;
        }
        paths << (match.isEmpty() ? QString() : folder.filePath(match));
    }
    return paths;
}
