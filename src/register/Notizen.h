#pragma once

#include "controls/Picture.h"
#include "controls/InputSnapshot.h"
#include "controls/UnsavedInput.h"
#include "kit/DocDialog.h"
#include "store/PictureFiles.h"

class CPzlButton;
class CXTabCtrl;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

// The notes-and-pictures page of the property sheet: free notes, the breeder the animal
// was sold to, and six pictures in the picture folder. A picture takes effect at once;
// "Speichern" stores only the notes and the buyer.
class CNotizen : public CDocDialog, public CUnsavedInput
{
    Q_OBJECT

public:
    explicit CNotizen(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Shows m_nTierId's notes, buyer and pictures; unsaved input is dropped.
    void LoadNotes();
    // Stores notes and buyer; true when stored. A failure is reported and keeps the input.
    bool OnSave();

    // Typed input not stored yet (CUnsavedInput).
    bool HasUnsavedInput() const override;
    bool SaveInput() override;
    void DiscardInput() override;
    // What the page shows now counts as stored.
    void MarkUnchanged();
    // A slot with a picture opens it enlarged (where it can be deleted); an empty slot
    // lets the user choose a picture for it.
    void OnPicture(int slot);
    void RefreshPictures();

    void ShowMembers();
    void ReadControls();

    CXTabCtrl* m_pTab = nullptr;
    int m_nTierId = -1;
    QString m_strBild[kPictureSlots]; // full path of each slot's file; empty = no picture
    QString m_strNotiz;
    QString m_strVerkaufzuechter;

    QPlainTextEdit* m_pNotiz;
    CPzlButton* m_btnBild[kPictureSlots];
    QComboBox* m_cbVerkauf;
    QPushButton* m_pBtnSpeichern;

protected:
    void reject() override; // Escape does nothing on this page

private:
    CPicture m_chooser; // remembers the folder of the last picture chosen

    CInputSnapshot m_snapshot;
};
