// The presentation view (Form5), for a beamer: the board of the current stage and the
// explanation line fill the screen, the cells as large as the screen allows, with the
// operand frames, and every other board that holds an operand of the value shown
// stands beside it, under the caption of its group. The boards are the window's own:
// the view takes them into itself and draws them at its size through their zoom (their
// cells grown into the gaps between them), and gives them back as they were when it
// closes. Esc or F11 returns to the window. A demonstration's keys work here as in the
// window; where none runs, Space and Enter press the window's focused stage button,
// so that the next stage runs in the view.
#pragma once

#include "platform/boards/cellboard.h"
#include "platform/controls/controls.h"
#include "platform/controls/form.h"
#include "platform/explain/demonstration.h"
#include "platform/explain/explain.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace ui {

class PresentationView : public QWidget {
    Q_OBJECT

public:
    // A top-level window of `window` that shows the boards of its explanation layer and
    // the text of its explanation line.
    PresentationView(Form& window, ExplainLayer& layer, Label& line, Demonstration& demonstration);
    ~PresentationView() override;
    PresentationView(const PresentationView&) = delete;
    PresentationView& operator=(const PresentationView&) = delete;

    // Fills the window's screen; a view already shown comes to the front.
    void enter();
    // Gives the boards back and returns to the window.
    void leave();

    // The board shown large, the boards beside it, and the explanation line.
    [[nodiscard]] CellBoard* mainBoard() const;
    [[nodiscard]] std::vector<CellBoard*> besideBoards() const;
    [[nodiscard]] QLabel* line() const { return line_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window hidden: its boards come back to it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Taken {
        QPointer<CellBoard> board;
        QPointer<QWidget> parent; // where it lies in the window
        QPointer<QWidget> above;  // the sibling it lay under
        bool hidden = false;
    };
    // Boards of one group box, shown together as they stand in it.
    struct Group {
        QWidget* carrier = nullptr;
        std::vector<CellBoard*> boards;
        friend bool operator==(const Group&, const Group&) = default;
    };
    // How the view lays a group out: the bounds of its visible cells in the design, the
    // largest of them, and how much they may grow into the gaps between them.
    struct Shape {
        QRect used;
        QSize cell;
        qreal growth = 1.0;
    };
    // Where the view puts a group.
    struct Placement {
        Group group;
        qreal factor;
        QRect area;
        bool main = false; // centred in its area, the others at its top
        friend bool operator==(const Placement&, const Placement&) = default;
    };

    void arrange();
    [[nodiscard]] CellBoard* chooseMain() const;
    [[nodiscard]] std::vector<Group> groups(CellBoard* main) const;
    [[nodiscard]] QWidget* carrierOf(const CellBoard* board) const;
    [[nodiscard]] Shape shapeOf(CellBoard* board);
    [[nodiscard]] Shape shapeOf(const Group& group);
    [[nodiscard]] qreal fit(const Group& group, QSize area);
    [[nodiscard]] std::vector<Placement> stack(const std::vector<Group>& groups, const QRect& area,
                                               qreal largest, bool across);
    void place(const Placement& placement);
    [[nodiscard]] QLabel* captionOf(QWidget* carrier);
    void take(CellBoard* board);
    void giveBack(Taken& taken);
    void showHeader();
    void showLine();
    [[nodiscard]] int captionPixels() const;

    Form& window_;
    ExplainLayer& layer_;
    Label& windowLine_;
    Demonstration& demonstration_;
    QWidget* content_;
    QLabel* header_;
    QLabel* line_;
    std::vector<Taken> taken_;
    // The window's focus chain as the view opened, where the boards go back into it.
    std::vector<QPointer<QWidget>> focusChain_;
    QHash<const CellBoard*, Shape> shapes_;
    QHash<const QWidget*, QLabel*> captions_; // by group box
    QPointer<QWidget> focusBefore_;
    CellBoard* main_ = nullptr;
    std::vector<Placement> placed_; // as arranged last
    bool arranging_ = false;
};

} // namespace ui
