#pragma once

#include <QVariant>

// What a pop-up closed with: whether it committed, and its close data ("first", "second", a colour...).
// A close without data is no answer.
struct PopUpCloseEvent
{
    bool commit = false;
    QVariant data;

    bool hasAnswer() const { return data.isValid(); }
    QString answer() const { return data.toString(); }
};
