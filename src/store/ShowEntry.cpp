/*
 * Computes the show entry form's fees and turns the form into the name-value pairs its print fills
 * in. ComputeFees reads the typed prices and counts into the shown sums and the total.
 * ShowEntryVariables and ShowEntryFields map a CShowEntry and each animal row to variable names,
 * and ShowEntrySample fills every one so the variables can be named before a real print.
 */
#include "store/ShowEntry.h"
#include "store/NumText.h"

#include <optional>

CFees ComputeFees(const std::array<CFeeInput, kFeeRows>& rows)
{
    CFees fees;
    double total = 0.0;
    for (int i = 0; i < kFeeRows; ++i) {
        const std::optional<double> preis = ReadAmount(rows[i].preis);
        // An unreadable price leaves its sum empty, adds nothing to the total and is reported to
        // the caller by its 0-based row.
        if (!preis) {
            fees.unreadable.append(i);
            continue;
        }
        // Row 0 with price "2,5" and count "3 Tiere" gives 2.5 × 3 = 7.5, shown as "7,50"; an
        // empty count multiplies by 0.
        const double sum = i < kCountedFeeRows ? *preis * ToIntLeading(rows[i].anzahl) : *preis;
        fees.gesamt[i] = AmountText(sum);
        // The total adds what the sums show, cent for cent.
        total += ReadAmount(fees.gesamt[i]).value_or(0.0);
    }
    // A total of zero prints empty, as the sums do.
    fees.total = AmountText(total);
    return fees;
}

QVector<QPair<QString, QString>> ShowEntryVariables(const CShowEntry& entry)
{
    const QString blank = QStringLiteral(" ");
    QVector<QPair<QString, QString>> variables;
    for (int i = 0; i < kFeeRows; ++i) {
        // Variable names are numbered 1 to 7, though the rows count from 0.
        const QString n = QString::number(i + 1);
        variables.append({QStringLiteral("anzahl") + n, blank + entry.anzahl[i]});
        // A price typed "2.5" and printed before leaving its field still prints "2,50".
        variables.append({QStringLiteral("preis") + n, blank + AmountTextOf(entry.preis[i])});
        variables.append({QStringLiteral("gesamt") + n, blank + entry.gesamt[i]});
    }
    const auto bank = [&entry](const QString& value) { return entry.bLastschrift ? value : QString(); };
    // The texts from am through straße carry a trailing blank; the others, total included, are
    // taken as they are.
    variables.append({
        {QStringLiteral("total"), entry.total},
        {QStringLiteral("am"), entry.am + blank},
        {QStringLiteral("in"), entry.in + blank},
        {QStringLiteral("art"), entry.art + blank},
        {QStringLiteral("lokal"), entry.lokal + blank},
        {QStringLiteral("aussteller"), entry.aussteller + blank},
        {QStringLiteral("telefon"), entry.telefon + blank},
        {QString::fromUtf8("straße"), entry.strasse + blank},
        {QStringLiteral("wohnort"), entry.wohnort},
        {QStringLiteral("Rasse"), entry.rasse},
        {QStringLiteral("Farbe"), entry.farbe},
        {QStringLiteral("verein"), entry.verein},
        {QStringLiteral("lastschrifterlaubt"), entry.bLastschrift ? QStringLiteral("ja") : QStringLiteral("nein")},
        {QStringLiteral("meldeschluss"), entry.meldeschluss},
        {QStringLiteral("infoaussteller"), entry.infoAussteller},
        {QStringLiteral("konto"), bank(entry.konto)},
        {QStringLiteral("blz"), bank(entry.blz)},
        {QStringLiteral("bank"), bank(entry.bank)},
        {QStringLiteral("kontoinhaber"), bank(entry.kontoinhaber)},
    });
    return variables;
}

QVector<QPair<QString, QString>> ShowEntryFields(const std::array<QString, kShowEntryColumns>& tier)
{
    // Index 0 to 4 of the row map to the five field names in the grid's column order.
    return {
        {QStringLiteral("gesch"), tier[0]},
        {QStringLiteral("kennzeichen"), tier[1]},
        {QStringLiteral("eigzucht"), tier[2]},
        {QStringLiteral("zuchtgruppe"), tier[3]},
        {QStringLiteral("verkauf"), tier[4]},
    };
}

CShowEntry ShowEntrySample()
{
    CShowEntry sample;
    const QString text = QStringLiteral("Muster");
    for (QString* field : {&sample.am, &sample.in, &sample.art, &sample.lokal, &sample.aussteller, &sample.wohnort,
                           &sample.strasse, &sample.verein, &sample.telefon, &sample.rasse, &sample.farbe,
                           &sample.konto, &sample.blz, &sample.bank, &sample.kontoinhaber, &sample.meldeschluss,
                           &sample.infoAussteller})
        *field = text;
    // Direct debit is ticked, so the bank variables print the sample as well.
    sample.bLastschrift = true;
    for (int i = 0; i < kFeeRows; ++i) {
        sample.anzahl[i] = QStringLiteral("1");
        sample.preis[i] = QStringLiteral("1,00");
        sample.gesamt[i] = QStringLiteral("1,00");
    }
    // Seven rows of 1,00 make the sample total 7,00.
    sample.total = QStringLiteral("7,00");
    // All twelve animal rows get the same sample values.
    for (auto& tier : sample.tiere)
        tier = {QStringLiteral("1,0"), QStringLiteral("A1  123"), QStringLiteral("j"), QStringLiteral("1"),
                QStringLiteral("20,00")};
    return sample;
}
