#pragma once

#include <QString>

class QPrinter;

// The printing system behind the printers: what it says of a queue, and how a
// printer is pointed at one. The default asks CUPS; tests install their own
// with SetPrinterSystem to play a queue that refuses or stops.
class CPrinterSystem
{
public:
    struct QueueState
    {
        bool bKnown = false;        // the system has a queue of that name
        bool bAccepting = false;    // it takes new jobs
        bool bStopped = false;      // it holds its jobs instead of printing them
        QString strMessage;         // the system's own note on the state, may be empty
    };

    virtual ~CPrinterSystem() = default;

    // Asks the system afresh each time; a system that cannot be reached knows no queue.
    virtual QueueState State(const QString& strPrinter) const;
    virtual void Bind(QPrinter& printer, const QString& strPrinter) const;
};

// The program's instance; tests install their own with SetPrinterSystem (not owned).
CPrinterSystem& PrinterSystem();
void SetPrinterSystem(CPrinterSystem* pSystem);
