#include "register/VidovuzevUebersicht.h"
#include "controls/QuickList.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

bool UEBERSICHTZEILE::IsAnimalRow() const
{
    return !cols[0].isEmpty() || cols[2] == QLatin1String("unbek.");
}

CVidovuzevUebersicht::CVidovuzevUebersicht(CVidovuzevDoc* pDoc, QWidget* parent)
    : CXFormView(pDoc, parent)
{
    m_list = new CQuickList(this);
    m_cbRasse = new QComboBox(this);
    m_cbJahr = new QComboBox(this);
}

void CVidovuzevUebersicht::RefreshView() { CXFormView::RefreshView(); }
void CVidovuzevUebersicht::FillList() {}
void CVidovuzevUebersicht::FillBreedCombo() {}
void CVidovuzevUebersicht::FillYearCombo() {}
void CVidovuzevUebersicht::UpdateCounts() {}
void CVidovuzevUebersicht::RefreshAfterSave() {}
void CVidovuzevUebersicht::ShowMembers() {}
void CVidovuzevUebersicht::ReadControls() {}
int CVidovuzevUebersicht::FocusedRow() const { return m_list->GetFocusedItem(); }
bool CVidovuzevUebersicht::IsAnimalSelected() const { return false; }
QString CVidovuzevUebersicht::StatusCondition(int) { return {}; }
int CVidovuzevUebersicht::CurrentScreen() const { return 0; }
CXFormView* CVidovuzevUebersicht::Screen(int) const { return nullptr; }
void CVidovuzevUebersicht::ShowScreen(int) {}
void CVidovuzevUebersicht::LoadIntoSheet(int) {}
void CVidovuzevUebersicht::SelectSheetFirstTab() {}
void CVidovuzevUebersicht::OnGetItemData(QLITEMDATA*) {}
void CVidovuzevUebersicht::OnListItemChanged(int) {}
void CVidovuzevUebersicht::OnListClick(int) {}
void CVidovuzevUebersicht::OnFilterChanged() {}
void CVidovuzevUebersicht::OnBreedChanged() {}
void CVidovuzevUebersicht::RefreshScreenOnShow() {}
