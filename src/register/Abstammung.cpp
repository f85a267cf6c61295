#include "register/Abstammung.h"

#include "register/Pedigree.h"

CAbstammung::CAbstammung(CVidovuzevDoc* pDoc, QWidget* parent)
    : CXDialog(parent, pDoc)
    , m_Tiere(Pedigree::EmptyPedigree(Pedigree::kSmall))
{
}

void CAbstammung::LoadPedigree() {}
void CAbstammung::SelectPosition(int n) { m_nPosition = n; }
void CAbstammung::CopyPosition(int) {}
void CAbstammung::LoadIntoMasterData() {}
bool CAbstammung::Save() { return false; }
void CAbstammung::reject() {}
bool CAbstammung::eventFilter(QObject* watched, QEvent* event) { return CXDialog::eventFilter(watched, event); }
