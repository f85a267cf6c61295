#pragma once

#include <QDialog>
#include <QString>

class CVidovuzevDoc;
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

    // Renames a personal breed everywhere the name is stored (personal list,
    // animals, matings, settings) in one transaction. Empty result: done;
    // otherwise the German reason, and nothing changed.
    static QString RenameBreed(CVidovuzevDoc* pDoc, const QString& oldName, const QString& newName,
                               const QString& shortName);
    // Renames a breeder of the address book everywhere the name is stored
    // (addresses, animals as breeder and buyer, Angora owners, settings) in one transaction.
    static QString RenameBreeder(CVidovuzevDoc* pDoc, const QString& oldName, const QString& newName);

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
