#pragma once

#include "platform/sound/Microphone.h"

#include <QByteArray>
#include <QList>

// A microphone whose takes a test writes beforehand: each stop() delivers the next of takes (16-bit
// little-endian mono samples), or an empty take when none is left, and arrive() stands for a block
// of sound of a given level coming in.
class ScriptedMicrophone final : public Microphone
{
    Q_OBJECT

public:
    ScriptedMicrophone(bool available, const QList<QByteArray> &takes, QObject *parent);

    bool start() override;
    void stop() override;
    bool isCapturing() const override { return m_capturing; }
    int activityLevel() const override { return m_level; }

    void arrive(int level);
    int starts() const { return m_starts; }

private:
    bool m_available;
    QList<QByteArray> m_takes;
    bool m_capturing = false;
    int m_level = 0;
    int m_starts = 0;
};
