#pragma once

#include <QString>

// The start picture chosen in the per-user profile entry "Startbild": the own picture,
// a random library picture, or library picture n (1 to the library's count).
class CStartPictureChoice
{
public:
    enum class EKind { Eigen, Zufall, Number };

    // "eigen", "zufall" or a picture number; any other value, a number outside 1 to
    // nCount included, means picture 1, so the start screen always has a picture.
    static CStartPictureChoice Parse(const QString& text, int nCount);
    // The profile's text for the choice.
    QString Text() const;

    // The stored choice as text; "1" when there is none.
    static QString ReadProfile();
    static void WriteProfile(const QString& text);

    EKind kind = EKind::Number;
    int nNumber = 1; // with EKind::Number
};
