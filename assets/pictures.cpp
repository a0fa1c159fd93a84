#include "assets/pictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of its own, so it must be used outside any namespace.
// Several windows may ask for it; the resources are registered once.
void initPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)registered;
}
