// Quillmark: starts the model. The windows come with the kit.
#include <cstdio>

#include "model/Startup.h"

int main() {
    qm::startModel();
    std::printf("Quillmark: model built.\n");
    return 0;
}
