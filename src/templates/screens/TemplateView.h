#pragma once

#include "platform/navigation/View.h"

class BackButton;
class QPushButton;

// The templates menu: the ready templates, the online gallery and the user's own templates.
class TemplateView final : public View
{
    Q_OBJECT

public:
    TemplateView();

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *readyButton() const { return m_ready; }
    QPushButton *galleryButton() const { return m_gallery; }
    QPushButton *myButton() const { return m_my; }

protected:
    void activate() override;

private:
    BackButton *m_backBtn = nullptr;
    QPushButton *m_ready = nullptr;
    QPushButton *m_gallery = nullptr;
    QPushButton *m_my = nullptr;
};
