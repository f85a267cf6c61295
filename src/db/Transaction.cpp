/*
 * Scoped transaction: the constructor begins, Commit commits, and destruction without Commit rolls
 * back, ignoring rollback errors.
 */
#include "db/Transaction.h"
#include "db/Database.h"

CTransaction::CTransaction(CDatabase& db) : m_db(db)
{
    m_db.Begin();
}

CTransaction::~CTransaction()
{
    if (m_bDone)
        return;
    try {
        m_db.Rollback();
    } catch (const CDbError&) {
        // The connection is gone; nothing was committed.
    }
}

void CTransaction::Commit()
{
    m_db.Commit();
    m_bDone = true;
}
