#pragma once

#include <QString>
#include <QVector>

class CDatabase;

// One animal of the hand-over receipt or the vaccination certificate.
struct CFormAnimal
{
    bool bHaesin = false;
    QString rechts;
    QString links;

    // "1,0" for a buck, "0,1" for a doe.
    QString Gesch() const { return bHaesin ? QStringLiteral("0,1") : QStringLiteral("1,0"); }
    // The list's text: sex, right ear and left ear, each two blanks apart.
    QString Entry() const { return Gesch() + QStringLiteral("  ") + rechts + QStringLiteral("  ") + links; }
};

// The breeder the forms are printed for; texts are empty when unknown.
struct CFormBreeder
{
    QString name;
    QString straße;
    QString ort;
};

// What the hand-over receipt and the vaccination certificate read. Throws CDbError.
class CReceiptStore
{
public:
    explicit CReceiptStore(CDatabase& db);

    // The parent animals of a breed: bucks first, then by right ear and left-ear key.
    QVector<CFormAnimal> Parents(const QString& rasse) const;
    // The young animals of a breed and breeding year, by right ear, left-ear key, birth
    // and mother. An animal taken into the parent list stands in both lists.
    QVector<CFormAnimal> Young(const QString& rasse, int year) const;
    // The user's own breeder name from the settings and its address from the book;
    // a missing settings row or address leaves the texts empty.
    CFormBreeder Breeder() const;

private:
    QVector<CFormAnimal> Animals(const QString& sql, const QString& rasse) const;

    CDatabase& m_db;
};
