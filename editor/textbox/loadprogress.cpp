#include "editor/textbox/loadprogress.h"

#include "editor/textbox/lyricedit.h"
#include "widgets/progressbar.h"

#include <memory>
#include <utility>

namespace {

constexpr int Filling = 0; // the bar's segmented style

} // namespace

void showLoadProgress(LyricEdit& edit, ProgressBar& bar)
{
    // The style the bar had before a load, while one is shown.
    auto styleBefore = std::make_shared<int>(-1);
    QObject::connect(&edit, &LyricEdit::loadProgress, &bar, [&bar, styleBefore](int percent) {
        if (percent >= 100) {
            if (*styleBefore >= 0)
                bar.setFillStyle(std::exchange(*styleBefore, -1));
            bar.setMaximum(0);
            bar.setValue(0);
            return;
        }
        if (*styleBefore < 0) {
            *styleBefore = bar.fillStyle();
            bar.setFillStyle(Filling);
            bar.setMaximum(100);
            bar.setValue(0);
        }
        // The bar grows one step for each value written.
        for (int value = bar.value() + 1; value <= percent; ++value)
            bar.setValue(value);
    });
}
