// Every control's text fits its control in German and in English, measured with the
// control's own font: a button's, check box's or radio button's text beside its
// glyph within its width, a group box's title within its frame, a fixed label's text
// within its box, and a label that sizes itself within its parent, over no control
// beside it. The windows are measured as they open and after the whole encryption
// and decoding, since several captions change on the way.
#include "gui_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace testing;

namespace {

// The text as drawn: without its access key's marker.
QString shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int textWidth(const QWidget* control, const QString& text) {
    int widest = 0;
    for (const QString& line : shown(text).split(QLatin1Char('\n')))
        widest = std::max(widest, control->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The width a button needs to draw its text unclipped: its text and its icon within
// the frame for a push button; the indicator and its spacing besides for the others,
// as the style sizes them.
int neededWidth(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QSize contents(textWidth(button, button->text()), button->fontMetrics().height());
    if (!button->icon().isNull())
        contents.rwidth() += button->iconSize().width() + 4;
    QStyle::ContentsType type = QStyle::CT_PushButton;
    if (qobject_cast<const QCheckBox*>(button) != nullptr)
        type = QStyle::CT_CheckBox;
    else if (qobject_cast<const QRadioButton*>(button) != nullptr)
        type = QStyle::CT_RadioButton;
    else // a push button draws its label inside its frame
        return contents.width() +
               2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    return button->style()->sizeFromContents(type, &option, contents, button).width();
}

QString where(const QWidget* control) {
    return control->window()->objectName() + QLatin1Char('.') + control->objectName() +
           QStringLiteral(" \u201e") + shown(control->property("text").toString()) +
           QStringLiteral("\u201c");
}

bool shownOnScreen(const QWidget* control) {
    return control->isVisibleTo(control->window()) && control->width() > 0;
}

// The faults of one control, as lines naming it.
void checkButton(const QAbstractButton* button, QStringList& faults) {
    if (button->text().isEmpty())
        return;
    const int needed = neededWidth(button);
    if (needed > button->width())
        faults << QStringLiteral("%1: needs %2 px, has %3")
                      .arg(where(button))
                      .arg(needed)
                      .arg(button->width());
}

void checkGroupBox(const QGroupBox* box, QStringList& faults) {
    const int needed = textWidth(box, box->title()) + 16;
    if (!box->title().isEmpty() && needed > box->width())
        faults << QStringLiteral("%1.%2 \u201e%3\u201c: needs %4 px, has %5")
                      .arg(box->window()->objectName(), box->objectName(), box->title())
                      .arg(needed)
                      .arg(box->width());
}

// The part of its parent a label's text covers.
QRect drawnText(const QLabel* label) {
    return {label->pos(), QSize(textWidth(label, label->text()) - 1, label->height())};
}

// Whether the control draws anything within the area of its parent: a label only its
// text, a board only its cells; a panel the label lies on is its background.
bool drawsWithin(const QWidget* control, const QRect& area) {
    if (const auto* label = qobject_cast<const QLabel*>(control);
        label != nullptr && !label->wordWrap())
        return drawnText(label).intersects(area);
    if (control->geometry().contains(area))
        return qobject_cast<const QLabel*>(control) != nullptr;
    if (const auto* board = qobject_cast<const ui::CellBoard*>(control)) {
        for (int slot = 0; slot < board->count(); ++slot)
            if (board->cellArea(slot).translated(board->pos()).intersects(area))
                return true;
        return false;
    }
    return control->geometry().intersects(area);
}

// Controls beside the label that its text runs over; a text that only touches the
// next one, by a pixel of its glyphs' bearing, is not counted.
QStringList coveredBy(const QLabel* label) {
    QStringList covered;
    const QRect drawn = drawnText(label);
    for (QObject* child : label->parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling == nullptr || sibling == label || sibling->isWindow() ||
            !shownOnScreen(sibling) || sibling->objectName().isEmpty())
            continue;
        if (drawsWithin(sibling, drawn))
            covered << sibling->objectName();
    }
    return covered;
}

void checkLabel(const QLabel* label, QStringList& faults) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            faults << QStringLiteral("%1: needs %2 px high, has %3")
                          .arg(where(label))
                          .arg(needed)
                          .arg(label->height());
        return;
    }
    const int needed = textWidth(label, label->text()) + 2 * label->margin();
    const auto* own = dynamic_cast<const ui::Label*>(label);
    if (own == nullptr || !own->sizesItself()) {
        if (needed > label->width())
            faults << QStringLiteral("%1: needs %2 px, has %3")
                          .arg(where(label))
                          .arg(needed)
                          .arg(label->width());
        return;
    }
    if (label->x() + needed > label->parentWidget()->width())
        faults << QStringLiteral("%1: runs %2 px beyond its panel")
                      .arg(where(label))
                      .arg(label->x() + needed - label->parentWidget()->width());
    const QStringList covered = coveredBy(label);
    if (!covered.isEmpty())
        faults << QStringLiteral("%1: runs over %2").arg(where(label), covered.join(u", "));
}

QStringList faultsOf(ui::Form* form) {
    QStringList faults;
    for (QWidget* control : namedControls(form)) {
        if (!shownOnScreen(control))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            checkButton(button, faults);
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            checkGroupBox(box, faults);
        else if (auto* label = qobject_cast<QLabel*>(control))
            checkLabel(label, faults);
    }
    return faults;
}

QStringList faultsOfAllWindows() {
    QStringList faults;
    for (ui::Form* form : {static_cast<ui::Form*>(Form1), static_cast<ui::Form*>(Form2),
                           static_cast<ui::Form*>(Form3), static_cast<ui::Form*>(Form4)})
        faults << faultsOf(form);
    return faults;
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { i18n::setLanguage(i18n::Language::German); }

    void everyTextFitsItsControl_data() {
        QTest::addColumn<i18n::Language>("language");
        QTest::newRow("Deutsch") << i18n::Language::German;
        QTest::newRow("English") << i18n::Language::English;
    }
    void everyTextFitsItsControl() {
        QFETCH(i18n::Language, language);
        i18n::setLanguage(language); // before the windows are built, as at start-up
        Windows windows;
        for (QWidget* form : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2),
                              static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form4)})
            form->show(); // laid out as on the screen
        QCoreApplication::processEvents();
        QStringList faults = faultsOfAllWindows();
        support::runEncryption();
        support::runCounterCheck();
        faults << faultsOfAllWindows();
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TextsFitTest)
#include "test_texts_fit.moc"
