#pragma once

#include "platform/popups/PopUpContainer.h"

// A modal layer over the whole screen while long work runs: a turning wheel and "please wait" over
// the dimmed screen. It never closes by itself: its owner closes it when the work is done.
class WaitAlert final : public PopUpContainer
{
    Q_OBJECT

public:
    explicit WaitAlert(QWidget *parent = nullptr);
};
