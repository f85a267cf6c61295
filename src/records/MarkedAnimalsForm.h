#pragma once

#include "kit/Screen.h"
#include "store/ReceiptStore.h"

#include <QVector>

#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

// The body shared by the hand-over receipt and the vaccination certificate: the
// parent and young animals of the overview's breed and breeding year, marked with
// Ctrl or Shift, printed with a vaccination date in two numbered columns of 40
// under the breeder's name and address. Nothing is stored.
class CMarkedAnimalsForm : public CScreen
{
    Q_OBJECT

public:
    // strCaption: the screen's caption; strProject: its report project in "listen".
    CMarkedAnimalsForm(CVidovuzevDoc* pDoc, const QString& strCaption, const QString& strProject,
                       QWidget* parent = nullptr);

    // Lists the parents, an empty separator entry and the young animals anew.
    void RefreshView() override;

    void ShowMembers();
    void ReadControls();

    void OnDateKillFocus();
    void OnPrint();

    QListWidget* m_list;            // 1014
    QString m_strImpfdatum;         // 1207, at most 10 characters
    QPushButton* m_pBtnDrucken;

private:
    // The marked animals in list order; the separator is no animal.
    QVector<CFormAnimal> MarkedAnimals() const;

    QString m_strProject;
    QLineEdit* m_pImpfdatum;
    QVector<std::optional<CFormAnimal>> m_entries; // one per list entry; the separator has none
};
