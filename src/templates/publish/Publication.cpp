/*
 * Publishes as a chain of callbacks, where the answer to each request either starts the next one
 * or ends the run through fail. The steps share m_items, copies of the board's elements: the
 * picture walk replaces each own picture's local source with its server address, so the element
 * list must be sent after the walk. m_imageCount holds the walk's place between answers. Success
 * and failure both end in finish, which frees the run for another start.
 */
#include "Publication.h"

#include "shell/BoardElement.h"
#include "shell/Main.h"
#include "templates/gallery/GalleryClient.h"
#include "templates/gallery/GalleryPublishing.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString ownKind = u"my"_s;

QString text(const QString &key)
{
    return Main::text(key);
}

} // namespace

Publication::Publication(GalleryClient &client, QObject *parent) : QObject(parent), m_client(client)
{ }

// Copies the values out, so the run keeps no pointer to the board's elements and later edits do
// not reach it.
Publication::Item Publication::itemOf(const BoardElement &element)
{
    const ElementContent content = element.content();
    Item item;
    PublishedElement &published = item.element;
    published.x = element.x();
    published.y = element.y();
    published.width = element.width();
    published.height = element.height();
    published.rotation = element.rotation();
    published.depth = element.depth();
    published.name = element.name();
    switch (element.kind()) {
    case BoardElement::Kind::Picture:
        published.kind = PublishedElement::Kind::Picture;
        published.typeSymbol = content.typeSymbol;
        published.source = content.source;
        // Only an own picture the storage holds goes up; a "my" picture from elsewhere (the daily
        // offer, a picture of a gallery board) keeps its address.
        item.ownPicture
            = content.typeSymbol == ownKind && GalleryPublishing::ownSymbol(content.source).has_value();
        break;
    case BoardElement::Kind::Text:
        published.kind = PublishedElement::Kind::Text;
        published.source = content.text;
        published.fontFamily = content.fontValue;
        published.fontWeight = content.fontWeight;
        published.fontStyle = content.fontStyle;
        published.fontSize = content.sizeValue;
        published.color = content.colorStringValue;
        break;
    // Nothing of a voice's content is copied; it goes with its place, size, name and kind.
    case BoardElement::Kind::Voice:
        published.kind = PublishedElement::Kind::Voice;
        break;
    }
    return item;
}

void Publication::start(
    const QList<BoardElement *> &elements, const QImage &board, const PublishedPost &post, const Done &done)
{
    // A call during a run is ignored, since it would replace the items and the callback that
    // pending answers rely on.
    if (m_running)
        return;
    m_running = true;
    m_items.clear();
    for (const BoardElement *element : elements)
        m_items.append(itemOf(*element));
    m_board = board;
    m_post = post;
    m_done = done;
    m_imageCount = 0;
    m_symbolsDir.clear();
    m_client.checkServer(this, [this](const GalleryResult<QString> &result) { checkServerComplete(result); });
}

void Publication::checkServerComplete(const GalleryResult<QString> &result)
{
    if (!result.ok()) {
        fail(result.failure.serverCheckMessage(Main::instance()->strings()));
        return;
    }
    m_symbolsDir = result.value;
    sentToServerSymbols_handler();
}

// Handles one own picture per call and is called again by each successful upload. For text, own,
// text, own it skips to index 1, uploads, moves on to 3, uploads, and reaches 4, the size, where
// the list goes out. A board without own pictures, or an empty one, gets there at once.
void Publication::sentToServerSymbols_handler()
{
    while (m_imageCount < m_items.size() && !m_items.at(m_imageCount).ownPicture)
        ++m_imageCount;
    if (m_imageCount == m_items.size()) {
        sendSymbols();
        return;
    }
    Item &item = m_items[m_imageCount];
    const auto symbol = GalleryPublishing::ownSymbol(item.element.source);
    // Read only when it is a file inside the storage's own-pictures folder, links followed.
    const auto file = GalleryPublishing::ownSymbolFile(item.element.source);
    QFile picture(file.value_or(QString()));
    // The order matters: symbol and file are tested first, so the empty path standing in for a
    // missing file is never opened, and the size is checked before anything is read into memory.
    if (!symbol || !file || picture.size() > maxSymbolBytes || !picture.open(QIODevice::ReadOnly)) {
        fail(text(u"PUBLISH_SYMBOL_ERROR"_s));
        return;
    }
    const QByteArray bytes = picture.readAll();
    // readAll returns what it got even after an error, so the length and the error state are both
    // compared before the bytes go out.
    if (bytes.size() != picture.size() || picture.error() != QFileDevice::NoError) {
        fail(text(u"PUBLISH_SYMBOL_ERROR"_s));
        return;
    }
    // Changed only after the local source has been read for the last time. A failed upload leaves
    // the address in m_items, but the next start builds the items afresh from the board.
    item.element.source
        = GalleryPublishing::uploadedAddress(m_client.galleryUrl(), m_symbolsDir, symbol->fileName);
    m_client.uploadSymbol(m_symbolsDir, symbol->fileName, bytes, this, [this](const GalleryFailure &failure) {
        if (!failure.ok()) {
            fail(failure.publicationMessage(Main::instance()->strings()));
            return;
        }
        // Moves on only after success; the element just sent is still marked as an own picture and
        // would otherwise be found again.
        ++m_imageCount;
        sentToServerSymbols_handler();
    });
}

void Publication::sendSymbols()
{
    QList<PublishedElement> elements;
    elements.reserve(m_items.size());
    for (const Item &item : std::as_const(m_items))
        elements.append(item.element);
    // The list goes under the post's uid before the post itself exists.
    m_client.uploadElements(elements, m_post.uid, this, [this](const GalleryFailure &failure) {
        if (!failure.ok()) {
            fail(failure.publicationMessage(Main::instance()->strings()));
            return;
        }
        sentToServerSS_handler();
    });
}

void Publication::sentToServerSS_handler()
{
    const QByteArray jpeg = GalleryPublishing::boardPictureJpeg(m_board);
    // An empty array means there is no picture to send, so the run ends before the upload.
    if (jpeg.isEmpty()) {
        fail(text(u"PUBLISH_ERROR"_s));
        return;
    }
    m_client.uploadBoardPicture(jpeg, this, [this](const GalleryResult<QString> &result) {
        if (!result.ok()) {
            fail(result.failure.publicationMessage(Main::instance()->strings()));
            return;
        }
        sendPost(result.value);
    });
}

void Publication::sendPost(const QString &imgpath)
{
    // The path is known only from the picture upload's answer, which is why the post comes last.
    m_post.imgpath = imgpath;
    m_client.createPost(m_post, this, [this](const GalleryResult<QUrl> &result) {
        if (!result.ok()) {
            fail(result.failure.publicationMessage(Main::instance()->strings()));
            return;
        }
        finish({ true, result.value, QString() });
    });
}

void Publication::fail(const QString &message)
{
    finish({ false, QUrl(), message });
}

// Resets the run before calling back, so done may call start again at once. The callback is moved
// out of m_done first: a new start can then store its own without overwriting the one now running,
// and the old one cannot run twice.
void Publication::finish(const Outcome &outcome)
{
    m_running = false;
    m_board = QImage();
    const Done done = std::exchange(m_done, nullptr);
    if (done)
        done(outcome);
}
