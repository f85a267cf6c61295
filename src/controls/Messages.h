#pragma once

#include <QString>
#include <QStringList>

class QColor;
class QDialog;
class QWidget;

// Every message box, file dialog and modal choice of the program goes through this
// interface, so tests can answer them without a window. Boxes carry the program's title.
class CMessages
{
public:
    // Who asks before a chosen file is replaced: the save dialog, or the caller, which
    // adds a missing extension first and so knows the real name only afterwards.
    enum class EOverwrite { DialogAsks, CallerAsks };

    virtual ~CMessages() = default;

    virtual void Info(QWidget* parent, const QString& text);
    virtual void Error(QWidget* parent, const QString& text);
    // Yes/No question; true for Yes.
    virtual bool YesNo(QWidget* parent, const QString& text);
    // Yes/No/Cancel question: 1 Yes, 0 No, -1 Cancel.
    virtual int YesNoCancel(QWidget* parent, const QString& text);
    // A box with its own caption (e.g. "CPicture Error").
    virtual void Warning(QWidget* parent, const QString& caption, const QString& text);

    // File dialogs; an empty result means cancelled. filter uses Qt's ";;" form.
    virtual QString OpenFileName(QWidget* parent, const QString& caption,
                                 const QString& dir, const QString& filter);
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, EOverwrite overwrite = EOverwrite::DialogAsks);

    // Other modal choices: a dialog of the program run modally (its exec() result),
    // and the colour dialog (an invalid colour when cancelled).
    virtual int Exec(QDialog& dialog);
    virtual QColor ChooseColor(QWidget* parent, const QColor& initial);
};

// The program's instance; tests install their own with SetMessages (not owned).
CMessages& Messages();
void SetMessages(CMessages* pMessages);
