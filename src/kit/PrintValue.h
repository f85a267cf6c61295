#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// One variable or field a print hands its project, named once: the sample
// stands in before the options dialog (it shows the designer what the print
// offers), the value gives the real text afterwards. A field's value is that
// of row i; a form's variables take the page i, a list's variables i = 0.
struct CPrintValue
{
    CPrintValue(QString strName, QString strSample, std::function<QString(int)> fnValue)
        : name(std::move(strName)), sample(std::move(strSample)), value(std::move(fnValue))
    {
    }
    // A value known before printing.
    CPrintValue(QString strName, QString strSample, QString strValue)
        : name(std::move(strName)), sample(std::move(strSample)), value([v = std::move(strValue)](int) { return v; })
    {
    }
    // A value that is the same on every row or page, read when printing.
    CPrintValue(QString strName, QString strSample, std::function<QString()> fnValue)
        : name(std::move(strName)), sample(std::move(strSample)), value([fn = std::move(fnValue)](int) { return fn(); })
    {
    }

    QString name;
    QString sample;
    std::function<QString(int)> value;
};

using CPrintValues = std::vector<CPrintValue>;
