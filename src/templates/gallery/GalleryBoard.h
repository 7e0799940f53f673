#pragma once

#include <QString>

// One published board of a gallery page, every value a text as the server wrote it.
struct GalleryBoard
{
    // The post id: the key of the post page and of a vote.
    QString id;
    QString title;
    // The description given at publication.
    QString content;
    // Web address of the board picture; "" unless the server gave an http or https address.
    QString imgpath;
    QString datewish;
    QString author;
    // The publication date, shown as the server writes it.
    QString date;
    // The board uid of the publication: the key of the board's elements and of its comments.
    QString uid;
    // From 0 to 5, as the server computes it from the votes.
    QString rating;
    // Sent back unchanged with a vote or a comment.
    QString nonce;
    // The publisher's stage size, the reference of every position and size of the elements.
    QString width;
    QString height;
    QString bgcolor;
    // The background picture path as published ("" for none).
    QString bgimage;
};
