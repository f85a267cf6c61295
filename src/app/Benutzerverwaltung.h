#pragma once

#include "kit/DocDialog.h"

#include <QStringList>
#include <QVector>

class QListWidget;
class QPushButton;

// The user dialog: lists the users' databases by their breeder and opens, creates,
// takes over or deletes one. While the open user has been deleted and no other opened,
// the dialog cannot be left but through "Öffnen".
class CBenutzerverwaltung : public CDocDialog
{
    Q_OBJECT

public:
    CBenutzerverwaltung(QWidget* parent, CVidovuzevDoc* pDoc);

    void FillList();
    // At start a single user is not asked.
    bool SkipsAtStart() const { return m_nMode == 1 && m_paths.size() == 1; }

    QListWidget* m_list;
    QStringList m_paths;    // the file of each list entry
    int m_nMode = 0;        // 1 at start, 0 from the menu

public slots:
    void OnOpen();
    void OnNewUser();
    void OnTakeOver();
    void OnDelete();
    void reject() override;

private:
    bool UserLimitReached();
    // Opens path as the document's database; on failure the database before stays open.
    bool OpenUser(const QString& path, int nNumber);

    QVector<int> m_numbers; // the user number of each list entry
};
