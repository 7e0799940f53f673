/*
 * A capture runs from a start() that succeeds to the next stop(), which emits one take; outside it
 * stop() and arrive() emit nothing.
 */
#include "ScriptedMicrophone.h"

ScriptedMicrophone::ScriptedMicrophone(bool available, const QList<QByteArray> &takes, QObject *parent)
    : Microphone(parent), m_available(available), m_takes(takes)
{ }

bool ScriptedMicrophone::start()
{
    if (!m_available)
        return false;
    m_capturing = true;
    m_level = 0;
    ++m_starts;
    return true;
}

void ScriptedMicrophone::stop()
{
    if (!m_capturing)
        return;
    // Cleared before the signal, so a slot called directly finds the capture ended.
    m_capturing = false;
    emit takeDelivered(takeWav(m_takes.isEmpty() ? QByteArray() : m_takes.takeFirst()));
}

void ScriptedMicrophone::arrive(int level)
{
    if (!m_capturing)
        return;
    m_level = level;
    emit dataArrived();
}
