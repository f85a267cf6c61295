#include "TestSupport.h"

#include <QDialog>
#include "app/Installation.h"

CTestMessages::CTestMessages() { SetMessages(this); }
CTestMessages::~CTestMessages() { SetMessages(nullptr); }

void CTestMessages::Info(QWidget*, const QString& text) { shown << text; }
void CTestMessages::Error(QWidget*, const QString& text) { shown << text; }
void CTestMessages::Warning(QWidget*, const QString&, const QString& text) { shown << text; }

int CTestMessages::NextAnswer()
{
    return answers.isEmpty() ? 1 : answers.takeFirst();
}

bool CTestMessages::YesNo(QWidget*, const QString& text)
{
    shown << text;
    return NextAnswer() == 1;
}

int CTestMessages::YesNoCancel(QWidget*, const QString& text)
{
    shown << text;
    return NextAnswer();
}

QString CTestMessages::OpenFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString CTestMessages::SaveFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

CTestProgramDir::CTestProgramDir()
{
    CInstallation::MakeProgramDir(m_dir.path(), QStringLiteral(VIDOVUZEV_DB_PASSWORD),
                                  QStringLiteral(VIDOVUZEV_EXPORT_PASSWORD));
}

QString CTestProgramDir::Path() const
{
    return m_dir.path() + QLatin1Char('/');
}

int CTestMessages::Exec(QDialog& dialog)
{
    return onExec ? onExec(dialog) : int(QDialog::Rejected);
}

QColor CTestMessages::ChooseColor(QWidget*, const QColor& initial)
{
    return onChooseColor ? onChooseColor(initial) : QColor();
}
