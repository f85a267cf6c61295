#pragma once

#include "controls/Messages.h"

#include <QColor>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Answers every box and file dialog without a window and records what was said.
class CTestMessages : public CMessages
{
public:
    CTestMessages();
    ~CTestMessages() override;

    void Info(QWidget*, const QString& text) override;
    void Error(QWidget*, const QString& text) override;
    bool YesNo(QWidget*, const QString& text) override;
    int YesNoCancel(QWidget*, const QString& text) override;
    void Warning(QWidget*, const QString& caption, const QString& text) override;
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override;
    int Exec(QDialog& dialog) override;
    QColor ChooseColor(QWidget*, const QColor& initial) override;

    QStringList shown;          // every text shown, in order
    QList<int> answers;         // answers to questions, taken from the front (default Yes)
    QStringList fileNames;      // answers to file dialogs, taken from the front (default cancel)
    // Answers a modal dialog (default: rejected without showing it) and the colour dialog
    // (default: cancelled).
    std::function<int(QDialog&)> onExec;
    std::function<QColor(const QColor&)> onChooseColor;

private:
    int NextAnswer();
};

// A program directory in a temporary folder, made by the installation code:
// daten/tovik.mdb, neu.mdb, export.mdb, vidovuzev.ini, listen, bilder.
class CTestProgramDir
{
public:
    CTestProgramDir();
    QString Path() const; // ends with "/"
    QString File(const QString& relative) const { return Path() + relative; }
    bool IsValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};
