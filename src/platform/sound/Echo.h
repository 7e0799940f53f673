#pragma once

#include "SoundSource.h"

#include <memory>
#include <vector>

// A feedback echo over a sound: every sound comes back after the period, half as loud at each return.
// Its output is exactly as long as its source: the echo's tail after the source's end is cut off.
//
// With x the source, y the output and N the delay in frames, per channel:
//     d[n] = x[n - N] + feedback * d[n - N]      (the delay line's output; 0 before frame N)
//     y[n] = dry * x[n] + wet * d[n]
// with dry 1, wet 0.5 and feedback 0.5, so an impulse of 1 gives 1, then 0.5 at N, 0.25 at 2N,
// 0.125 at 3N. The delay line is the last N values of x + feedback * d; it is empty whenever the echo
// starts reading (construction, rewind) or its period is set. A delay of 0 frames gives no echo.
class Echo final : public SoundSource
{
public:
    static constexpr float dry = 1.0f;
    static constexpr float wet = 0.5f;
    static constexpr float feedback = 0.5f;
    static constexpr int delayRate = 44100;
    static_assert(dry == 1.0f, "read() passes the source through unchanged where no echo is heard");

    // Reads source from its start with the given period in seconds.
    Echo(std::unique_ptr<SoundSource> source, double periodSeconds);

    double period() const { return m_period; }
    // Sets the period and empties the delay line; the position stays.
    void setPeriod(double seconds);
    // Frames of the delay line: the whole part of period x 44100.
    qint64 delayFrames() const { return m_delayFrames; }
    static qint64 delayFramesFor(double seconds);

    SoundFormat format() const override;
    qint64 frameCount() const override;
    qint64 position() const override { return m_position; }
    void rewind() override;
    qint64 read(float *out, qint64 frames) override;

private:
    void emptyLine();

    std::unique_ptr<SoundSource> m_source;
    double m_period = 0;
    qint64 m_delayFrames = 0;
    qint64 m_position = 0;
    // The last delayFrames() frames written into the line, oldest at m_head; empty when the delay
    // is 0 or reaches past the source's end, where no echo is heard within the output.
    std::vector<float> m_line;
    qsizetype m_head = 0;
};
