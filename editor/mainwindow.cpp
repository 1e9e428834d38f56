#include "editor/mainwindow.h"
#include "editor/pictures.h"

#include "editor/documentcommands.h"
#include "editor/languagebutton.h"
#include "editor/lyricedit.h"
#include "editor/statusbar.h"
#include "editor/textjobs.h"
#include "editor/traycontrol.h"
#include "editor/version.h"
#include "widgets/plasma.h"
#include "widgets/xpprogressbar.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

MAIN::MAIN(EditorServices s, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services{s}, Dialogo{s.dialogs}
{
    setObjectName(QStringLiteral("MAIN"));
    setWindowTitle(version::titleBase());
    setWindowIcon(pictures::programIcon());
    buildLayout();
    buildMenus();
    documents_ = std::make_unique<DocumentCommands>(*this);
    jobs_ = std::make_unique<TextJobs>(*this);
    trayControl_ = std::make_unique<TrayControl>(*this);
    connectLanguageButton(*this);
}

MAIN::~MAIN() = default;

void MAIN::setDocumentTitle(const QString& part)
{
    setWindowTitle(part.isEmpty() ? version::titleBase()
                                  : version::titleBase() + QStringLiteral(" - ") + part);
}

QString MAIN::documentPart() const
{
    const QString prefix = version::titleBase() + QStringLiteral(" - ");
    const QString title = windowTitle();
    return title.startsWith(prefix) ? title.sliced(prefix.size()) : QString();
}

QString MAIN::panelText(int panel) const
{
    return StatusBar1->panel(panel)->text();
}

void MAIN::setPanelText(int panel, const QString& text)
{
    StatusBar1->panel(panel)->setText(text);
}

std::array<QPushButton*, 12> MAIN::commandButtons() const
{
    return {Command1, Command2, Command3, Command4,  Command5,  Command6,
            Command7, Command8, Command9, Command10, Command11, Command12};
}

void MAIN::closeEvent(QCloseEvent* event)
{
    documents_->closingSequence();
    event->accept();
}

void MAIN::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && trayControl_)
        trayControl_->windowStateChanged();
}

void MAIN::keyPressEvent(QKeyEvent* event)
{
    // Exit is the window's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (Command3->isEnabled())
            Command3->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
