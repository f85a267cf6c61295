#pragma once

#include <QString>

// Order of names as a German reader expects it: "Ärmel" beside "Armin", not after "Zander",
// and without regard to case. Negative, zero or positive like strcmp.
int CompareGerman(const QString& a, const QString& b);
