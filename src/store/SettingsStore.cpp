/*
 * Reads and writes the single settings row with id 1 of a user's database. Get and IsWhiteWool
 * read it, Save updates every field but the notes, and SaveNotes writes the notes alone, creating
 * the row when it is missing.
 */
#include "store/SettingsStore.h"
#include "db/Database.h"

CSettingsStore::CSettingsStore(CDatabase& db) : m_db(db) {}

CSettingsRecord CSettingsStore::Get() const
{
    CSettingsRecord s;
    const CDbRows rows = m_db.Query(QString::fromUtf8(
        "SELECT rechts, züchter, rasse, angora, angorafarbe, hbnr, landesv, notiz FROM Einstellungen WHERE id=1"));
    if (rows.IsEmpty())
        return s;
    const QVariantList& r = rows.rows[0];
    s.rechts = r.value(0).toString();
    s.züchter = r.value(1).toString();
    s.rasse = r.value(2).toString();
    // Any non-zero stored value counts as Angora.
    s.bAngora = r.value(3).toInt() != 0;
    s.nAngoraFarbe = r.value(4).toInt();
    s.hbnr = r.value(5).toString();
    s.landesv = r.value(6).toString();
    s.notiz = r.value(7).toString();
    return s;
}

bool CSettingsStore::IsWhiteWool() const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT angorafarbe FROM Einstellungen WHERE id=1"));
    // Only a stored 0 means white wool; a missing row gives false.
    return !rows.IsEmpty() && rows.rows[0].value(0).toInt() == 0;
}

void CSettingsStore::Save(const CSettingsRecord& s)
{
    // The UPDATE changes nothing when the row with id 1 is missing.
    m_db.Execute(QString::fromUtf8("UPDATE Einstellungen SET rechts=?, züchter=?, rasse=?, angora=?, angorafarbe=?, "
                                   "hbnr=?, landesv=? WHERE id=1"),
                 {s.rechts, s.züchter, s.rasse, s.bAngora ? 1 : 0, s.nAngoraFarbe, s.hbnr, s.landesv});
}

void CSettingsStore::SaveNotes(const QString& notiz)
{
    // A file that lost its settings row gets it back rather than losing the notes.
    m_db.Execute(QStringLiteral("INSERT INTO Einstellungen (id, notiz) VALUES (1, ?) "
                                "ON CONFLICT (id) DO UPDATE SET notiz=excluded.notiz"),
                 {notiz});
}
