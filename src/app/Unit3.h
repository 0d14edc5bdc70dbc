// An empty window that nothing shows; the reset hides it.
#pragma once

#include "platform/form.h"

class TForm3 : public ui::Form {
    Q_OBJECT
public:
    TForm3();
};

extern TForm3* Form3;
