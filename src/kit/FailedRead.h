#pragma once

#include "db/DbError.h"

class QWidget;

// Reads that may fail and have nothing to lose (a list, a look-up for display) go
// through TryRead: a database error is logged, the caller keeps its empty state, and
// the user is told once per opened database, not by every list that cannot be read.
// A save never does this; it uses the write idiom and says what was not stored.
void ReportFailedRead(QWidget* parent, const CDbError& error);
// The next failed read is told again (a database was opened).
void ResetFailedReads();

// Runs read; false when it failed (reported as above).
template <class Read>
bool TryRead(QWidget* parent, Read&& read)
{
    try {
        read();
        return true;
    } catch (const CDbError& error) {
        ReportFailedRead(parent, error);
        return false;
    }
}
