#pragma once

#include <QString>

// The record with which the template form opens the publish screen: the wish date as the form
// shows it, and the name and description as typed.
class PublishRequest final
{
public:
    PublishRequest() = delete;

    static inline const QString dateKey = QStringLiteral("date");
    static inline const QString titleKey = QStringLiteral("title");
    static inline const QString descKey = QStringLiteral("desc");
};
