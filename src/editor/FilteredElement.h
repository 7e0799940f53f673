#pragma once

#include "shell/BoardElement.h"

// What a picture and a text have and a voice element has not: the editor's effect and lock.
class FilteredElement : public BoardElement
{
    Q_OBJECT

public:
    // The effect: "none", "shadow" or "glow", its colour (24-bit RGB), knockout and strength.
    QString filtertype = QStringLiteral("none");
    quint32 filtercolor = 0;
    bool filternok = false;
    double filtersize = 0;
    // A locked element keeps its depth when touched.
    bool blocked = false;

    ElementContent::Effect effect() const { return { filtertype, filtercolor, filtersize, filternok }; }

protected:
    explicit FilteredElement(QGraphicsItem *parent = nullptr) : BoardElement(parent) { }
};
