#pragma once

#include "platform/network/HttpClient.h"

#include <QString>

// The post that ends a publication: what the gallery lists for the board.
struct PublishedPost
{
    QString lang;
    // Web address of the uploaded board picture.
    QString imgpath;
    QString title;
    QString desc;
    // The device's operating system.
    QString tags;
    bool comments = true;
    // Whether others may open the board as a template.
    bool allowTemplate = true;
    QString author;
    QString datewish;
    QString bgimage;
    QString bgcolor;
    // The board uid of the publication, the same as every element's "template".
    QString uid;
    double width = 0;
    double height = 0;

    HttpClient::FormFields formFields() const;
    // The text that describes this device's operating system, for tags.
    static QString deviceTag();
};
