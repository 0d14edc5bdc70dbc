// The application object: creates the windows in order, runs until the main
// window closes, and owns the message boxes. Handlers run through guarded()
// so that no exception ever crosses Qt's event loop.
#pragma once

#include "platform/controls/form.h"
#include "runtime/translate.h"

#include <QDialog>
#include <QFont>
#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class Application;

// The reference to a window that is built after the main window's first frame
// (Application::DeferForm). Every access builds it, together with the windows
// deferred before it, should that not have happened yet; so it can be used like
// the window's pointer at any time. Without an application it is null.
template <class T>
class DeferredForm {
public:
    DeferredForm() = default;
    DeferredForm(const DeferredForm&) = delete;
    DeferredForm& operator=(const DeferredForm&) = delete;

    [[nodiscard]] T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    // Whether the window exists, without building it.
    [[nodiscard]] bool built() const { return form_ != nullptr; }

private:
    friend class Application;
    T* form_ = nullptr;
    Application* application_ = nullptr;
};

class Application {
public:
    // Needs a QApplication. Sets the fonts, style and face colour the windows expect.
    explicit Application(const QString& title);
    ~Application(); // destroys the windows in reverse order of creation
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates a window from the arguments; the first one created becomes the main window.
    template <class T, class... Args>
    void CreateForm(T*& reference, Args&&... args) {
        reference = new T(std::forward<Args>(args)...);
        adopt(reference);
    }

    // A window that the main window's first frame does without: `make` builds it
    // once that frame is on the screen, or at the first access to the reference,
    // whichever comes first. Deferred windows are built in the order deferred.
    template <class T, class Make>
    void DeferForm(DeferredForm<T>& reference, Make make) {
        reference.application_ = this;
        deferred_.push_back({[&reference, make = std::move(make)]() mutable {
                                 reference.form_ = make();
                                 return reference.form_;
                             },
                             [&reference] {
                                 reference.form_ = nullptr;
                                 reference.application_ = nullptr;
                             }});
    }

    // Builds every deferred window not built yet, in order.
    void BuildDeferredForms();

    // Start-up work that needs every window (opening a file named on the command
    // line, say): it runs in the order added once start-up is complete (see
    // CompleteStartup); added later, it runs at once. Added while there is no
    // application, it is the next application's; an application that ends before its
    // start-up is complete leaves its work undone.
    static void AfterStartup(std::function<void()> task);
    // Completes the start-up: builds the deferred windows, then runs the start-up
    // work. Run() does it right after the main window's first frame; a program that
    // drives the windows without Run() (a test, a tool) may call it itself.
    void CompleteStartup();
    [[nodiscard]] bool StartupComplete() const { return startupComplete_; }

    // Shows the main window and runs the event loop until the main window has closed.
    int Run();

    [[nodiscard]] Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    // The application's title, the caption of the standard error box.
    [[nodiscard]] static QString Title();

private:
    struct Deferred {
        std::function<Form*()> build;
        std::function<void()> forget; // clears the reference when the application goes
    };

    void adopt(Form* form);
    void restorePlatformFont();
    std::vector<Form*> forms_;
    std::vector<Deferred> deferred_; // in the order deferred; built ones have no build
    std::vector<std::function<void()>> startupWork_;
    bool startupComplete_ = false;
    bool closing_ = false;              // the windows are being destroyed
    std::optional<QFont> platformFont_; // the application font until the windows are built
};

template <class T>
T* DeferredForm<T>::get() const {
    if (form_ == nullptr && application_ != nullptr)
        application_->BuildDeferredForms();
    return form_;
}

// A modal message box with the text, the caption and an OK button.
void MessageBox(const QString& text, const QString& caption);

// The standard error box: the message with a full stop appended, the
// application's title as caption, an error icon and an OK button.
// The message is 8-bit text in code page 1252, as the run-time helpers raise it.
void ShowException(const std::string& message);

// How many message boxes, the error box among them, the program has shown (or handed
// to the observer) so far: a handler that showed none refused nothing.
[[nodiscard]] int MessageBoxCount();

// Where message boxes go instead of the screen while an observer is set: the
// observer gets the caption, the text and whether it is the error box, and the
// box counts as answered with OK. Tests and tools set one; the program never does.
using MessageBoxObserver =
    std::function<void(const QString& caption, const QString& text, bool error)>;
void setMessageBoxObserver(MessageBoxObserver observer);

// Shows a dialog modally and tells whether it was accepted. While an observer is
// set, the dialog goes to it instead of the screen: it may fill the dialog in as
// a user would and tells whether the dialog counts as accepted. Tests and tools
// set one, so that no file, print or choice dialog waits for an answer.
bool ExecDialog(QDialog& dialog);
using DialogObserver = std::function<bool(QDialog& dialog)>;
void setDialogObserver(DialogObserver observer);

// Runs a handler; an exception it raises ends it there and is shown in the
// standard error box. Whatever it changed before stays changed.
template <class Handler>
void guarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException(i18n::tr("Unbekannter Fehler"));
    }
}

// Connects a signal to a handler method that runs guarded. The handler may take
// the signal's arguments (references included) or none of them.
template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection bind(Sender* sender, Signal signal, Receiver* receiver,
                             void (Receiver::*handler)(Args...)) {
    return QObject::connect(sender, signal, receiver, [receiver, handler](auto&&... args) {
        guarded([&] {
            if constexpr (sizeof...(Args) == 0)
                (receiver->*handler)();
            else
                (receiver->*handler)(std::forward<decltype(args)>(args)...);
        });
    });
}

} // namespace ui
