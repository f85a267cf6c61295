#include "register/Jungtier.h"

#include <QKeyEvent>

CJungtier::CJungtier(CVidovuzevDoc* pDoc, QWidget* parent) : CXFormView(pDoc, parent)
{
}

void CJungtier::RefreshView()
{
    CXFormView::RefreshView();
}

void CJungtier::SelectParents() {}
void CJungtier::ShowMembers() {}
void CJungtier::ReadControls() {}
void CJungtier::FillParentLists() {}
void CJungtier::RebuildYoungList() {}
void CJungtier::OnNext() {}
bool CJungtier::Save() { return false; }
int CJungtier::LitterBreedingYear(const QString&) { return 0; }
QString CJungtier::ProposeLeftEar(const QString&, const QString&) { return {}; }
QString CJungtier::NextLeftEar(const QString& links, const QString&) { return links; }
void CJungtier::keyPressEvent(QKeyEvent* event) { CXFormView::keyPressEvent(event); }
void CJungtier::OnDateKillFocus() {}
void CJungtier::OnYoungSelChange() {}
QString CJungtier::ProposeLeftEar(const QString&) { return {}; }
