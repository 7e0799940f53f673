#pragma once

#include <QByteArray>
#include <QList>

// The feed of the maker's other apps as the maker's server sends it: one row per app, its icon
// named by the app's id under the feed's icon folder and its description made from its name.
namespace FeedXml {

struct Row
{
    QByteArray id;
    QByteArray name;
    QByteArray url;
};

QByteArray feed(const QList<Row> &rows);

} // namespace FeedXml
