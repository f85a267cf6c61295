#pragma once

class CReportPage;
class QPainter;

// Draws one recorded page with a painter; every device output goes through here.
class CPainterRenderer
{
public:
    // dPxPerMm: device pixels per millimetre; fonts follow the device's own dpi.
    static void DrawPage(QPainter& painter, const CReportPage& page, double dPxPerMm);
};
