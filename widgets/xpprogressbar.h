#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

// A progress bar drawn from small pictures, in two styles: a segmented fill
// that grows with Value (Style 0), or a looping marquee of three blocks that
// moves one place at every write of Value (any other Style). Callers that
// only want to show activity feed it a wrapping counter.
class Xp_ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit Xp_ProgressBar(QWidget* parent = nullptr);

    [[nodiscard]] int Min() const { return min_; }
    [[nodiscard]] int Max() const { return max_; }
    [[nodiscard]] int Value() const { return value_; }
    [[nodiscard]] int Style() const { return style_; }
    [[nodiscard]] int ProgressLook() const { return look_; }

    void setMin(int v);
    void setMax(int v);
    void setValue(int v);
    void setStyle(int v);
    void setProgressLook(int v);

    // What has been drawn so far (the bar draws only on resize and on
    // writes of Value, into this surface).
    [[nodiscard]] const QImage& surface() const { return surface_; }

signals:
    // Every accepted write reports the property's name: "Min", "Max",
    // "Value", "Style" or "ProgressLook".
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // implementation detail left to widgets/xpprogressbar.cpp
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    int style_ = 0;
    int look_ = 0;
    QImage surface_;
};
