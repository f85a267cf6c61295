#pragma once

#include "kit/Screen.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Screen 2: the breeders' address book, and the list of the animals sold to a breeder.
// The name is the key: saving a name that is in the book changes that address.
class CZuechter : public CScreen
{
    Q_OBJECT

public:
    explicit CZuechter(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;
    bool HasUnsavedInput() const override;
    bool SaveInput() override { return OnSave(); }
    void DiscardInput() override { FillAddressList(); }

    void FillAddressList();
    void ClearFields();
    void LoadAddress();
    void ShowMembers();
    void ReadControls();

    // Button and list actions, public so tests can drive them.
    bool OnSave();
    void OnDelete();
    void OnRename();
    void PrintSalesList();

    QString m_strName;
    QString m_strStrasse;
    QString m_strOrt;
    QString m_strTelefon;
    QString m_strHandy;
    QString m_strFax;
    QString m_strEmail;
    QString m_strHomepage;
    QString m_strVerein;
    QString m_strNotiz;

    QTreeWidget* m_pList = nullptr;       // 1000
    QLineEdit* m_pName = nullptr;         // 1050
    QLineEdit* m_pStrasse = nullptr;      // 1051
    QLineEdit* m_pOrt = nullptr;          // 1052
    QLineEdit* m_pTelefon = nullptr;      // 1053
    QLineEdit* m_pHandy = nullptr;        // 1057
    QLineEdit* m_pFax = nullptr;          // 1054
    QLineEdit* m_pEmail = nullptr;        // 1055
    QLineEdit* m_pHomepage = nullptr;     // 1056
    QLineEdit* m_pVerein = nullptr;       // 1058
    QPlainTextEdit* m_pNotiz = nullptr;   // 1012
    QPushButton* m_pDelete = nullptr;     // 1189
    QPushButton* m_pAdd = nullptr;        // 1233
    QPushButton* m_pSales = nullptr;      // 1190

private:
    // Loads the address of the row made current; with typed input it asks first.
    void OnItemChanged(QTreeWidgetItem* pCurrent, QTreeWidgetItem* pPrevious);
    // The question before the address name is loaded; Abbrechen goes back to the row previous.
    void LeaveFor(const QString& name, const QString& previous);
    // Makes the row of that name current without loading it; none for an unknown name.
    void SelectName(const QString& name);
    // The name of the focused row, empty when none is focused.
    QString FocusedName() const;
    QStringList FieldTexts() const;

    // The fields as last shown from the book (or empty), to tell typed input from it.
    QStringList m_shownFields;
};
