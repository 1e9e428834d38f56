/*
 * Keeps a combo box in step with a Drives source. fill() rebuilds the items quietly, follow()
 * answers each changed() and keeps a vanished chosen drive on show, and onIndexChanged() turns a
 * user's pick into driveChanged().
 */
#include "platform/drives/drivelist.h"

#include <QSignalBlocker>

namespace platform {

DriveList::DriveList(Drives& drives, QWidget* parent) : QComboBox(parent), drives_{drives}
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setPlaceholderText(NoDriveText);
    fill(drives_.list(), 0);
    connect(&drives_, &Drives::changed, this, &DriveList::follow);
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::onIndexChanged);
}

Drive DriveList::current() const
{
    const int i = currentIndex();
    return i >= 0 && i < shown_.size() ? shown_[i] : Drive{};
}

void DriveList::fill(const QList<Drive>& entries, qsizetype currentIndex)
{
    // filling_ stays set past the blocker's scope, so no index change during a rebuild counts as
    // the user's choice.
    filling_ = true;
    {
        const QSignalBlocker quiet(this);
        shown_ = entries;
        clear();
        for (const Drive& drive : shown_)
            addItem(drive.text, drive.root);
        setCurrentIndex(shown_.isEmpty() ? -1 : int(currentIndex));
    }
    filling_ = false;
}

void DriveList::follow()
{
    QList<Drive> now = drives_.list();
    const Drive chosen = current();
    // Nothing was chosen (the list was empty): start at the first entry, and report a change only
    // when a drive appears.
    if (chosen.root.isEmpty()) {
        fill(now, 0);
        if (!now.isEmpty())
            emit driveChanged();
        return;
    }
    qsizetype index = now.indexOf(chosen);
    // The vanished drive goes back at its old place, clamped to the end. Chosen at index 2 with
    // one drive left, it goes in at index 1.
    if (index < 0) {
        index = qMin(qsizetype(currentIndex()), now.size());
        now.insert(index, chosen);
    }
    fill(now, index);
}

void DriveList::onIndexChanged()
{
    if (filling_)
        return;
    emit driveChanged();
    // A drive that went away while chosen leaves once another is chosen.
    if (shown_ != drives_.list())
        follow();
}

} // namespace platform
