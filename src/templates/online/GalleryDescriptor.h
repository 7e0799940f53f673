#pragma once

#include "templates/gallery/GalleryReadBack.h"

#include <QVariantMap>

// The element record the editor builds an element of a gallery board from: the keys of an element
// descriptor, filled from an element read back onto this stage. No effect travels with a gallery
// board, so none is set and the editor builds every element without one.
class GalleryDescriptor final
{
public:
    GalleryDescriptor() = delete;

    static QVariantMap of(const GalleryReadBack::Element &element);
};
