/*
 * Builds the about dialog in its constructor: the application's window icon sits at the top left,
 * beside a column of text lines and a link. One OK button below closes the dialog through accept.
 */
#include "app/AboutDlg.h"
#include "controls/HyperLink.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Info über Vidovuzev"));

    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));

    auto* text = new QVBoxLayout;
    // Each string becomes its own label, in this order; the empty entry gives a blank line between
    // the version lines and the credits.
    for (const QString& line : {
             QStringLiteral("Vidovuzevzüchter Programm Version 5.7"),
             QStringLiteral("Druckausgabe mit dem eigenen Berichtsmodul von Vidovuzev"),
             QString(),
             QStringLiteral("Herausgeber: Brantel"),
             QStringLiteral("Entwicklung: das Vidovuzev-Team"),
         })
        text->addWidget(new QLabel(line));
    auto* link = new CHyperLink(QStringLiteral("www.brantel.de"), QStringLiteral("https://www.brantel.de"));
    link->setObjectName(QStringLiteral("1071"));
    text->addWidget(link);
    text->addWidget(new QLabel(QStringLiteral("Startbilder: vom Programm selbst gezeichnet")));
    text->addWidget(new QLabel(QStringLiteral("Bildmotive: Kaninchen in Farbe und Form")));

    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // Setting this layout on the dialog makes it the parent of every widget created above.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
