/*
 * Implements the default dialogs as thin wrappers over QMessageBox, QFileDialog and QColorDialog,
 * with every box titled with the program name. Messages() returns whichever instance SetMessages
 * last installed, and the built-in default until then.
 */
#include "controls/Messages.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {
const char* const kTitle = "Vidovuzev";
CMessages g_defaultMessages;
// The pointer starts at the default instance, so Messages() works before any SetMessages call.
CMessages* g_pMessages = &g_defaultMessages;
}

void CMessages::Info(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QString::fromUtf8(kTitle), text);
}

void CMessages::Error(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QString::fromUtf8(kTitle), text);
}

bool CMessages::YesNo(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, QString::fromUtf8(kTitle), text,
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

int CMessages::YesNoCancel(QWidget* parent, const QString& text)
{
    const auto answer = QMessageBox::question(
        parent, QString::fromUtf8(kTitle), text,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return 1;
    // Any answer other than Yes or No, such as Cancel, maps to -1.
    return answer == QMessageBox::No ? 0 : -1;
}

void CMessages::Warning(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::warning(parent, caption, text);
}

QString CMessages::OpenFileName(QWidget* parent, const QString& caption,
                                const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString CMessages::SaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                const QString& filter, EOverwrite overwrite)
{
    // With CallerAsks the dialog accepts an existing file without asking and leaves the overwrite
    // question to the caller.
    const QFileDialog::Options options = overwrite == EOverwrite::CallerAsks ? QFileDialog::DontConfirmOverwrite
                                                                              : QFileDialog::Options();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, options);
}

CMessages& Messages()
{
    return *g_pMessages;
}

void SetMessages(CMessages* pMessages)
{
    // Null reinstalls the default instance, so Messages() always has an object to return.
    g_pMessages = pMessages ? pMessages : &g_defaultMessages;
}

int CMessages::Exec(QDialog& dialog)
{
    // Returns the dialog's result code, for example QDialog::Accepted or QDialog::Rejected.
    return dialog.exec();
}

QColor CMessages::ChooseColor(QWidget* parent, const QColor& initial)
{
    return QColorDialog::getColor(initial, parent);
}
