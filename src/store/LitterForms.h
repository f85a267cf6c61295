#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The printed litter forms: the litter report for the breeding register and the
// registration of a spotted-breed litter. Nothing of them is stored.

// One young animal on the litter report.
struct ZMLIST
{
    QString gesch;   // "1,0", "0,1" or empty
    QString farbe;
    QString rechts;
    QString links;   // empty while the tattoo is "unbek."
    QString bemerk;  // first line of the short remark
};

// One young animal on the spotted-breed registration.
struct SCHZMLIST
{
    QString gesch;
    QString rechts;  // gathered, not printed
    QString links;
    QString bemerk;
    QString farbe;   // the mark: "gescheckt", "einfarbig" or empty
};

// Head of the litter report; missing parents leave their fields empty.
struct ZMKOPF
{
    QString rasse;   // the breed's abbreviation
    QString ramfarbe;
    QString hasfarbe;
    QString wurfdatum;
    QString ramrechts;
    QString ramlinks;
    QString hasrechts;
    QString haslinks;
};

// Head of the spotted-breed registration.
struct SCHKOPF
{
    QString rasse;
    QString farbe;   // colour of the litter's first animal
    QString wurfdatum;
    QString züchter;
    QString verein;  // the club mark
    QString zuchtjahr;
    QString ramrechts;
    QString ramlinks;
    QString hasrechts;
    QString haslinks;
};

// A young animal taken from the overview: read by its row id, so young that share
// their ears (left ear "unbek.") stay apart.
struct CLitterYoung
{
    qint64 id = -1;
    QString gesch;
    QString rechts;
    QString links;
    QString mark;    // spotted-breed registration only
};

// The rows of one overview column (right ear or sex), the clicked row: the litter is
// the run of rows with a text that holds it, [first, end). A clicked row without text
// starts the run at the row below, which may leave it empty.
QPair<int, int> LitterBlock(const QStringList& keys, int nClicked);

// A litter text "8/6" gives litter size 8 and raised 6; without "/" nothing is changed.
bool SplitWurf(const QString& wurf, QString& size, QString& raised);

// The young of a litter whose tattoos are not known yet: bucks and does, or the raised
// count when neither is given; never more than the form holds.
constexpr int kLitterReportMax = 20;
int TypedLitterSize(int nBucks, int nDoes, int nRaised);
// One row per young with the colour and, when given, the club mark as right ear; bucks
// first, no sex at all when only the raised count was given.
QVector<ZMLIST> TypedLitterRows(int nBucks, int nDoes, int nRaised, const QString& farbe, const QString& clubMark);

// The marks of the spotted-breed registration, cycled by double click.
QString NextMark(const QString& mark);
