/*
 * Converts the start-picture choice to and from its profile text and keeps that text in the
 * per-user QSettings store. Parse and Text do the converting; ReadProfile and WriteProfile only
 * move the raw text.
 */
#include "store/StartPictureChoice.h"

#include <QSettings>

namespace {

const char* const kCompany = "Brantel";
const char* const kApplication = "Vidovuzev";
// The slash makes QSettings store Startbild inside the group "Tovik 5".
const char* const kKey = "Tovik 5/Startbild";

} // namespace

CStartPictureChoice CStartPictureChoice::Parse(const QString& text, int nCount)
{
    CStartPictureChoice choice;
    // Keywords match exactly, without trimming or case folding.
    if (text == QLatin1String("eigen")) {
        choice.kind = EKind::Eigen;
        return choice;
    }
    if (text == QLatin1String("zufall")) {
        choice.kind = EKind::Zufall;
        return choice;
    }
    bool bNumber = false;
    const int n = text.trimmed().toInt(&bNumber);
    // With nCount 10, "12" or "abc" leaves the default picture 1, while " 3 " gives 3.
    if (bNumber && n >= 1 && n <= nCount)
        choice.nNumber = n;
    return choice;
}

QString CStartPictureChoice::Text() const
{
    switch (kind) {
    case EKind::Eigen:
        return QStringLiteral("eigen");
    case EKind::Zufall:
        return QStringLiteral("zufall");
    case EKind::Number:
        break;
    }
    return QString::number(nNumber);
}

QString CStartPictureChoice::ReadProfile()
{
    const QSettings profile{QLatin1String(kCompany), QLatin1String(kApplication)};
    return profile.value(QLatin1String(kKey), QStringLiteral("1")).toString();
}

void CStartPictureChoice::WriteProfile(const QString& text)
{
    QSettings profile{QLatin1String(kCompany), QLatin1String(kApplication)};
    profile.setValue(QLatin1String(kKey), text);
}
