#pragma once

struct CShowEntry;
class CVidovuzevDoc;
class QWidget;

// Prints the show entry form with "listen/anmeldebogen.lst": the show, exhibitor,
// fees and bank as variables, the twelve animal rows (empty ones too) as the table.
void PrintShowEntry(QWidget* parent, const CVidovuzevDoc& doc, const CShowEntry& entry);
