#include "platform/application/application.h"

#include "platform/controls/ansi.h"
#include "platform/controls/focus_frame.h"
#include "platform/look/colors.h"
#include "platform/look/fonts.h"
#include "platform/look/style.h"
#include "platform/zoom/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QThreadPool>
#include <utility>

namespace ui {

namespace {

QString& title() {
    static QString value;
    return value;
}

MessageBoxObserver& observer() {
    static MessageBoxObserver value;
    return value;
}

DialogObserver& dialogObserver() {
    static DialogObserver value;
    return value;
}

// The application that start-up work goes to, and the work added while there was none.
Application*& current() {
    static Application* value = nullptr;
    return value;
}

std::vector<std::function<void()>>& workForNextApplication() {
    static std::vector<std::function<void()>> value;
    return value;
}

// Calls `then` once `window` has painted its first frame and what that frame queued
// at the usual priority has been delivered: the frame is on the screen by then.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> then)
        : QObject(window)
        , then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        const auto then = std::move(then_);
        deleteLater();
        then();
        return true;
    }

private:
    std::function<void()> then_;
};

void afterFirstFrame(QWidget* window, std::function<void()> then) {
    new AfterFirstFrame(window, std::move(then));
}

int& boxesShown() {
    static int count = 0;
    return count;
}

void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    ++boxesShown();
    if (observer()) {
        observer()(caption, text, icon == QMessageBox::Critical);
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // texts may hold what the user typed
    box.exec();
}

} // namespace

namespace {

// Qt's raster engine hands every fill of more than about 100 rows to the threads of
// the global pool in pieces of 64 rows and waits for them: the gradients of a tall
// scroll bar alone are hundreds of such fills, and waking the threads and waiting
// for them took the larger part of a zoom step's repaint. With one thread the pieces
// go to it one after the other, for one wake-up a fill. The program uses the pool for
// nothing else.
void limitPaintThreads() {
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace

Application::Application(const QString& applicationTitle) {
    title() = applicationTitle;
    current() = this;
    startupWork_.swap(workForNextApplication());
    QApplication::setStyle(zoomingStyle(new Style));
    QApplication::setQuitOnLastWindowClosed(false);
    showFocusFrames();
    limitPaintThreads();
    // While the windows are built the application font is the window font: Qt lays a
    // text box out in the application font before the box takes its own, and so no
    // other face is loaded for nothing. The platform's font, which dialogs and tooltips
    // show, comes back once every window is built; the windows' own fonts stay.
    platformFont_ = QApplication::font();
    QApplication::setFont(windowFont());
}

Application::~Application() {
    // Hiding moves the focus, and a control that loses it may still report a change
    // (a combo box settles on its preset). Every window is hidden first, while all
    // of them are whole, so that no handler runs on a window half destroyed.
    for (std::size_t i = 0; i < forms_.size(); ++i)
        forms_[i]->hide();
    closing_ = true; // no window is built any more
    while (!forms_.empty()) {
        delete forms_.back();
        forms_.pop_back();
    }
    for (Deferred& form : deferred_)
        form.forget();
    restorePlatformFont();
    if (current() == this)
        current() = nullptr;
}

void Application::adopt(Form* form) {
    forms_.push_back(form);
    if (forms_.size() != 1)
        return;
    form->setMainWindow(true);
    QObject::connect(form, &Form::closed, form, [] { QCoreApplication::exit(0); });
}

void Application::BuildDeferredForms() {
    // A window may reach a later one while it is built; that one is built then.
    for (std::size_t i = 0; i < deferred_.size() && !closing_; ++i) {
        if (!deferred_[i].build)
            continue;
        const auto build = std::move(deferred_[i].build);
        deferred_[i].build = nullptr;
        adopt(build());
    }
}

void Application::AfterStartup(std::function<void()> task) {
    Application* application = current();
    if (application == nullptr)
        workForNextApplication().push_back(std::move(task));
    else if (application->startupComplete_)
        guarded(task);
    else
        application->startupWork_.push_back(std::move(task));
}

void Application::CompleteStartup() {
    if (startupComplete_)
        return;
    BuildDeferredForms();
    restorePlatformFont();
    // The windows not shown yet get ready for their first opening while the program
    // waits, after the work queued so far.
    for (Form* form : forms_)
        if (!form->isVisible())
            QMetaObject::invokeMethod(form, &Form::prepareFirstOpening, Qt::QueuedConnection);
    // Then their zoom steps, the main window's first.
    for (Form* form : forms_)
        QMetaObject::invokeMethod(form, &Form::prepareZoomSteps, Qt::QueuedConnection);
    startupComplete_ = true;
    while (!startupWork_.empty()) {
        const auto task = std::move(startupWork_.front());
        startupWork_.erase(startupWork_.begin());
        guarded(task);
    }
}

void Application::restorePlatformFont() {
    if (!platformFont_)
        return;
    QApplication::setFont(*platformFont_);
    platformFont_.reset();
}

int Application::Run() {
    Form* main = MainForm();
    if (main == nullptr)
        return 0;
    if (!startupComplete_)
        afterFirstFrame(main, [this] { CompleteStartup(); });
    main->show();
    return QApplication::exec();
}

QString Application::Title() {
    return title();
}

void setMessageBoxObserver(MessageBoxObserver newObserver) {
    observer() = std::move(newObserver);
}

bool ExecDialog(QDialog& dialog) {
    if (dialogObserver())
        return dialogObserver()(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void setDialogObserver(DialogObserver observer) {
    dialogObserver() = std::move(observer);
}

int MessageBoxCount() {
    return boxesShown();
}

void MessageBox(const QString& text, const QString& caption) {
    showBox(QMessageBox::NoIcon, caption, text);
}

void ShowException(const std::string& message) {
    showBox(QMessageBox::Critical, Application::Title(), fromAnsi(message) + QLatin1Char('.'));
}

} // namespace ui
