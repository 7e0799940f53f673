/*
 * Hands Star a smaller size and another picture prefix, nothing more.
 */
#include "Star_small.h"

using namespace Qt::Literals::StringLiterals;

Star_small::Star_small(QWidget *parent) : Star(starSize, u"star_small_"_s, parent)
{ }
