#include "five_group_toggle.h"

#include "cipher/groups.h"

namespace common {

void toggleFiveGroups(ui::BitButton* button, ui::Memo* memo, const std::string& text,
                      const QString& groupedCaption, const QString& plainCaption) {
    if (button->text() == groupedCaption) {
        button->setText(plainCaption);
        memo->setStr(cipher::FiveGroups(text));
    } else {
        button->setText(groupedCaption);
        memo->setStr(text);
    }
}

} // namespace common
