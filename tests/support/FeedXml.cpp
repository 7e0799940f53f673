/*
 * Builds an XML feed from rows, joining their fields in as they are; an empty list gives an empty
 * apps element.
 */
#include "FeedXml.h"

namespace FeedXml {

QByteArray feed(const QList<Row> &rows)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<apps>\n";
    for (const Row &row : rows) {
        // The icon follows from the id: "7" gives "7.png".
        xml += "  <row><id>" + row.id + "</id><name>" + row.name + "</name><desc>About " + row.name
            + "</desc><icon>" + row.id + ".png</icon><url>" + row.url + "</url></row>\n";
    }
    return xml + "</apps>\n";
}

} // namespace FeedXml
