/*
 * Records the texts and check states of the input widgets below a root widget as a list of
 * strings. Take stores that list, and Differs compares a freshly built list with the stored one.
 */
#include "controls/InputSnapshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

void CInputSnapshot::Take(const QWidget* pRoot)
{
    m_values = Values(pRoot);
    m_bTaken = true;
}

bool CInputSnapshot::Differs(const QWidget* pRoot) const
{
    // The lists are compared element by element in widget order, so a field added or removed
    // between Take and Differs also counts as a change.
    return m_bTaken && Values(pRoot) != m_values;
}

QStringList CInputSnapshot::Values(const QWidget* pRoot)
{
    QStringList values;
    for (QWidget* pWidget : pRoot->findChildren<QWidget*>()) {
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
            values << pCombo->currentText();
        } else if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) {
            // A combo box's own edit is counted with the box.
            if (!qobject_cast<QComboBox*>(pEdit->parentWidget()))
                values << pEdit->text();
        } else if (auto* pPlain = qobject_cast<QPlainTextEdit*>(pWidget)) {
            values << pPlain->toPlainText();
        } else if (auto* pText = qobject_cast<QTextEdit*>(pWidget)) {
            values << pText->toPlainText();
        } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget); pButton && pButton->isCheckable()) {
            values << QString::number(pButton->isChecked());
        }
    }
    return values;
}

QString CInputSnapshot::AsTextArea(const QString& text)
{
    // A round trip through QTextDocument turns line breaks into the form a text field hands back,
    // so the result compares equal with the field's text.
    QTextDocument document;
    document.setPlainText(text);
    return document.toPlainText();
}
