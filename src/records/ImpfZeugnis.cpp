/*
 * Builds the vaccination certificate for the marked animals from its heading text and the
 * impfzeugnis.lst print project.
 */
#include "records/ImpfZeugnis.h"

CImpfZeugnis::CImpfZeugnis(CVidovuzevDoc* pDoc, QWidget* parent)
    : CMarkedAnimalsForm(pDoc,
                         QString::fromUtf8("Impfzeugnis (Rasse und Jahrgang werden in der Vidovuzevübersicht ausgewählt)"),
                         QStringLiteral("impfzeugnis.lst"), parent)
{
}
