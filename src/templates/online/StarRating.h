#pragma once

#include <QList>
#include <QWidget>

class Star;

// The five-star input of a vote: a tap on star n fills stars 1 to n, empties the others and makes n
// the vote being sent (Main's currRating).
class StarRating final : public QWidget
{
    Q_OBJECT

public:
    explicit StarRating(QWidget *parent = nullptr);

    // Star n, 1 to 5, left to right.
    Star *star(int n) const { return m_stars.value(n - 1); }
    // All five empty; the vote is its owner's to reset.
    void emptyStars();
    // The stars n picked: 1 to n full, the rest empty.
    void showVote(int n);

signals:
    void rated(int n);

private:
    QList<Star *> m_stars;
};
