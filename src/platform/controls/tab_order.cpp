#include "platform/controls/tab_order.h"

#include "platform/controls/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace ui {

namespace {

// A control or a box with its place on screen, in window coordinates.
struct Item {
    QWidget* widget;
    QRect place;
    std::vector<Item> inside; // for a box: the boxes and controls within it
};

bool isBox(const QWidget* widget) {
    return qobject_cast<const QGroupBox*>(widget) || qobject_cast<const Panel*>(widget);
}

QRect placeIn(const QWidget& window, const QWidget* widget) {
    return {widget->mapTo(&window, QPoint(0, 0)), widget->size()};
}

int area(const QRect& place) {
    return place.width() * place.height();
}

// Reading order: the topmost item starts a row, and every item whose middle lies
// within that item's height joins it, unless it stands above or below an item of the
// row (a column beside a tall box is read down, not across); the row is read from left
// to right.
void sortForReading(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.place.top() < b.place.top(); });
    std::vector<Item> ordered;
    while (!items.empty()) {
        const QRect first = items.front().place;
        std::vector<Item> row;
        std::vector<Item> rest;
        for (Item& item : items) {
            const int middle = item.place.center().y();
            const bool beside = std::none_of(row.begin(), row.end(), [&item](const Item& in) {
                return in.place.left() <= item.place.right() &&
                       item.place.left() <= in.place.right();
            });
            if (middle >= first.top() && middle <= first.bottom() && beside)
                row.push_back(std::move(item));
            else
                rest.push_back(std::move(item));
        }
        std::stable_sort(row.begin(), row.end(), [](const Item& a, const Item& b) {
            return a.place.left() < b.place.left();
        });
        std::move(row.begin(), row.end(), std::back_inserter(ordered));
        items = std::move(rest);
    }
    items = std::move(ordered);
}

// The smallest box among `boxes` that holds the place: a control's middle, or the
// whole of a box smaller than itself. nullptr when none does.
Item* holder(std::vector<Item>& boxes, const Item& item, bool itemIsBox) {
    Item* found = nullptr;
    for (Item& box : boxes) {
        const bool holds =
            itemIsBox ? box.place.contains(item.place) && area(box.place) > area(item.place)
                      : box.place.contains(item.place.center());
        if (holds && (found == nullptr || area(box.place) < area(found->place)))
            found = &box;
    }
    return found;
}

bool holdsControls(const Item& item) {
    return !isBox(item.widget) ||
           std::any_of(item.inside.begin(), item.inside.end(), holdsControls);
}

// The boxes and controls that lie on no box, each box holding what lies on it.
std::vector<Item> nest(std::vector<Item> boxes, std::vector<Item> controls) {
    std::vector<Item*> holders(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        holders[i] = holder(boxes, boxes[i], true);
    std::vector<Item> top;
    for (Item& control : controls) {
        if (Item* box = holder(boxes, control, false))
            box->inside.push_back(control);
        else
            top.push_back(control);
    }
    // The smallest boxes first, so that each box goes to its holder whole.
    std::vector<std::size_t> bySize(boxes.size());
    for (std::size_t i = 0; i < bySize.size(); ++i)
        bySize[i] = i;
    std::sort(bySize.begin(), bySize.end(), [&boxes](std::size_t a, std::size_t b) {
        return area(boxes[a].place) < area(boxes[b].place);
    });
    for (const std::size_t i : bySize) {
        if (holders[i] != nullptr)
            holders[i]->inside.push_back(std::move(boxes[i]));
        else
            top.push_back(std::move(boxes[i]));
    }
    return top;
}

void appendInReadingOrder(std::vector<Item>& items, std::vector<QWidget*>& order) {
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const Item& item) { return !holdsControls(item); }),
                items.end());
    sortForReading(items);
    for (Item& item : items) {
        if (isBox(item.widget))
            appendInReadingOrder(item.inside, order);
        else
            order.push_back(item.widget);
    }
}

} // namespace

bool takesTab(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

namespace {

bool isLabel(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr && !takesTab(widget);
}

// The controls (and, with `labels`, the labels) in reading order.
std::vector<QWidget*> readingOrder(QWidget& window, bool labels) {
    std::vector<Item> boxes;
    std::vector<Item> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow() || widget->window() != &window)
            continue;
        if (isBox(widget))
            boxes.push_back({widget, placeIn(window, widget), {}});
        else if (takesTab(widget) || (labels && isLabel(widget)))
            controls.push_back({widget, placeIn(window, widget), {}});
    }
    std::vector<Item> top = nest(std::move(boxes), std::move(controls));
    std::vector<QWidget*> order;
    appendInReadingOrder(top, order);
    return order;
}

} // namespace

// The controls in their reading order, each label after the control it follows when
// the labels are read with them: a label changes no control's place.
std::vector<QWidget*> layoutOrder(QWidget& window) {
    std::map<QWidget*, std::vector<QWidget*>> after; // by the control read before them
    std::vector<QWidget*> order;                     // the labels before every control first
    QWidget* last = nullptr;
    for (QWidget* widget : readingOrder(window, true)) {
        if (isLabel(widget))
            (last != nullptr ? after[last] : order).push_back(widget);
        else
            last = widget;
    }
    for (QWidget* control : readingOrder(window, false)) {
        order.push_back(control);
        const auto labels = after.find(control);
        if (labels != after.end())
            order.insert(order.end(), labels->second.begin(), labels->second.end());
    }
    return order;
}

void chainTabs(const std::vector<QWidget*>& order) {
    QWidget* before = nullptr;
    for (QWidget* widget : order) {
        if (widget == nullptr || !takesTab(widget))
            continue;
        if (before != nullptr)
            QWidget::setTabOrder(before, widget);
        before = widget;
    }
}

void setTabOrderByLayout(QWidget& window) {
    chainTabs(layoutOrder(window));
}

} // namespace ui
