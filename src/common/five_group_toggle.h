// The five-group toggle shared by the main and the transposition window: the
// button's caption is the toggle's only state and names the view the next click
// shows; the memo is refilled from its program-wide string at every click and
// never read.
#pragma once

#include "platform/controls/controls.h"

#include <QString>
#include <string>

namespace common {

void toggleFiveGroups(ui::BitButton* button, ui::Memo* memo, const std::string& text,
                      const QString& groupedCaption, const QString& plainCaption);

} // namespace common
