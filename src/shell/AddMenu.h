#pragma once

#include <QString>
#include <QVariant>

#include <array>

// The six ways to add something to a board, offered by the add menu and by the editor's add
// callout alike: each one's icon and caption, and the screen it opens with its request (an invalid
// request: the screen is opened with none at all, not with an empty one).
class AddMenu final
{
public:
    enum class Choice
    {
        Symbols,
        MySymbols,
        Affirmations,
        MyAffirmations,
        Voice,
        Background
    };
    static constexpr std::array<Choice, 6> choices { Choice::Symbols, Choice::MySymbols, Choice::Affirmations,
        Choice::MyAffirmations, Choice::Voice, Choice::Background };

    struct Entry
    {
        QString icon;
        QString captionKey;
        QString screen;
        QVariant request;
    };

    AddMenu() = delete;
    static Entry entry(Choice choice);
};
