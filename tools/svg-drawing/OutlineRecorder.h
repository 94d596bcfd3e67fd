#pragma once

#include <QPaintDevice>
#include <QPicture>
#include <QSize>
#include <QString>

#include <memory>

class OutlineEngine;

// A paint device that records what is painted on it as a QPicture of fills only: every stroke is
// recorded as the filled outline it covers. Replaying such a picture never runs Qt's stroker,
// whose joins and caps pull in the maths library and more of Qt Gui. Only paths and shapes can be
// recorded; images, clips and strokes that do not scale make error() say what was refused.
class OutlineRecorder : public QPaintDevice {
public:
    explicit OutlineRecorder(QSize size);
    ~OutlineRecorder() override;

    QPaintEngine *paintEngine() const override;
    // Once the painter has ended.
    const QPicture &picture() const;
    // Empty unless something could not be recorded.
    QString error() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<OutlineEngine> m_engine;
};
