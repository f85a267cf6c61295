#pragma once

#include "kit/DocDialog.h"

#include <QDate>

class QLineEdit;
class QRadioButton;

// Asks which of two animals with the same tattoo and breed is the older one; the
// opener appends "A" to that animal's right ear. Changes no data itself.
class CTenYears : public CDocDialog
{
    Q_OBJECT

public:
    explicit CTenYears(QWidget* parent = nullptr, CVidovuzevDoc* pDoc = nullptr);

    // Preselects the older animal and shows the members; exec() runs it first.
    void OnInitDialog();
    int exec() override;

    // "dd.mm.yyyy" read by position: day from the first two characters, month from
    // characters 4 and 5, year from the last four.
    static QDate ParseDate(const QString& text);
    // 0 when the stored animal is presumably the older, 1 when the new one is.
    static int Preselect(const QString& geburtAlt, const QString& geburtNeu, int nCurrentYear);

    QString m_strRechtsAlt;
    QString m_strLinksAlt;
    QString m_strGeburtAlt;
    QString m_strRechtsNeu;
    QString m_strLinksNeu;
    QString m_strGeburtNeu;
    int m_nAelter = 0; // 0 the stored animal is the older, 1 the animal being entered

private slots:
    void OnWeiter();

private:
    void ShowMembers();

    QLineEdit* m_pRechtsAlt;
    QLineEdit* m_pLinksAlt;
    QLineEdit* m_pGeburtAlt;
    QLineEdit* m_pRechtsNeu;
    QLineEdit* m_pLinksNeu;
    QLineEdit* m_pGeburtNeu;
    QRadioButton* m_pAlt;
    QRadioButton* m_pNeu;
};
