#pragma once

#include "kit/DocDialog.h"

#include <QString>

class QLineEdit;

// "Impfung gegen:": the names of the five vaccinations, the vaccination list's headings.
class CImpfnamen : public CDocDialog
{
    Q_OBJECT

public:
    explicit CImpfnamen(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void ShowMembers();
    void ReadControls();
    // Stores the names and closes; a failed save keeps the dialog open.
    void OnSave();

    QString m_strName1;
    QString m_strName2;
    QString m_strName3;
    QString m_strName4;
    QString m_strName5;

private:
    QLineEdit* m_apName[5];   // 1035, 1037, 1036, 1039, 1038
};
