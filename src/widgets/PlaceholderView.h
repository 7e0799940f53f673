#pragma once

#include "platform/navigation/View.h"

class BackButton;

// Stands for a screen that is not built yet: its title, a back button and a short notice.
class PlaceholderView final : public View
{
    Q_OBJECT

public:
    explicit PlaceholderView(const QString &titleKey);

protected:
    void activate() override;

private:
    QString m_titleKey;
    BackButton *m_back = nullptr;
};
