#include "assets/pictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of its own, so it must be used outside any namespace.
void initPictures() {
    Q_INIT_RESOURCE(assets);
}
