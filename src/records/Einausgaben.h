#pragma once

#include "kit/Screen.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Screen 16: the breeder's cash book. Lists the entries of a period (both days
// included) with its balance; an entry is identified by its date and description.
class CEinausgaben : public CScreen
{
    Q_OBJECT

public:
    explicit CEinausgaben(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;
    bool HasUnsavedInput() const override;
    bool SaveInput() override { return OnAdd(); }
    void DiscardInput() override;

    void LoadEntries();
    void ShowMembers();
    void ReadControls();

    // Button and field actions, public so tests can drive them.
    bool OnAdd();
    void OnDelete();
    void OnPrint();
    void OnDateKillFocus();
    void OnIncomeKillFocus();
    void OnExpenseKillFocus();
    void OnPeriodChanged();

    QDate m_dtVon;
    QDate m_dtBis;
    QString m_strDatum;
    QString m_strVorgang;
    QString m_strEinnahme;
    QString m_strAusgabe;
    QString m_strGewinn;

    QTreeWidget* m_pList = nullptr;       // 1014
    QDateEdit* m_pVon = nullptr;          // 1107
    QDateEdit* m_pBis = nullptr;          // 1108
    QLineEdit* m_pGewinn = nullptr;       // 1109
    QPushButton* m_pPrint = nullptr;      // 1027
    QLineEdit* m_pDatum = nullptr;        // 1207
    QLineEdit* m_pVorgang = nullptr;      // 1013
    QLineEdit* m_pEinnahme = nullptr;     // 1015
    QLineEdit* m_pAusgabe = nullptr;      // 1016
    QPushButton* m_pAdd = nullptr;        // 1024
    QPushButton* m_pDelete = nullptr;     // 1025

private:
    void OnItemChanged();
    void ClearEntry();
    // The entry fields with amounts as they read, so "" and "0,00" are the same.
    QStringList EntryTexts() const;
    void MarkEntryShown() { m_shownEntry = EntryTexts(); }

    // The entry fields as last shown from the book (or empty), to tell typed input from it.
    QStringList m_shownEntry;
};
