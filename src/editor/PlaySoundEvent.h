#pragma once

#include <QString>

// What a voice element tells the editor when its play button is tapped: the record's address when
// playing starts, or "stop".
class PlaySoundEvent final
{
public:
    static inline const QString DATA_LOADED = QStringLiteral("dataLoaded");

    explicit PlaySoundEvent(const QString &type = QString(), bool bubbles = false, bool cancelable = false,
        const QString &data = QString())
        : m_type(type), m_bubbles(bubbles), m_cancelable(cancelable), m_data(data)
    { }

    QString type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    QString data() const { return m_data; }

    PlaySoundEvent clone() const { return *this; }

private:
    QString m_type;
    bool m_bubbles;
    bool m_cancelable;
    QString m_data;
};
