/*
 * Flattens a post into the named text fields of a form, which GalleryRequest::createPost sends;
 * flags become words and sizes decimal text.
 */
#include "PublishedPost.h"

#include <QLocale>
#include <QSysInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString flag(bool on)
{
    return on ? u"true"_s : u"false"_s;
}

} // namespace

HttpClient::FormFields PublishedPost::formFields() const
{
    // Format 'f' never writes an exponent, and the shortest precision adds no trailing zeros: 1024
    // gives "1024", 768.5 gives "768.5".
    return {
        { u"lang"_s, lang },
        { u"imgpath"_s, imgpath },
        { u"title"_s, title },
        { u"desc"_s, desc },
        { u"tags"_s, tags },
        { u"comments"_s, flag(comments) },
        { u"template"_s, flag(allowTemplate) },
        { u"author"_s, author },
        { u"datewish"_s, datewish },
        { u"bgimage"_s, bgimage },
        { u"bgcolor"_s, bgcolor },
        { u"uid"_s, uid },
        { u"width"_s, QString::number(width, 'f', QLocale::FloatingPointShortest) },
        { u"height"_s, QString::number(height, 'f', QLocale::FloatingPointShortest) },
    };
}

QString PublishedPost::deviceTag()
{
    return QSysInfo::prettyProductName();
}
