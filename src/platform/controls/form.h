// A window of the program: designed caption, outer size and position, the face
// colour and window font, the keyboard roles of its default and cancel buttons,
// and the keyboard flow from one stage button to the next.
// A window opens where designed when it fits on its screen's available area;
// otherwise it is moved inside, and when it is larger than the area its layout is
// zoomed out until it fits. Ctrl + Plus, Ctrl + Minus, Ctrl + 0 and Ctrl + wheel
// zoom the layout in steps; where the zoomed layout is larger than the area, its
// controls scroll as one layout (the status bar stays at the window's bottom edge).
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace ui {

// What a title bar and a sizeable frame take at 96 dots per inch; the designed
// outer size less this is the client area.
inline constexpr int FrameWidth = 16;
inline constexpr int FrameHeight = 39;

// The zoom steps of the keys and the wheel, in percent of the design.
inline constexpr std::array ZoomSteps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200};
inline constexpr int DesignZoom = 100;

class LayoutZoom;

class Form : public QWidget {
    Q_OBJECT

public:
    // outer: left, top, width and height of the window including its frame.
    Form(const QString& name, const QString& caption, const QRect& outer);
    ~Form() override;

    // Buttons that Enter presses, the first enabled one in the order added, when
    // the focused control is no button and does not take Enter itself.
    void addDefaultButton(QAbstractButton* button);
    // The button that Esc presses when the focused control does not take Esc itself.
    void setCancelButton(QAbstractButton* button);

    // The buttons of the window's stages, in stage order; call once their handlers are
    // connected. After a stage's handler has run, also one that stopped with a message,
    // the focus goes to the first stage button after the pressed one that is now
    // enabled, else to the first enabled one; after the last stage to `afterLast`
    // where one is given (the result to read). Whenever the window is shown, the focus
    // goes to its first enabled stage button. Where none is enabled the focus stays.
    // A stage button that disables itself keeps the focus until then, so that the
    // focus moves straight on and no control between takes it on the way.
    void setStageButtons(std::initializer_list<QAbstractButton*> buttons,
                         QWidget* afterLast = nullptr);
    // Called by a stage's handler: once it has ended, the focus goes to `control` (if
    // it is enabled) instead of the next stage button: a refused input to be corrected
    // there, or an earlier stage's button that must run again.
    void focusAfterStage(QWidget* control);
    // The focus to the first enabled stage button, as when the window is shown.
    void focusFirstStage() { focusStageFrom(0); }
    // The focus where it goes once the stage's handler has ended, for a layer that held
    // the stages back until then.
    void focusAfterStageOf(const QAbstractButton* stage);
    [[nodiscard]] const std::vector<QPointer<QAbstractButton>>& stageButtons() const {
        return stageButtons_;
    }

    // Press the default or cancel button as the keyboard would; false if none was pressed.
    bool pressDefault();
    bool pressCancel();
    // Esc closes a window without a cancel button, when the focused control does not
    // take Esc itself.
    void setClosesOnEscape(bool closes) { closesOnEscape_ = closes; }

    // The window's tab order: Tab reaches the controls of `order` that take the focus,
    // in that order, in every state of the window. Labels in it stand for the control
    // that may be made in their place: a control adopted in another's place
    // (adoptInPlaceOf) comes right after it. The order stays the same at every zoom.
    void setTabOrderList(std::vector<QWidget*> order);
    [[nodiscard]] const std::vector<QWidget*>& tabOrderList() const { return tabOrder_; }

    // The program's main window: its closing ends the program. Assistive technology
    // reads it as a frame, the other windows as dialogs.
    void setMainWindow(bool main) { mainWindow_ = main; }
    [[nodiscard]] bool isMainWindow() const { return mainWindow_; }

    // A menu bar along the window's top edge, above the layout: call once every
    // control is built. The client area grows by the bar's height and the controls
    // move down below it; the bar keeps its size at every zoom and never scrolls.
    void setMenuBar(QMenuBar* bar);
    [[nodiscard]] QMenuBar* menuBar() const { return menuBar_; }

    // The scroll area that carries the controls from the window's first zoom on (a
    // window that does not fit its screen is zoomed when it first opens), or nullptr
    // while the controls lie on the window itself.
    [[nodiscard]] QScrollArea* scroller() const { return scroller_; }

    // The zoom of the layout in percent of the design.
    [[nodiscard]] int zoom() const { return zoom_; }
    // The zoom at which the window's layout fitted its screen when the window first
    // opened, or DesignZoom for a window that fits as designed.
    [[nodiscard]] int fittingZoom() const { return fittingZoom_; }
    // Lays the window out at the percentage, held within the first and the last step.
    // The window follows its layout's size as far as the screen's available area
    // allows; a larger layout scrolls. A shown window shows the new zoom briefly.
    void setZoom(int percent);
    // One step larger or smaller; the fitting zoom counts as a step of its own.
    void zoomIn();
    void zoomOut();
    // The control a new zoom keeps in view in place of the focused one, where the
    // function gives one (the table under the mouse, say).
    void setZoomAnchor(std::function<QWidget*()> anchor) { zoomAnchor_ = std::move(anchor); }
    // Scrolls a zoomed layout as little as shows the control, of one larger than the
    // view the place its cursor rectangle names.
    void showInView(QWidget* control) { showFocused(control); }
    // A control made in another's place (a stand-in over it): zoomed as that one is,
    // from the same design, and next to it in the tab order.
    void adoptInPlaceOf(QWidget* copy, QWidget* original);

    // Readies a window that has not been shown for its first opening: its controls
    // polished by the style, their texts' glyphs and the style's pictures cached, so
    // that the opening only places the window and paints it.
    void prepareFirstOpening();
    // Readies the window's zoom steps while the program waits: its fonts at every
    // step's size with the glyphs of its texts, so that a step to a size not shown
    // before draws as quickly as one shown before. Only a window at its design does:
    // its controls' fonts are then the designed ones.
    void prepareZoomSteps();

    void setVisible(bool visible) override;
    // Shows the window, not modal; one that is open already comes to the front.
    void showInFront();

signals:
    // The window was closed (and so hidden).
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Ctrl + wheel and Shift + wheel over any control of the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addZoomKeys();
    void watchWheel();
    bool wheelTurned(const QWheelEvent& wheel);
    [[nodiscard]] QRect availableArea() const;
    [[nodiscard]] QSize frameExtent() const;
    void fitIntoScreen();
    [[nodiscard]] int largestFittingZoom(const QSize& client) const;
    void zoomLayout(int percent);
    void fitWindowToLayout();
    void makeRoomToGrow(const QSize& wanted, const QSize& largest);
    void scrollControls();
    void placeScroller();
    [[nodiscard]] QSize layoutSize() const;
    [[nodiscard]] int barHeight() const;
    [[nodiscard]] int designedBarHeight() const;
    void showFocused(QWidget* focused);
    void showZoom();
    void placeZoomDisplay();
    void focusStageFrom(std::size_t first);
    void focusAfterStageAt(std::size_t stage);
    [[nodiscard]] bool holdsFocusOfDisabledStage() const;
    void settleFocus();

    std::vector<QPointer<QAbstractButton>> stageButtons_;
    QPointer<QWidget> afterLastStage_;
    QPointer<QWidget> focusAfterStage_; // see focusAfterStage()

    std::vector<QPointer<QAbstractButton>> defaultButtons_;
    QPointer<QAbstractButton> cancelButton_;
    bool closesOnEscape_ = false;
    bool mainWindow_ = false;
    std::vector<QWidget*> tabOrder_;      // see setTabOrderList(); the window owns them
    bool fitted_ = false;                 // the window was fitted to its screen when first shown
    QSize designedClient_;                // the client area as designed
    QScrollArea* scroller_ = nullptr;     // see scroller()
    QMetaObject::Connection followFocus_; // scrolls the focused control into view
    int designedBarHeight_ = 0;           // the status bar's strip below the scroll area
    QMenuBar* menuBar_ = nullptr;         // see setMenuBar()
    int menuHeight_ = 0;                  // its strip above the layout
    LayoutZoom* layoutZoom_ = nullptr;    // from the first zoom on
    int zoom_ = DesignZoom;
    int fittingZoom_ = DesignZoom;
    QSize paintedRoom_; // the size the picture the window is painted in was last taken at
    int wheelTurn_ = 0; // Ctrl + wheel turned less than a step so far
    QPointer<QWindow> watchedWindow_; // the native window whose wheel events come here
    QLabel* zoomDisplay_ = nullptr;   // shows the new zoom for a moment
    QTimer* zoomDisplayTimer_ = nullptr;

    std::function<QWidget*()> zoomAnchor_; // see setZoomAnchor()
};

// The form that holds a control, or nullptr.
[[nodiscard]] Form* formOf(QWidget* control);

} // namespace ui
