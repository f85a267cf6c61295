#pragma once

#include "kit/DocDialog.h"

// Compacts, backs up and restores the open user's database.
class CDatensicherung : public CDocDialog
{
    Q_OBJECT

public:
    CDatensicherung(QWidget* parent, CVidovuzevDoc* pDoc);

    // True once the data were replaced by a backup: no screen may keep what it showed.
    bool Restored() const { return m_bRestored; }

public slots:
    void OnCompact();
    void OnBackup();
    void OnRestore();

private:
    bool m_bRestored = false;
};
