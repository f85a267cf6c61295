#pragma once

#include "kit/Screen.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;

// Screen 4: one free text for the whole user database, kept in the settings row.
class CProgNotizen : public CScreen
{
    Q_OBJECT

public:
    explicit CProgNotizen(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;
    bool HasUnsavedInput() const override;
    bool SaveInput() override { return OnSave(); }
    void DiscardInput() override;

    bool OnSave();

    QString m_strNotiz;

    QPlainTextEdit* m_pNotiz = nullptr;  // 1012
    QPushButton* m_pSave = nullptr;      // 1024
};
