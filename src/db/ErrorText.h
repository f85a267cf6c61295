#pragma once

#include <QString>

// The user reads German reasons; the engine and the system give English ones. Each
// function below logs the original text and returns the German reason.

// The reason for an SQLite result code (primary or extended) with the engine's text.
QString EngineReason(int nCode, const QString& original);

// The reason for a failed file operation, from the system's text as QFile and
// QSaveFile give it (errorString()).
QString FileReason(const QString& original);
// The same from the error number a system call left in errno.
QString FileReason(int nErrno);
