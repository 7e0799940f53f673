#pragma once

#include <QString>

// Fresh identifier strings for element names, file names and template tables: 32 upper-case
// hexadecimal digits of a random UUID.
class UniqueId final
{
public:
    UniqueId() = delete;
    static QString fresh();
};
