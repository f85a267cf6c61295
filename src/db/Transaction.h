#pragma once

class CDatabase;

// Rolls back unless committed: one save, one import, one export.
class CTransaction
{
public:
    explicit CTransaction(CDatabase& db); // throws CDbError when no transaction can begin
    ~CTransaction();
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    void Commit(); // throws CDbError; then the destructor rolls back

private:
    CDatabase& m_db;
    bool m_bDone = false;
};
