/*
 * Gives CMarkedAnimalsForm this screen's title and the file name abgabebeleg.lst; everything else
 * is the base class's.
 */
#include "records/Abgabebeleg.h"

CAbgabebeleg::CAbgabebeleg(CVidovuzevDoc* pDoc, QWidget* parent)
    : CMarkedAnimalsForm(pDoc,
                         QString::fromUtf8("Abgabebeleg (Rasse und Jahrgang werden in der Vidovuzevübersicht ausgewählt)"),
                         QStringLiteral("abgabebeleg.lst"), parent)
{
}
