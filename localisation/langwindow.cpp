#include "localisation/langwindow.h"

#include "localisation/language.h"
#include "platform/dialogs/messagebox.h"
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
const QString NotSavedPrompt =
    QStringLiteral("The settings file could not be saved: the language stays as it was. ");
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
                       QWidget* owner, std::function<void()> closed)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings_{settings},
      messages_{messages}, closed_{std::move(closed)}
{
    setObjectName(QStringLiteral("lang"));
    setWindowTitle(Title);
    setAttribute(Qt::WA_DeleteOnClose);

    languageList = new QComboBox(this);
    languageList->setObjectName(QStringLiteral("languageList"));
    languageList->setEditable(true);
    // Typed text is never taken as a choice: no completion, no new items,
    // and Enter in the text field selects nothing (see eventFilter).
    languageList->setCompleter(nullptr);
    languageList->setInsertPolicy(QComboBox::NoInsert);
    languageList->addItems({QStringLiteral("English"), QStringLiteral("Italian")});
    languageList->setCurrentIndex(-1);
    languageList->setEditText(QStringLiteral("Language"));
    languageList->setMinimumWidth(widthForTitle(*this));
    languageList->installEventFilter(this);
    languageList->lineEdit()->installEventFilter(this);
    // activated comes for every choice from the list or by the arrow keys,
    // also when the same item is chosen again.
    connect(languageList, &QComboBox::activated, this, &LangWindow::chooseLanguage);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Enter on the focused button presses it, as in any dialog.
    okButton->setAutoDefault(true);
    connect(okButton, &QPushButton::clicked, this, &LangWindow::acceptChoice);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(languageList);
    layout->addWidget(okButton);
}

void LangWindow::chooseLanguage(int index)
{
    const QString choice = languageList->itemText(index);
    if (choice == u"Italian") {
        // A refused settings file keeps nothing: a reload would not apply
        // the language, so the user is told so instead.
        if (!settings_.save(SettingsApplication, SettingsSection, LangKey, choice)) {
            messages_.show(this, {NotSavedPrompt + choice, Title, platform::MessageIcon::Warning,
                                  platform::MessageButtons::Ok});
            takeFocus();
            return;
        }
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
    languageList->setFocus(Qt::ActiveWindowFocusReason);
}

void LangWindow::acceptChoice()
{
    close();
}

void LangWindow::closeEvent(QCloseEvent* event)
{
    // However the window goes (OK, or the window manager's close key), the
    // editor must not stay disabled.
    if (auto closed = std::exchange(closed_, {}))
        closed();
    event->accept();
}

void LangWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape does what OK does: OK changes nothing but closing.
    if (event->matches(QKeySequence::Cancel)) {
        okButton->click();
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
                               platform::MessageBoxes& messages, std::function<void()> closed)
{
    auto* window = new LangWindow(settings, messages, owner, std::move(closed));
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
