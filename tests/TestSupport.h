#pragma once

#include "app/Messages.h"

#include <QStringList>
#include <QTemporaryDir>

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

    QStringList shown;          // every text shown, in order
    QList<int> answers;         // answers to questions, taken from the front (default Yes)
    QStringList fileNames;      // answers to file dialogs, taken from the front (default cancel)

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
