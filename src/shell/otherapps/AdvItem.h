#pragma once

#include <QString>

// One app of the list of the maker's other apps: its name and a short description (the row's two
// lines), the full address of its icon, and the address a tap opens.
struct AdvItem
{
    QString name;
    QString desc;
    QString icon;
    QString url;

    friend bool operator==(const AdvItem &, const AdvItem &) = default;
};
