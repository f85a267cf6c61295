#pragma once

#include "controls/Picture.h"

// Holds the picture of a picture button.
class CPzlBmp
{
public:
    CPicture m_picture;
};
