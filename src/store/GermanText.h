#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Order of names as a German reader expects it: "Ärmel" beside "Armin", not after "Zander",
// and without regard to case. Negative, zero or positive like strcmp.
int CompareGerman(const QString& a, const QString& b);

// The positions of texts in German order (as CompareGerman); each text's collation key
// is made once, so long lists sort without a collator call per comparison.
QVector<int> GermanOrder(const QStringList& texts);
