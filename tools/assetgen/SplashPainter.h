#pragma once

#include "EmojiPainter.h"

#include <QImage>
#include <QString>

// Draws the splash picture: the app's name and tagline on a warm gradient, framed by a few pinned
// pictures like a small board. It doubles as the picture shared when no board has been saved yet.
class SplashPainter
{
public:
    static constexpr int Size = 1024;

    explicit SplashPainter(const EmojiPainter &emoji);

    QImage paint(QString *error) const;

private:
    const EmojiPainter &m_emoji;
};
