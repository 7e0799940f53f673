#pragma once

#include "GalleryBoard.h"

#include <QList>

// One page of the gallery list as the server returned it.
struct GalleryPage
{
    // The number of the page, counted from 1; 0 when the server did not say.
    int page = 0;
    // The number of pages in the chosen order; 0 when the server did not say.
    int pages = 0;
    // In the order in which the list shows them.
    QList<GalleryBoard> boards;
};
