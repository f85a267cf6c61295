#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

// Asks for a new name (and, for breeds, a short name). The opener sets the
// members before exec() and reads m_strNew and m_strShort after OK.
class CUmbenennen : public QDialog
{
    Q_OBJECT

public:
    explicit CUmbenennen(QWidget* parent = nullptr);

    int exec() override;
    // Puts the members into the fields; exec does it first.
    void ShowMembers();

    bool m_bShortName = false;
    QString m_strOld;
    QString m_strNew;
    QString m_strShort;

    QLineEdit* m_pOld = nullptr;    // 1061
    QLineEdit* m_pNew = nullptr;    // 1060
    QLineEdit* m_pShort = nullptr;  // 1062

private:
    void OnRename();

    QLabel* m_pShortLabel = nullptr; // 1083
};
