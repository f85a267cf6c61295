#pragma once

#include "kit/Screen.h"
#include "kit/AnimalCollector.h"
#include "store/IdMap.h"

#include <QString>
#include <QVector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// Screen 15: animals handed to other breeders through export files. In export mode the
// animals clicked in the overview are collected and written into a new file; in import mode
// the animals of a chosen file are listed and taken over into the user's database.
class CExportTovik : public CScreen, public CAnimalCollector
{
    Q_OBJECT

public:
    explicit CExportTovik(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;
    // Adds the clicked animal to the export list.
    void TakeAnimal(const CAnimalPick& pick) override;
    bool CollectsAnimals() const override { return !m_bImportMode; }

    // The main frame's "&Export": export mode with an empty list.
    void StartExport();
    // The main frame's "&Import", after it set m_bImportMode: asks for a file and lists its animals.
    void OpenImportFile();
    void OnExecute();
    void OnRemoveMarked();
    // True when the file was written, or taken over; a failure says so and changes nothing.
    bool Export();
    bool Import();

    void ShowMembers();
    void ReadControls();

    QString m_strFilter;
    QString m_strDefExt;
    QString m_strConnect;          // the export files' password
    QVector<qint64> m_animalIds;   // entry i of the list is animal i
    bool m_bImportMode = false;
    QString m_strImportPath;       // empty: no file chosen
    CIdMap m_idMap;                // of the last export or import
    bool m_bMitBewertungen = true;
    bool m_bMitAbstammung = true;
    bool m_bMitAngoradaten = true;
    QString m_strCaption;

    QLabel* m_pCaption = nullptr;        // 1103
    QListWidget* m_list = nullptr;       // 1087
    QPushButton* m_pRemove = nullptr;    // 1059
    QCheckBox* m_pAbstammung = nullptr;  // 1084
    QCheckBox* m_pBewertungen = nullptr; // 1085
    QCheckBox* m_pAngora = nullptr;      // 1086
    QPushButton* m_pExecute = nullptr;   // 1088

private:
    // Why path must not be written, empty when it may.
    QString RefusedTarget(const QString& path) const;
    // Fills a copy of the template beside path and puts it in place of path. Throws CDbError.
    void WriteExportFile(const QString& path);
    void ClearList();
};
