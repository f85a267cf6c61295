/*
 * Builds a modal settings dialog from a copy of CPrintOptions and reads the user's choice back out
 * as a new CPrintOptions. The constructor fills the output list from the offered outputs and the
 * printer list from the system's printers, adds a file field and a page range, then connects the
 * signals and runs the enabling logic once. Output() is the one place the chosen output is read.
 * OnOutputChanged enables the file and printer controls and changes the file extension to suit the
 * output. Options() merges the controls into the stored copy, and accept() keeps the dialog open
 * while the printer or the file cannot be used.
 */
#include "report/PrintOptionsDialog.h"
#include "controls/Messages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

CPrintOptionsDialog::CPrintOptionsDialog(const CPrintOptions& options, const QString& caption, QWidget* parent)
    : QDialog(parent)
    , m_options(options)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    m_pOutput = new QComboBox;
    for (EReportOutput output : options.offered)
        m_pOutput->addItem(CPrintOptions::Caption(output), int(output));
    // findData gives -1 when the preset output is not among the offered ones, and std::max turns
    // that into the first entry. For example, a preset of Printer with Preview and Pdf offered
    // shows Preview.
    m_pOutput->setCurrentIndex(std::max(0, m_pOutput->findData(int(options.output))));
    form->addRow(QStringLiteral("Ausgabe:"), m_pOutput);

    m_pPrinter = new QComboBox;
    m_pPrinter->addItems(QPrinterInfo::availablePrinterNames());
    // Without any installed printer a placeholder item keeps the list from being empty. Options()
    // later turns it into an empty name because it is not among availablePrinterNames.
    if (m_pPrinter->count() == 0)
        m_pPrinter->addItem(QStringLiteral("(kein Drucker eingerichtet)"));
    else
        m_pPrinter->setCurrentText(options.strPrinter);
    form->addRow(QStringLiteral("Drucker:"), m_pPrinter);

    auto* fileRow = new QHBoxLayout;
    m_pFile = new QLineEdit(options.strFile);
    m_pBrowse = new QPushButton(QStringLiteral("Durchsuchen..."));
    fileRow->addWidget(m_pFile, 1);
    fileRow->addWidget(m_pBrowse);
    form->addRow(QStringLiteral("Datei:"), fileRow);
    layout->addLayout(form);

    auto* pages = new QGroupBox(QStringLiteral("Seiten"));
    auto* pagesLayout = new QHBoxLayout(pages);
    m_pAllPages = new QRadioButton(QStringLiteral("Alle"));
    m_pSomePages = new QRadioButton(QStringLiteral("Seiten von"));
    m_pFrom = new QSpinBox;
    m_pTo = new QSpinBox;
    m_pFrom->setRange(1, 9999);
    m_pTo->setRange(1, 9999);
    // "Alle" is shown only for the default range of 1 to INT_MAX. Any other range selects "Seiten
    // von" with its stored bounds.
    const bool bAll = options.nFirstPage <= 1 && options.nLastPage == INT_MAX;
    m_pFrom->setValue(options.nFirstPage);
    // Under "Alle" the To box just shows 1. Otherwise the last page is clamped to the box's range,
    // so a stored 20000 shows 9999.
    m_pTo->setValue(bAll ? 1 : std::min(options.nLastPage, 9999));
    (bAll ? m_pAllPages : m_pSomePages)->setChecked(true);
    pagesLayout->addWidget(m_pAllPages);
    pagesLayout->addWidget(m_pSomePages);
    pagesLayout->addWidget(m_pFrom);
    pagesLayout->addWidget(new QLabel(QStringLiteral("bis")));
    pagesLayout->addWidget(m_pTo);
    pagesLayout->addStretch();
    layout->addWidget(pages);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintOptionsDialog::reject);
    connect(m_pOutput, &QComboBox::currentIndexChanged, this, &CPrintOptionsDialog::OnOutputChanged);
    connect(m_pBrowse, &QPushButton::clicked, this, &CPrintOptionsDialog::OnBrowse);
    auto enablePages = [this] {
        m_pFrom->setEnabled(m_pSomePages->isChecked());
        m_pTo->setEnabled(m_pSomePages->isChecked());
    };
    connect(m_pSomePages, &QRadioButton::toggled, this, enablePages);
    // Keeps To from falling below From. Raising From to 7 while To shows 3 pushes To up to 7.
    connect(m_pFrom, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_pTo->value() < value)
            m_pTo->setValue(value);
    });
    // The signals fire only on later changes, so both handlers are called once here to match the
    // enabled state and the file name to the preset values.
    enablePages();
    OnOutputChanged();
}

EReportOutput CPrintOptionsDialog::Output() const
{
    // With nothing offered the combo is empty and has no current data, so the preset output
    // stands.
    return m_pOutput->count() ? EReportOutput(m_pOutput->currentData().toInt()) : m_options.output;
}

CPrintOptions CPrintOptionsDialog::Options() const
{
    CPrintOptions options = m_options;
    options.output = Output();
    // Only a real system printer survives. The placeholder text shown on a machine without
    // printers becomes an empty name, which accept() rejects for the Printer output.
    options.strPrinter = QPrinterInfo::availablePrinterNames().contains(m_pPrinter->currentText())
        ? m_pPrinter->currentText() : QString();
    options.strFile = m_pFile->text().trimmed();
    // Under "Alle" the range goes back to 1 to INT_MAX, the same default that the constructor
    // recognises as "all".
    options.nFirstPage = m_pSomePages->isChecked() ? m_pFrom->value() : 1;
    options.nLastPage = m_pSomePages->isChecked() ? m_pTo->value() : INT_MAX;
    return options;
}

void CPrintOptionsDialog::OnOutputChanged()
{
    const EReportOutput output = Output();
    const bool bFile = CPrintOptions::WritesFile(output);
    m_pFile->setEnabled(bFile);
    m_pBrowse->setEnabled(bFile);
    m_pPrinter->setEnabled(output == EReportOutput::Printer || output == EReportOutput::File);
    // A file name that is already there keeps its folder and base name but takes the new
    // extension. /home/a/Liste.pdf becomes /home/a/Liste.html when HTML is chosen, and since
    // completeBaseName drops only the last suffix, a.b.pdf becomes a.b.html.
    if (bFile && !m_pFile->text().isEmpty()) {
        const QFileInfo info(m_pFile->text());
        m_pFile->setText(info.dir().filePath(info.completeBaseName() + QStringLiteral(".")
                                             + CPrintOptions::Extension(output)));
    }
}

void CPrintOptionsDialog::OnBrowse()
{
    const QString extension = CPrintOptions::Extension(Output());
    // The filter pairs the output's caption with its extension. An empty result is taken as a
    // cancelled choice and leaves the field as it was.
    const QString name = Messages().SaveFileName(
        this, QStringLiteral("Ausgabedatei"), m_pFile->text(),
        QStringLiteral("%1 (*.%2)").arg(CPrintOptions::Caption(Output()), extension));
    if (!name.isEmpty())
        m_pFile->setText(name);
}

// The checks run on the merged Options(). On failure an error box appears and the dialog stays
// open, so only a usable choice reaches QDialog::accept.
void CPrintOptionsDialog::accept()
{
    const CPrintOptions options = Options();
    if (options.output == EReportOutput::Printer && options.strPrinter.isEmpty()) {
        Messages().Error(this, QStringLiteral("Auf diesem Rechner ist kein Drucker eingerichtet. "
                                              "Bitte wählen Sie eine andere Ausgabe, zum Beispiel die Vorschau oder PDF."));
        return;
    }
    if (CPrintOptions::WritesFile(options.output) && options.strFile.isEmpty()) {
        Messages().Error(this, QStringLiteral("Bitte geben Sie den Namen der Ausgabedatei an."));
        return;
    }
    QDialog::accept();
}
