#include "localisation/langwindow.h"

#include "localisation/language.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace localisation {

namespace {

const QString Title = QStringLiteral("Change Language");
const QString ReloadPrompt = QStringLiteral("Reload program for apply this language: ");
constexpr int DesignWidth = 176;

// Wide enough that the window manager shows the whole title beside the
// window's icon and buttons: the title in bold, and room for four of them.
int widthForTitle(const QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return qMax(DesignWidth, metrics.horizontalAdvance(Title) + 8 * metrics.height());
}

} // namespace

LangWindow::LangWindow(platform::SettingsStore& settings, platform::MessageBoxes& messages,
                       QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings_{settings},
      messages_{messages}, owner_{owner}
{
    setObjectName(QStringLiteral("lang"));
    setWindowTitle(Title);
    setAttribute(Qt::WA_DeleteOnClose);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Typed text is never taken as a choice: no completion, no new items,
    // and Enter in the text field selects nothing (see eventFilter).
    Combo1->setCompleter(nullptr);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems({QStringLiteral("English"), QStringLiteral("Italian")});
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("Language"));
    Combo1->setMinimumWidth(widthForTitle(*this));
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);
    // activated comes for every choice from the list or by the arrow keys,
    // also when the same item is chosen again.
    connect(Combo1, &QComboBox::activated, this, &LangWindow::Combo1_Click);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Enter on the focused button presses it, as in any dialog.
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &LangWindow::Command1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Combo1);
    layout->addWidget(Command1);
}

void LangWindow::Combo1_Click(int index)
{
    const QString choice = Combo1->itemText(index);
    if (choice == u"Italian") {
        settings_.save(SettingsApplication, SettingsSection, LangKey, choice);
    } else if (choice == u"English") {
        // English is the absence of the key; with no key there is nothing
        // to change and nothing to say.
        if (!settings_.remove(SettingsApplication, SettingsSection, LangKey))
            return;
    } else {
        return;
    }
    messages_.show(this, {ReloadPrompt + choice, Title, platform::MessageIcon::Information,
                          platform::MessageButtons::Ok});
    // The window manager hands the focus back to whichever window it likes
    // (often the disabled editor); the choice goes on here.
    takeFocus();
}

void LangWindow::takeFocus()
{
    raise();
    activateWindow();
    Combo1->setFocus(Qt::ActiveWindowFocusReason);
}

void LangWindow::Command1_Click()
{
    close();
}

void LangWindow::releaseOwner()
{
    if (!owner_)
        return;
    owner_->setEnabled(true);
    owner_->activateWindow();
}

void LangWindow::closeEvent(QCloseEvent* event)
{
    // However the window goes (OK, or the window manager's close key), the
    // editor must not stay disabled.
    releaseOwner();
    event->accept();
}

void LangWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape does what OK does: OK changes nothing but closing.
    if (event->matches(QKeySequence::Cancel)) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool LangWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

LangWindow* openLanguageWindow(QWidget* owner, platform::SettingsStore& settings,
                               platform::MessageBoxes& messages)
{
    if (owner)
        owner->setEnabled(false);
    auto* window = new LangWindow(settings, messages, owner);
    if (owner) {
        // Over the middle of the window it belongs to.
        window->adjustSize();
        const QRect frame = owner->frameGeometry();
        window->move(frame.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    // Keys go to the new window, not to the editor it has just disabled.
    window->takeFocus();
    return window;
}

} // namespace localisation
